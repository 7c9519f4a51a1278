/*
 * Draws through QPainter with a font, pen and brush that keep their own values and are turned into
 * Qt objects when needed. Their setters return early when nothing changes and otherwise call
 * OnChange. Drawing methods get their painter from painter(), which is null without a surface, and
 * then draw nothing. A painter the canvas opened itself stays open between calls until
 * closeSurface, which has to come before the surface is read or replaced. Methods that change the
 * painter's pen, font or clip save and restore its state.
 */
#include "platform/widgets/graphics.h"
#include "platform/widgets/text_fit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/widgets/bitmap.h"
#include "platform/widgets/screen.h"

// ---- TFont

TFont::TFont() {
  const QFont font = QApplication::font();
  pixelsPerInch_ = Screen ? Screen->PixelsPerInch() : 96;
  name_ = font.family();
  // Qt gives a pixel size of -1 for a font set in points, so the height is then computed: 10
  // points at 96 pixels per inch are 13.3, stored as -13.
  height_ = font.pixelSize() > 0
                ? -font.pixelSize()
                : -static_cast<int>(std::lround(font.pointSizeF() * pixelsPerInch_ / 72.0));
}

void TFont::SetName(const QString& name) {
  if (name == name_) return;
  name_ = name;
  changed();
}

// Heights are kept negative for sizes in points: 12 points at 96 pixels per inch are stored as -16
// and read back as 12. A positive height therefore reads as a negative size.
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

// The fields are copied directly, not through the setters, so OnChange fires once for the whole
// font. OnChange itself is not copied.
void TFont::Assign(const TFont& other) {
  if (name_ == other.name_ && height_ == other.height_ && style_ == other.style_ &&
      color_ == other.color_ && pixelsPerInch_ == other.pixelsPerInch_)
    return;
  name_ = other.name_;
  height_ = other.height_;
  style_ = other.style_;
  color_ = other.color_;
  pixelsPerInch_ = other.pixelsPerInch_;
  changed();
}

// Built at the first request and kept until changed() drops it, so the reference must not be held
// across a change. The sign of the height is ignored, and a height of 0 becomes 1 because Qt takes
// only pixel sizes above zero.
const QFont& TFont::qfont() const {
  if (!qfont_) {
    QFont font(name_);
    font.setPixelSize(std::max(1, std::abs(height_)));
    font.setBold(style_ & fsBold);
    font.setItalic(style_ & fsItalic);
    font.setUnderline(style_ & fsUnderline);
    font.setStrikeOut(style_ & fsStrikeOut);
    qfont_ = font;
  }
  return *qfont_;
}

void TFont::changed() {
  // Dropped before OnChange, so a listener that measures text already gets the new font.
  qfont_.reset();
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
  // Indexed by the pen style's value, so the order here must follow TPenStyle. psClear has no
  // entry and has to be dealt with before.
  static constexpr Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                            Qt::DashDotLine, Qt::DashDotDotLine};
  QPen result(qy::toQColor(pen.Color()));
  // Qt draws a pen of width 0 one pixel wide whatever the scaling; the minimum of 1 makes it an
  // ordinary pen.
  result.setWidth(std::max(1, pen.Width()));
  result.setStyle(styles[pen.Style()]);
  return result;
}

QBrush qtBrush(TBrush& brush) {
  return brush.Style() == bsClear ? QBrush(Qt::NoBrush) : QBrush(qy::toQColor(brush.Color()));
}

int qtTextFlags(TTextFormat format) {
  int flags = 0;
  // Centring wins when tfRight is given too, as vertical centring does over tfBottom.
  flags |= format & tfCenter ? Qt::AlignHCenter : format & tfRight ? Qt::AlignRight : Qt::AlignLeft;
  flags |= format & tfVerticalCenter ? Qt::AlignVCenter : format & tfBottom ? Qt::AlignBottom : Qt::AlignTop;
  if (format & tfSingleLine) flags |= Qt::TextSingleLine;
  if (format & tfWordBreak) flags |= Qt::TextWordWrap;
  // Unless tfNoPrefix is given, an ampersand marks the next letter: "&Open" is drawn as Open with
  // the O underlined.
  if (!(format & tfNoPrefix)) flags |= Qt::TextShowMnemonic;
  return flags;
}

}  // namespace

