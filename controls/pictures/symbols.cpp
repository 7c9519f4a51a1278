/*
 * Draws small pictograms as vector shapes in a caller's painter, so one description of each symbol
 * serves every size. paintSymbol is the entry point: it saves the painter, maps a 24 x 24 unit
 * square onto the middle of the target box and hands over to drawOnGrid, whose switch holds the
 * shapes. The helpers for pens, arrows, pages and grips work in the same units and change pen,
 * brush or transform without putting them back. The save and restore in paintSymbol keep those
 * changes from the caller. The bar alone bypasses the grid and fills its box.
 */
#include "controls/pictures/symbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace qy {
namespace {

// Symbols are drawn on a grid of 24 x 24 units, scaled to their box.
constexpr double kGrid = 24.0;

// The width is in grid units and scales with the symbol. Round caps reach half the width past each
// end point, so coordinates near the edge need that margin; they also turn drawPoint into a round
// dot.
QPen line(const QColor& colour, double width) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The two points must differ, since their distance is the divisor below. Pen width and head size
// are fixed, so a short arrow keeps its full head. The pen stays set afterwards.
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& c) {
  p.setPen(line(c, 2.6));
  p.drawLine(from, to);
  // d is the unit vector along the shaft and n the one across it. From (20, 12) to (4, 12), d is
  // (-1, 0) and n is (0, -1), so the head runs (9, 7), (4, 12), (9, 17).
  const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
  const QPointF n(-d.y(), d.x());
  p.drawPolyline(QPolygonF({to - d * 5 + n * 5, to, to - d * 5 - n * 5}));
}

// A sheet with its top right corner cut off by 4 units. The white fill is opaque and covers what
// was drawn before it; pen and white brush stay set for the caller.
void page(QPainter& p, QRectF r, const QColor& c) {
  p.setPen(line(c, 1.6));
  p.setBrush(Qt::white);
  QPainterPath path;
  path.moveTo(r.topLeft());
  path.lineTo(r.right() - 4, r.top());
  path.lineTo(r.right(), r.top() + 4);
  path.lineTo(r.bottomRight());
  path.lineTo(r.bottomLeft());
  path.closeSubpath();
  p.drawPath(path);
}

// Moves the origin to the middle of the grid so that the shape turns about its own centre. The
// triangle points right at angle 0, and since y runs downwards a positive angle turns clockwise:
// 90 points down, 180 left, 270 up. The transform is left changed, so nothing else can be drawn in
// grid coordinates afterwards.
void grip(QPainter& p, const QColor& c, double angle) {
  p.translate(12, 12);
  p.rotate(angle);
  p.setPen(Qt::NoPen);
  p.setBrush(c.lighter(170));
  p.drawRoundedRect(QRectF(-9, -9, 18, 18), 4, 4);
  p.setBrush(c);
  p.drawPolygon(QPolygonF({QPointF(-4, -6), QPointF(5, 0), QPointF(-4, 6)}));
}

