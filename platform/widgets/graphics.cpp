#include "platform/widgets/graphics.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/widgets/screen.h"

// ---- TFont

TFont::TFont() {
  const QFont font = QApplication::font();
  pixelsPerInch_ = Screen ? Screen->PixelsPerInch() : 96;
  name_ = font.family();
  height_ = font.pixelSize() > 0
                ? -font.pixelSize()
                : -static_cast<int>(std::lround(font.pointSizeF() * pixelsPerInch_ / 72.0));
}

void TFont::SetName(const QString& name) {
  if (name == name_) return;
  name_ = name;
  changed();
}

int TFont::Size() const { return -qy::mulDiv(height_, 72, pixelsPerInch_); }

void TFont::SetSize(int points) { SetHeight(-qy::mulDiv(points, pixelsPerInch_, 72)); }

void TFont::SetHeight(int height) {
  if (height == height_) return;
  height_ = height;
  changed();
}

void TFont::SetStyle(TFontStyles style) {
  if (style == style_) return;
  style_ = style;
  changed();
}

void TFont::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  changed();
}

void TFont::Assign(const TFont& other) {
  if (name_ == other.name_ && height_ == other.height_ && style_ == other.style_ &&
      color_ == other.color_)
    return;
  name_ = other.name_;
  height_ = other.height_;
  style_ = other.style_;
  color_ = other.color_;
  changed();
}

QFont TFont::qfont() const {
  QFont font(name_);
  font.setPixelSize(std::max(1, std::abs(height_)));
  font.setBold(style_ & fsBold);
  font.setItalic(style_ & fsItalic);
  font.setUnderline(style_ & fsUnderline);
  font.setStrikeOut(style_ & fsStrikeOut);
  return font;
}

void TFont::changed() {
  if (OnChange) OnChange();
}

// ---- TPen, TBrush

void TPen::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  changed();
}

void TPen::SetWidth(int width) {
  if (width == width_) return;
  width_ = width;
  changed();
}

void TPen::SetStyle(TPenStyle style) {
  if (style == style_) return;
  style_ = style;
  changed();
}

void TPen::changed() {
  if (OnChange) OnChange();
}

void TBrush::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  changed();
}

void TBrush::SetStyle(TBrushStyle style) {
  if (style == style_) return;
  style_ = style;
  changed();
}

void TBrush::changed() {
  if (OnChange) OnChange();
}

// ---- TCanvas

namespace {

QPen qtPen(TPen& pen) {
  if (pen.Style() == psClear) return QPen(Qt::NoPen);
  static constexpr Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                            Qt::DashDotLine, Qt::DashDotDotLine};
  QPen result(qy::toQColor(pen.Color()));
  result.setWidth(std::max(1, pen.Width()));
  result.setStyle(styles[pen.Style()]);
  return result;
}

}  // namespace

TCanvas::TCanvas(QPaintDevice* device) : device_(device) {}

TCanvas::~TCanvas() = default;

int TCanvas::TextWidth(const QString& text) const {
  return QFontMetrics(font_.qfont(), device_).horizontalAdvance(text);
}

int TCanvas::TextHeight(const QString&) const {
  return QFontMetrics(font_.qfont(), device_).height();
}

void TCanvas::FillRect(const QRect& rect) {
  if (!painter_ || brush_.Style() == bsClear) return;
  painter_->fillRect(rect, qy::toQColor(brush_.Color()));
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (!painter_ || x2 <= x1 || y2 <= y1) return;
  const QRect area(x1, y1, x2 - x1, y2 - y1);
  if (brush_.Style() != bsClear) painter_->fillRect(area, qy::toQColor(brush_.Color()));
  if (pen_.Style() == psClear) return;
  // The outline lies inside the rectangle, pen width pixels thick.
  const int w = std::max(1, pen_.Width());
  const QColor color = qy::toQColor(pen_.Color());
  if (pen_.Style() == psSolid) {
    painter_->fillRect(QRect(x1, y1, area.width(), std::min(w, area.height())), color);
    painter_->fillRect(QRect(x1, std::max(y1, y2 - w), area.width(), std::min(w, area.height())),
                       color);
    painter_->fillRect(QRect(x1, y1, std::min(w, area.width()), area.height()), color);
    painter_->fillRect(QRect(std::max(x1, x2 - w), y1, std::min(w, area.width()), area.height()),
                       color);
    return;
  }
  painter_->save();
  painter_->setPen(qtPen(pen_));
  painter_->setBrush(Qt::NoBrush);
  painter_->drawRect(area.adjusted(0, 0, -1, -1));
  painter_->restore();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (!painter_ || x2 <= x1 || y2 <= y1) return;
  painter_->save();
  painter_->setRenderHint(QPainter::Antialiasing);
  painter_->setPen(qtPen(pen_));
  painter_->setBrush(brush_.Style() == bsClear ? QBrush(Qt::NoBrush)
                                               : QBrush(qy::toQColor(brush_.Color())));
  painter_->drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
  painter_->restore();
}

void TCanvas::LineTo(int x, int y) {
  const QPoint from = penPos_;
  penPos_ = QPoint(x, y);
  if (!painter_ || pen_.Style() == psClear || from == penPos_) return;
  // Leave out the end point, as horizontal and vertical lines expect.
  QPoint to = penPos_;
  if (to.x() != from.x()) to.rx() -= to.x() > from.x() ? 1 : -1;
  if (to.y() != from.y()) to.ry() -= to.y() > from.y() ? 1 : -1;
  painter_->save();
  painter_->setPen(qtPen(pen_));
  painter_->drawLine(from, to);
  painter_->restore();
}

void TCanvas::TextOut(int x, int y, const QString& text) {
  if (!painter_) return;
  const QFontMetrics metrics(font_.qfont(), device_);
  const QRect area(x, y, metrics.horizontalAdvance(text), metrics.height());
  if (brush_.Style() != bsClear) painter_->fillRect(area, qy::toQColor(brush_.Color()));
  painter_->save();
  painter_->setFont(font_.qfont());
  painter_->setPen(qy::toQColor(font_.Color()));
  painter_->drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  painter_->restore();
}