TCanvas::TCanvas(QPaintDevice* device) : device_(device) {}

TCanvas::~TCanvas() = default;

void TCanvas::setSurface(QPaintDevice* surface) {
  // The own painter must end while its old surface is still the current one; the next drawing
  // opens another on the new surface.
  closeSurface();
  surface_ = surface;
}

// A painter set from outside goes first. Otherwise one is opened on the surface at the first
// drawing and reused, and closeSurface ends only that one.
QPainter* TCanvas::painter() {
  if (painter_) return painter_;
  if (!surface_) return nullptr;
  if (!own_) own_ = std::make_unique<QPainter>(surface_);
  return own_.get();
}

void TCanvas::closeSurface() { own_.reset(); }

int TCanvas::TextWidth(const QString& text) const {
  return QFontMetrics(font_.qfont(), device_).horizontalAdvance(text);
}

// The height of one line in the current font, whatever the text, so an empty text has a height
// too.
int TCanvas::TextHeight(const QString&) const {
  return QFontMetrics(font_.qfont(), device_).height();
}

void TCanvas::FillRect(const QRect& rect) {
  QPainter* p = painter();
  if (!p || brush_.Style() == bsClear) return;
  p->fillRect(rect, qy::toQColor(brush_.Color()));
}

// The frame takes the brush's colour, not the pen's. It lies inside the rectangle, since QRect's
// right and bottom name the last pixel: left 10 and width 5 give right 14.
void TCanvas::FrameRect(const QRect& rect) {
  QPainter* p = painter();
  if (!p || rect.isEmpty()) return;
  const QColor color = qy::toQColor(brush_.Color());
  p->fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), color);
  p->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), color);
  p->fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), color);
  p->fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), color);
}

// x2 and y2 are exclusive: 0, 0, 10, 10 covers the pixels 0 to 9 both ways. Nothing is drawn when
// they do not lie beyond x1 and y1.
void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  QPainter* p = painter();
  if (!p || x2 <= x1 || y2 <= y1) return;
  const QRect area(x1, y1, x2 - x1, y2 - y1);
  if (brush_.Style() != bsClear) p->fillRect(area, qy::toQColor(brush_.Color()));
  if (pen_.Style() == psClear) return;
  // The outline lies inside the rectangle, pen width pixels thick.
  const int w = std::max(1, pen_.Width());
  const QColor color = qy::toQColor(pen_.Color());
  if (pen_.Style() == psSolid) {
    // The four strips are cut to the rectangle so that a thick pen cannot spill out: a width of 20
    // on a 10 pixel square fills just the square.
    p->fillRect(QRect(x1, y1, area.width(), std::min(w, area.height())), color);
    p->fillRect(QRect(x1, std::max(y1, y2 - w), area.width(), std::min(w, area.height())), color);
    p->fillRect(QRect(x1, y1, std::min(w, area.width()), area.height()), color);
    p->fillRect(QRect(std::max(x1, x2 - w), y1, std::min(w, area.width()), area.height()), color);
    return;
  }
  p->save();
  p->setPen(qtPen(pen_));
  p->setBrush(Qt::NoBrush);
  // A one pixel outline in Qt reaches one pixel beyond the rectangle's size, hence one less in
  // width and height.
  p->drawRect(area.adjusted(0, 0, -1, -1));
  p->restore();
}