// Expects the painter already scaled to the grid and leaves its state changed. It starts without a
// brush, so closed shapes are outlines until a case sets one; within a case, later shapes paint
// over earlier ones. Only the Key symbol uses the text.
void drawOnGrid(QPainter& p, Symbol s, const QColor& c, const QString& text) {
  p.setBrush(Qt::NoBrush);
  switch (s) {
    case Symbol::Tick:
      p.setPen(line(c, 3.2));
      p.drawPolyline(QPolygonF({QPointF(4, 12.5), QPointF(9.5, 18), QPointF(20, 6)}));
      break;
    case Symbol::DoubleTick:
      p.setPen(line(c, 2.6));
      p.drawPolyline(QPolygonF({QPointF(2, 12), QPointF(6.5, 17), QPointF(14, 7)}));
      p.drawPolyline(QPolygonF({QPointF(10, 15), QPointF(12.5, 17), QPointF(22, 7)}));
      break;
    case Symbol::Cross:
      p.setPen(line(c, 3.2));
      p.drawLine(QPointF(6, 6), QPointF(18, 18));
      p.drawLine(QPointF(18, 6), QPointF(6, 18));
      break;
    case Symbol::Question:
    case Symbol::Info: {
      p.setPen(line(c, 1.8));
      p.drawEllipse(QRectF(2, 2, 20, 20));
      QFont font(QStringLiteral("DejaVu Sans"));
      // The pixel size counts in grid units here, because the painter's scale applies to text too:
      // in a box of 48 the letter is drawn at 30.
      font.setPixelSize(15);
      font.setBold(true);
      p.setFont(font);
      p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, s == Symbol::Question ? QStringLiteral("?") : QStringLiteral("i"));
      break;
    }
    case Symbol::ArrowLeft: arrow(p, QPointF(20, 12), QPointF(4, 12), c); break;
    case Symbol::ArrowRight: arrow(p, QPointF(4, 12), QPointF(20, 12), c); break;
    case Symbol::ArrowUp: arrow(p, QPointF(12, 20), QPointF(12, 4), c); break;
    case Symbol::ArrowDown: arrow(p, QPointF(12, 4), QPointF(12, 20), c); break;
    case Symbol::Triangle:
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      p.drawPolygon(QPolygonF({QPointF(5, 8), QPointF(19, 8), QPointF(12, 17)}));
      break;
    case Symbol::Plus:
      p.setPen(line(c, 3.4));
      p.drawLine(QPointF(12, 4), QPointF(12, 20));
      p.drawLine(QPointF(4, 12), QPointF(20, 12));
      break;
    case Symbol::Minus:
      p.setPen(line(c, 3.4));
      p.drawLine(QPointF(4, 12), QPointF(20, 12));
      break;
    case Symbol::Pencil:
      p.setPen(line(c, 1.6));
      // A fixed fill: the caller's colour reaches only the outline, as with the folder.
      p.setBrush(QColor(250, 200, 80));
      p.drawPolygon(QPolygonF({QPointF(4, 20), QPointF(5, 15), QPointF(16, 4), QPointF(20, 8), QPointF(9, 19)}));
      p.drawLine(QPointF(14, 6), QPointF(18, 10));
      break;
    case Symbol::Bin:
      p.setPen(line(c, 1.8));
      p.drawLine(QPointF(4, 6), QPointF(20, 6));
      p.drawLine(QPointF(9, 6), QPointF(10, 3));
      p.drawLine(QPointF(10, 3), QPointF(14, 3));
      p.drawLine(QPointF(14, 3), QPointF(15, 6));
      p.drawPolygon(QPolygonF({QPointF(6, 8), QPointF(18, 8), QPointF(16.5, 21), QPointF(7.5, 21)}));
      p.drawLine(QPointF(10, 11), QPointF(10, 18));
      p.drawLine(QPointF(14, 11), QPointF(14, 18));
      break;
    case Symbol::Dots:
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      for (double x : {4.0, 10.5, 17.0}) p.drawEllipse(QRectF(x, 10, 3.5, 3.5));
      break;
    case Symbol::Magnifier:
      p.setPen(line(c, 2.4));
      p.drawEllipse(QRectF(3, 3, 12, 12));
      p.setPen(line(c, 3.6));
      p.drawLine(QPointF(14, 14), QPointF(20.5, 20.5));
      break;
    case Symbol::Chart:
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      // The three bars differ in top and height but share the bottom edge at 21 (13 + 8, 7 + 14,
      // 10 + 11), just above the base line.
      p.drawRect(QRectF(4, 13, 4, 8));
      p.drawRect(QRectF(10, 7, 4, 14));
      p.drawRect(QRectF(16, 10, 4, 11));
      p.setPen(line(c, 1.2));
      p.drawLine(QPointF(2, 21.5), QPointF(22, 21.5));
      break;
    case Symbol::Printer:
      p.setPen(line(c, 1.6));
      p.drawRect(QRectF(7, 3, 10, 6));
      p.setBrush(c.lighter(160));
      p.drawRoundedRect(QRectF(3, 9, 18, 8), 2, 2);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(7, 14, 10, 7));
      break;
    case Symbol::Gear: {
      p.setPen(line(c, 2.2));
      // Eight teeth, 45 degrees apart, run from radius 7 to 10 and so start just outside the ring
      // of radius 6.5. For i = 2 the tooth goes from (12, 19) to (12, 22).
      for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        p.drawLine(QPointF(12 + 7 * std::cos(a), 12 + 7 * std::sin(a)),
                   QPointF(12 + 10 * std::cos(a), 12 + 10 * std::sin(a)));
      }
      p.drawEllipse(QRectF(5.5, 5.5, 13, 13));
      p.drawEllipse(QRectF(10, 10, 4, 4));
      break;
    }
    case Symbol::Columns:
      p.setPen(line(c, 1.6));
      p.drawRect(QRectF(3, 4, 18, 16));
      p.drawLine(QPointF(9, 4), QPointF(9, 20));
      p.drawLine(QPointF(15, 4), QPointF(15, 20));
      break;
    case Symbol::List:
      p.setPen(line(c, 2.2));
      for (double y : {6.0, 12.0, 18.0}) {
        // The round pen makes this single point a bullet 2.2 units wide.
        p.drawPoint(QPointF(4, y));
        p.drawLine(QPointF(8, y), QPointF(20, y));
      }
      break;
    case Symbol::Grid:
      p.setPen(line(c, 1.4));
      p.drawRect(QRectF(3, 3, 18, 18));
      for (double v : {9.0, 15.0}) {
        p.drawLine(QPointF(v, 3), QPointF(v, 21));
        p.drawLine(QPointF(3, v), QPointF(21, v));
      }
      break;
    case Symbol::Clock:
      p.setPen(line(c, 1.8));
      p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
      p.drawLine(QPointF(12, 12), QPointF(12, 6));
      p.drawLine(QPointF(12, 12), QPointF(16.5, 14));
      break;
    case Symbol::Calendar:
      p.setPen(line(c, 1.6));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(3, 5, 18, 16));
      p.setBrush(c);
      p.drawRect(QRectF(3, 5, 18, 4));
      for (double y : {12.0, 16.5})
        for (double x : {6.0, 11.0, 16.0}) p.drawPoint(QPointF(x + 1, y));
      break;
    case Symbol::Document:
      page(p, QRectF(5, 2, 14, 20), c);
      p.setPen(line(c, 1.2));
      for (double y : {8.0, 12.0, 16.0}) p.drawLine(QPointF(8, y), QPointF(16, y));
      break;
    case Symbol::Copy:
      page(p, QRectF(3, 2, 12, 16), c);
      // Drawn second so that its white fill hides the overlapped part of the sheet behind.
      page(p, QRectF(9, 6, 12, 16), c);
      break;
    case Symbol::Floppy:
      p.setPen(line(c, 1.6));
      p.setBrush(c.lighter(170));
      p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(7, 3, 10, 6));
      p.drawRect(QRectF(6, 13, 12, 8));
      break;
    case Symbol::Globe:
      p.setPen(line(c, 1.6));
      p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
      p.drawEllipse(QRectF(8, 2.5, 8, 19));
      p.drawLine(QPointF(2.5, 12), QPointF(21.5, 12));
      p.drawLine(QPointF(4.5, 7), QPointF(19.5, 7));
      p.drawLine(QPointF(4.5, 17), QPointF(19.5, 17));
      break;
    case Symbol::Star: {
      QPolygonF star;
      for (int i = 0; i < 10; ++i) {
        // Starts at the top, as -90 degrees points up with y running downwards, and advances 36
        // degrees a step. Even steps are tips at radius 10, odd ones notches at 4.2: i = 0 gives
        // (12, 2.5), i = 5 gives (12, 16.7).
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? 10 : 4.2;
        star << QPointF(12 + r * std::cos(a), 12.5 + r * std::sin(a));
      }
      p.setPen(line(c.darker(130), 1.2));
      p.setBrush(QColor(255, 200, 40));
      p.drawPolygon(star);
      break;
    }
    case Symbol::House:
      p.setPen(line(c, 2));
      p.drawPolyline(QPolygonF({QPointF(3, 12), QPointF(12, 4), QPointF(21, 12)}));
      p.drawPolyline(QPolygonF({QPointF(6, 10), QPointF(6, 20), QPointF(18, 20), QPointF(18, 10)}));
      p.drawRect(QRectF(10, 14, 4, 6));
      break;
    case Symbol::Power:
      p.setPen(line(c, 2.4));
      // Qt takes arc angles in sixteenths of a degree, counter-clockwise from three o'clock. From
      // 120 over 300 degrees the arc ends at 60, leaving a gap at the top for the upright stroke.
      p.drawArc(QRectF(4, 5, 16, 16), 120 * 16, 300 * 16);
      p.drawLine(QPointF(12, 3), QPointF(12, 12));
      break;
    case Symbol::Camera:
      p.setPen(line(c, 1.6));
      p.drawRoundedRect(QRectF(2.5, 7, 19, 13), 2, 2);
      p.drawRect(QRectF(8, 4, 8, 3));
      p.drawEllipse(QRectF(8, 9.5, 8, 8));
      break;
    case Symbol::Eye:
      p.setPen(line(c, 1.8));
      p.drawEllipse(QRectF(2, 6, 20, 12));
      p.setBrush(c);
      p.drawEllipse(QRectF(9, 9, 6, 6));
      break;
    case Symbol::Play:
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      p.drawPolygon(QPolygonF({QPointF(6, 4), QPointF(20, 12), QPointF(6, 20)}));
      break;
    case Symbol::Pause:
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      p.drawRect(QRectF(6, 4, 4.5, 16));
      p.drawRect(QRectF(13.5, 4, 4.5, 16));
      break;
    case Symbol::Stop:
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      p.drawRoundedRect(QRectF(5, 5, 14, 14), 1.5, 1.5);
      break;
    case Symbol::Import:
    case Symbol::Export:
      p.setPen(line(c, 1.8));
      p.drawPolyline(QPolygonF({QPointF(3, 14), QPointF(3, 21), QPointF(21, 21), QPointF(21, 14)}));
      // The arrow sets its own wider pen, so the tray has to be drawn first. Import points down
      // into the tray, Export up out of it.
      if (s == Symbol::Import)
        arrow(p, QPointF(12, 2), QPointF(12, 16), c);
      else
        arrow(p, QPointF(12, 17), QPointF(12, 3), c);
      break;
    case Symbol::Mail:
      p.setPen(line(c, 1.6));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(2.5, 6, 19, 13));
      p.drawPolyline(QPolygonF({QPointF(2.5, 6), QPointF(12, 13), QPointF(21.5, 6)}));
      break;
    case Symbol::Sync:
      arrow(p, QPointF(4, 8), QPointF(20, 8), c);
      arrow(p, QPointF(20, 16), QPointF(4, 16), c);
      break;
    case Symbol::Reset:
      p.setPen(line(c, 2.4));
      // Runs from 60 to 340 degrees, open on the right. The arrowhead sits over the start of the
      // arc, near (16, 5).
      p.drawArc(QRectF(4, 4, 16, 16), 60 * 16, 280 * 16);
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      p.drawPolygon(QPolygonF({QPointF(14, 1.5), QPointF(20, 5.5), QPointF(13.5, 8.5)}));
      break;
    case Symbol::Archive:
      p.setPen(line(c, 1.6));
      p.setBrush(c.lighter(170));
      p.drawRect(QRectF(2.5, 4, 19, 5));
      p.drawRect(QRectF(4, 9, 16, 12));
      p.drawLine(QPointF(9, 13), QPointF(15, 13));
      break;
    case Symbol::Satellite:
      p.setPen(line(c, 1.6));
      p.setBrush(c.lighter(160));
      p.drawRect(QRectF(9, 9, 6, 6));
      p.drawRect(QRectF(1.5, 10, 6, 4));
      p.drawRect(QRectF(16.5, 10, 6, 4));
      p.drawArc(QRectF(14, 2, 8, 8), 0, 90 * 16);
      break;
    case Symbol::Link:
      p.setPen(line(c, 2.2));
      p.drawRoundedRect(QRectF(2, 8, 11, 8), 4, 4);
      p.drawRoundedRect(QRectF(11, 8, 11, 8), 4, 4);
      break;
    case Symbol::Folder:
      p.setPen(line(c, 1.6));
      p.setBrush(QColor(250, 210, 110));
      p.drawPolygon(QPolygonF({QPointF(2.5, 6), QPointF(9, 6), QPointF(11, 8), QPointF(21.5, 8),
                               QPointF(21.5, 20), QPointF(2.5, 20)}));
      break;
    case Symbol::Key: {
      p.setPen(line(c, 1.6));
      p.setBrush(Qt::white);
      p.drawRoundedRect(QRectF(2, 4, 20, 16), 3, 3);
      QFont font(QStringLiteral("DejaVu Sans"));
      // Longer captions get smaller type to fit the key: "F1" is set at 10 units, "Esc" at 8.
      font.setPixelSize(text.size() > 2 ? 8 : 10);
      font.setBold(true);
      p.setFont(font);
      p.drawText(QRectF(2, 4, 20, 16), Qt::AlignCenter, text);
      break;
    }
    case Symbol::Tile:
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      p.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
      // Partly transparent white, so the panes take on a tint of the tile's colour.
      p.setBrush(QColor(255, 255, 255, 200));
      for (const QPointF pane : {QPointF(5, 5), QPointF(12.5, 5), QPointF(5, 12.5), QPointF(12.5, 12.5)})
        p.drawRect(QRectF(pane, QSizeF(6.5, 6.5)));
      break;
    case Symbol::Dot:
      p.setPen(line(c.darker(150), 1.2));
      p.setBrush(c);
      p.drawEllipse(QRectF(3, 3, 18, 18));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 255, 255, 140));
      p.drawEllipse(QRectF(7, 6, 6, 4));
      break;
    case Symbol::Bar: break;  // drawn over the whole box, see paintSymbol
    case Symbol::GripLeft: grip(p, c, 180); break;
    case Symbol::GripRight: grip(p, c, 0); break;
    case Symbol::GripUp: grip(p, c, 270); break;
    case Symbol::GripDown: grip(p, c, 90); break;
  }
}

}  // namespace

// The symbol is centred in the box and never stretched. The caller's painter state is the same
// afterwards as before.
void paintSymbol(QPainter& painter, Symbol symbol, const QRectF& box, const QColor& colour, const QString& text) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  if (symbol == Symbol::Bar) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // A radius of half the height gives fully rounded ends: a box of 31 x 4 gets corners of radius
    // 2.
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
  } else {
    // The shorter side sets the scale. A 32 x 16 box at the origin gives side 16, an offset of (8,
    // 0) and a scale of 2/3. The translation must come before the scaling, because the offset is
    // in the box's units and not the grid's.
    const double side = std::min(box.width(), box.height());
    painter.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    painter.scale(side / kGrid, side / kGrid);
    drawOnGrid(painter, symbol, colour, text);
  }
  painter.restore();
}

}  // namespace qy