// The painter may belong to someone else, so the antialiasing, pen and brush set for the figure
// are undone afterwards.
void TCanvas::drawFigure(const std::function<void(QPainter*)>& draw) {
  QPainter* p = painter();
  if (!p) return;
  p->save();
  p->setRenderHint(QPainter::Antialiasing);
  p->setPen(qtPen(pen_));
  p->setBrush(qtBrush(brush_));
  draw(p);
  p->restore();
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int w, int h) {
  if (x2 <= x1 || y2 <= y1) return;
  drawFigure([=](QPainter* p) {
    // The half pixel puts a thin outline on pixel centres, where antialiasing does not blur it: 0
    // to 10 becomes 0.5 to 9.5. w and h are whole corner diameters, and Qt wants radii.
    p->drawRoundedRect(QRectF(x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1), w / 2.0, h / 2.0);
  });
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  drawFigure([=](QPainter* p) { p->drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1)); });
}

void TCanvas::LineTo(int x, int y) {
  const QPoint from = penPos_;
  // The position moves even when nothing can be drawn, so a chain of lines keeps its course.
  penPos_ = QPoint(x, y);
  QPainter* p = painter();
  if (!p || pen_.Style() == psClear || from == penPos_) return;
  // Leave out the end point, as horizontal and vertical lines expect.
  QPoint to = penPos_;
  // From (0,0) to (5,0) the pixels 0 to 4 are drawn, and the next line starts at 5. A slanting
  // line is shortened by one in both directions.
  if (to.x() != from.x()) to.rx() -= to.x() > from.x() ? 1 : -1;
  if (to.y() != from.y()) to.ry() -= to.y() > from.y() ? 1 : -1;
  p->save();
  p->setPen(qtPen(pen_));
  p->drawLine(from, to);
  p->restore();
}

void TCanvas::Polygon(const QList<QPoint>& points) {
  if (points.size() < 2) return;
  drawFigure([&points](QPainter* p) { p->drawPolygon(points.constData(), static_cast<int>(points.size())); });
}

void TCanvas::Polyline(const QList<QPoint>& points) {
  QPainter* p = painter();
  if (!p || points.size() < 2 || pen_.Style() == psClear) return;
  p->save();
  p->setPen(qtPen(pen_));
  p->drawPolyline(points.constData(), static_cast<int>(points.size()));
  p->restore();
  // Unlike LineTo this draws the last point too; a following LineTo goes on from there.
  penPos_ = points.last();
}

void TCanvas::TextOut(int x, int y, const QString& text) {
  QPainter* p = painter();
  if (!p) return;
  const QFontMetrics metrics(font_.qfont(), device_);
  const QRect area(x, y, metrics.horizontalAdvance(text), metrics.height());
  if (brush_.Style() != bsClear) p->fillRect(area, qy::toQColor(brush_.Color()));
  p->save();
  p->setFont(font_.qfont());
  p->setPen(qy::toQColor(font_.Color()));
  qy::noteTextPlaced(p, area, text);
  // y is the top of the text but Qt expects the baseline: with an ascent of 12, y 20 draws at 32.
  p->drawText(QPoint(x, y + metrics.ascent()), text);
  p->restore();
  // Moves to the right end of the text, still at its top.
  penPos_ = QPoint(x + area.width(), y);
}

void TCanvas::TextRect(QRect& rect, const QString& text, TTextFormat format) {
  const QFontMetrics metrics(font_.qfont(), device_);
  QString shown = text;
  if ((format & tfEndEllipsis) && (format & tfSingleLine || !(format & tfWordBreak)))
    shown = metrics.elidedText(text, Qt::ElideRight, rect.width());
  // Measuring alone needs no painter. The rectangle keeps its top left corner and takes the new
  // size, and nothing is drawn.
  if (format & tfCalcRect) {
    // The million stands for no limit, so a text that may not wrap is measured at its full width.
    const int width = format & tfWordBreak ? std::max(1, rect.width()) : 1000000;
    const QRect needed = metrics.boundingRect(QRect(0, 0, width, 1000000), qtTextFlags(format), shown);
    // Broken into lines, the text keeps the width (or the widest word's);
    // on one line it takes its own width.
    const bool oneLine = needed.height() <= metrics.height();
    const bool keepsWidth = (format & tfWordBreak) && !oneLine;
    // With word break and a width of 100, two lines at most 80 wide keep 100, a single word 130
    // wide widens it to 130, and a text that fits on one line of 60 shrinks it to 60.
    rect.setSize(QSize(keepsWidth ? std::max(rect.width(), needed.width()) : needed.width(), needed.height()));
    return;
  }
  QPainter* p = painter();
  if (!p) return;
  p->save();
  p->setFont(font_.qfont());
  p->setPen(qy::toQColor(font_.Color()));
  if (format & tfEndEllipsis)
    qy::noteTextPlaced(p, p->boundingRect(rect, qtTextFlags(format), shown) & rect, shown);
  else
    qy::noteTextDrawn(p, rect, qtTextFlags(format), shown);
  p->drawText(rect, qtTextFlags(format), shown);
  p->restore();
}

void TCanvas::TextRect(const QRect& rect, int x, int y, const QString& text) {
  QPainter* p = painter();
  if (!p) return;
  if (brush_.Style() != bsClear) p->fillRect(rect, qy::toQColor(brush_.Color()));
  const QFontMetrics metrics(font_.qfont(), device_);
  p->save();
  // Replaces a clip set earlier until restore brings it back. The text starts at x and y, which
  // need not lie inside the rectangle, and the pen position stays where it was.
  p->setClipRect(rect);
  p->setFont(font_.qfont());
  p->setPen(qy::toQColor(font_.Color()));
  qy::noteTextClipped(p, rect, x, text);
  p->drawText(QPoint(x, y + metrics.ascent()), text);
  p->restore();
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  QPainter* p = painter();
  if (!p || bitmap.Empty()) return;
  p->drawImage(QPoint(x, y), bitmap.image());
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap, const QRect& source) {
  QPainter* p = painter();
  if (!p || bitmap.Empty()) return;
  p->drawImage(QPoint(x, y), bitmap.image(), source);
}

void TCanvas::StretchDraw(const QRect& rect, const TBitmap& bitmap) {
  QPainter* p = painter();
  if (!p || bitmap.Empty()) return;
  p->save();
  p->setRenderHint(QPainter::SmoothPixmapTransform);
  p->drawImage(rect, bitmap.image());
  p->restore();
}

void TCanvas::FillGradient(const QRect& rect, TColor from, TColor to, TGradientDirection direction) {
  QPainter* p = painter();
  if (!p || rect.isEmpty()) return;
  // The end point is the last row or column inside the rectangle, so the second colour is fully
  // reached there.
  QLinearGradient gradient(rect.topLeft(), direction == gdVertical ? rect.bottomLeft() : rect.topRight());
  gradient.setColorAt(0, qy::toQColor(from));
  gradient.setColorAt(1, qy::toQColor(to));
  p->fillRect(rect, gradient);
}

TColor TCanvas::Pixel(int x, int y) const {
  // Only an image can be read back; another kind of surface, or a point outside the image, gives
  // clNone.
  const auto* image = dynamic_cast<const QImage*>(surface_);
  if (!image || !image->rect().contains(x, y)) return clNone;
  // Ends the canvas's own painter so that its drawing is in the image before the pixel is read.
  // The next drawing opens a new one.
  const_cast<TCanvas*>(this)->closeSurface();
  return qy::fromQColor(image->pixelColor(x, y));
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  QPainter* p = painter();
  if (!p) return;
  p->fillRect(QRect(x, y, 1, 1), qy::toQColor(color));
}

namespace qy {

void drawEdge(TCanvas* canvas, const QRect& rect, bool sunken) {
  QPainter* p = canvas->painter();
  if (!p || rect.isEmpty()) return;
  // Names the colour of the top and left sides, which is the shadow when sunken. The bottom and
  // right sides are painted later, so the top right and bottom left corners are theirs.
  const QColor light = toQColor(sunken ? clBtnShadow : clBtnHighlight);
  const QColor dark = toQColor(sunken ? clBtnHighlight : clBtnShadow);
  p->fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), light);
  p->fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), light);
  p->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), dark);
  p->fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), dark);
}

}  // namespace qy
