// The drawing helpers of ToGrafik: the gradient painter, the blur, the
// translucent rectangle, the smoothed rounded rectangle and the canvas
// wrappers that set pen, brush and font and draw in one call.

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "controls/vqgrafik.h"
#include "platform/widgets/bitmap.h"
#include "platform/widgets/graphics.h"

namespace {

using Ramp = std::array<TColor, 256>;

// The 256 colours from start to end: entry 0 the start colour, entry i
// start + Round(d / 255 * (i - 1)); gdUpLeft in reverse order.
Ramp colourRamp(const ToGrafik& grafik, TColor start, TColor end, TGradDirection direction) {
  Ramp ramp;
  // Entry 1 repeats the start colour because its step is 0 / 255, and entry 255 stands at 254 /
  // 255 of the way: from black to white its channels are 254, not 255. Reversing only swaps
  // places, so with gdUpLeft the start colour itself lies at index 255.
  for (int i = 0; i < 256; ++i)
    ramp[direction == gdDownRight ? i : 255 - i] =
        i == 0 ? ColorToRGB(start) : grafik.Mixcolor_gc(start, end, (i - 1) / 255.0f);
  return ramp;
}

// Where band i of 256 starts along a length: the first two share one.
int bandStart(int i, int length) { return static_cast<int>(std::trunc(std::max(i - 1, 0) * double(length) / 255)); }

void fillBand(TCanvas* canvas, const QRect& r, TColor colour) {
  canvas->Brush()->SetColor(colour);
  canvas->Brush()->SetStyle(bsSolid);
  canvas->FillRect(r);
}

// A polygon filled with colour; outlined with the canvas's pen, or not.
void fillPolygon(TCanvas* canvas, const QList<QPoint>& points, TColor colour, bool outline) {
  canvas->Brush()->SetColor(colour);
  canvas->Brush()->SetStyle(bsSolid);
  // The clear style stays on the canvas after the call; ZeichneVerlauf puts the caller's pen style
  // back at its end.
  if (!outline) canvas->Pen()->SetStyle(psClear);
  canvas->Polygon(points);
}

// Bands are one pixel higher than their truncated spacing, so rounding leaves no gap and the next
// band paints over the surplus. With H = 510 the starts lie 2 apart and bh is 3. With H = 100 bh
// is 1, entries 0 to 3 all fall on the first row, and the last of them stays visible.
void verticalBands(TCanvas* canvas, const Ramp& ramp, int x1, int y1, int W, int H) {
  const int bh = static_cast<int>(std::trunc(H / 255.0 + 1));
  // A negative H brings bh down to 0 or less and nothing is drawn; H = 0 still gives 1.
  if (bh <= 0) return;
  TColor lastColour = 0;
  QRect lastBand;
  for (int i = 0; i < 256; ++i) {
    const QRect band(x1, y1 + bandStart(i, H), W, bh);
    // Skips a band that would repeat the one just drawn. The first band cannot match by accident:
    // lastBand starts out empty, while bh is at least 1 here.
    if (ramp[i] == lastColour && band == lastBand) continue;
    lastColour = ramp[i];
    lastBand = band;
    if (bh == 1) {
      canvas->Pen()->SetColor(ramp[i]);
      canvas->Pen()->SetStyle(psSolid);
      canvas->MoveTo(x1, band.top());
      canvas->LineTo(x1 + W, band.top());
    } else {
      fillBand(canvas, band, ramp[i]);
    }
  }
}

// Works like verticalBands turned by 90 degrees, with the same surplus pixel, but paints repeated
// bands again and uses FillRect even when bw is 1.
void horizontalBands(TCanvas* canvas, const Ramp& ramp, int x1, int y1, int W, int H) {
  const int bw = static_cast<int>(std::trunc(W / 255.0 + 1));
  for (int i = 0; i < 256; ++i) fillBand(canvas, QRect(x1 + bandStart(i, W), y1, bw, H), ramp[i]);
}

// L-shaped bands whose inner corner moves from the opposite corner to the
// named one (entry 255 at the named corner), outlined with the pen the
// canvas came with.
void cornerBands(TCanvas* canvas, const Ramp& ramp, TGradStyle style, int W, int H) {
  const double sx = W / 255.0, sy = H / 255.0;
  const int bw = static_cast<int>(std::trunc(sx + 1)), bh = static_cast<int>(std::trunc(sy + 1));
  const bool right = style == gsCornerTopRight || style == gsCornerBottomRight;
  const bool bottom = style == gsCornerBottomRight || style == gsCornerBottomLeft;
  for (int i = 0; i < 256; ++i) {
    // For gsCornerTopLeft with W = H = 255, sx is 1 and bw is 2: entry 0 has its corner point at
    // (255, 255), entry 200 at (55, 55) and entry 255 at (0, 0). For a right or bottom corner the
    // count runs the other way, and bw and bh are then taken off instead of added, so the band's
    // thickness still points to the same side as its arms.
    const int px = static_cast<int>(std::trunc((right ? i : 255 - i) * sx));
    const int py = static_cast<int>(std::trunc((bottom ? i : 255 - i) * sy));
    // The arms run from the corner point to the named corner's two edges.
    const int edgeX = right ? W : 0, edgeY = bottom ? H : 0;
    const int armX = right ? px - bw : px + bw, armY = bottom ? py - bh : py + bh;
    fillPolygon(canvas,
                {QPoint(px, edgeY), QPoint(armX, edgeY), QPoint(armX, armY), QPoint(edgeX, armY),
                 QPoint(edgeX, py), QPoint(px, py)},
                ramp[i], true);
  }
}

// Strips parallel to a diagonal, 128 cutting off the corner the colour
// starts in and 128 beyond, so that the colour runs to the opposite corner.
void diagonalBands(TCanvas* canvas, const Ramp& ramp, bool rising, int W, int H) {
  // 128 strips have 127 gaps between them, so strip 127 reaches the diagonal through the two other
  // corners, and strip 128 starts again from that same diagonal.
  const double sx = W / 127.0, sy = H / 127.0;
  const int bw = static_cast<int>(std::trunc(sx + 1)), bh = static_cast<int>(std::trunc(sy + 1));
  // Falling runs from the top left, rising from the bottom left: mirror y.
  const auto at = [rising, H](int x, int y) { return QPoint(x, rising ? H - y : y); };
  for (int i = 0; i < 256; ++i) {
    QList<QPoint> strip;
    if (i < 128) {
      // With W = H = 127, sx is 1 and bw is 2: strip 10 joins (0, 10) to (10, 0) and is 2 wide
      // along both edges. The second half repeats the sum with i - 128 along the bottom and right
      // edges.
      const int x = static_cast<int>(std::trunc(i * sx)), y = static_cast<int>(std::trunc(i * sy));
      strip = {at(0, y), at(x, 0), at(x + bw, 0), at(0, y + bh)};
    } else {
      const int x = static_cast<int>(std::trunc((i - 128) * sx)), y = static_cast<int>(std::trunc((i - 128) * sy));
      strip = {at(x, H), at(W, y), at(W, y + bh), at(x + bw, H)};
    }
    fillPolygon(canvas, strip, ramp[i], false);
  }
}

// Paints from the outside in, each smaller ellipse covering the middle of the one before, so the
// order of the loop must stay. The ellipse drawn for u takes its colour from u but its inset from
// the previous round: the first has inset 1 and the colour for u = 2, which for W = 100 (A = 48)
// is entry 10.
void ellipseBands(TCanvas* canvas, const Ramp& ramp, int W, int H, TStepWidth step) {
  canvas->Pen()->SetWidth(1);
  const int A = W / 2 - 2;
  int dx = 1, dy = 1;
  // u stays below A, which keeps the ramp index below 255. A width under 10 makes A 2 or less and
  // draws nothing, so W is not 0 at the division below. A step under 1 counts as 1, otherwise the
  // loop would not end.
  for (int u = 2; u < A; u += std::max(1, step)) {
    canvas->Brush()->SetColor(ramp[static_cast<int>(std::trunc(u * 255.0 / A))]);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Pen()->SetStyle(psClear);
    canvas->Ellipse(dx, dy, W - dx, H - dy);
    dx = u;
    // Scales the inset to the height, so the ellipses keep the proportions of the area: with W =
    // 100 and H = 50, u = 20 gives dx = 20 and dy = 10.
    dy = static_cast<int>(std::trunc(double(u) * H / W));
  }
}

// Draws lines from points on the border to the centre. The colour follows x + y of the border
// point, from entry 0 at the top left to the end of the ramp at the bottom right. With W = 300 and
// H = 100, f is 0.6375, so the top right corner gets entry 191 and the bottom left entry 63.
void pyramidLines(TCanvas* canvas, const Ramp& ramp, int W, int H, TStepWidth step) {
  canvas->Pen()->SetStyle(psSolid);
  // The pen is as wide as the distance between neighbouring border points, so the lines close up
  // at the border.
  canvas->Pen()->SetWidth(step);
  const int cx = W / 2, cy = H / 2;
  const double f = 255.0 / (W + H);
  const auto entry = [&ramp, f](int v) { return ramp[std::clamp(static_cast<int>(std::trunc(v * f)), 0, 255)]; };
  const auto line = [canvas](TColor colour, int xa, int ya, int xb, int yb) {
    canvas->Pen()->SetColor(colour);
    canvas->MoveTo(xa, ya);
    canvas->LineTo(xb, yb);
  };
  for (int u = 0; u <= W; u += std::max(1, step)) {
    line(entry(u), u, 0, cx, cy);
    line(entry(u + H), cx, cy, u, H);
  }
  for (int u = 0; u <= H; u += std::max(1, step)) {
    line(entry(u + W), W, u, cx, cy);
    line(entry(u), cx, cy, -1, u);
  }
}

}  // namespace

// Draws the top left oldwidth by oldheight part of Src, smoothed, at the origin of Dest. An empty
// picture or a canvas without a painter draws nothing; save and restore keep the smoothing hint
// from later drawing.
void ToGrafik::ScaleImage(const TBitmap& Src, TCanvas* Dest, int oldwidth, int oldheight, int newwidth,
                          int newheight) const {
  QPainter* painter = Dest->painter();
  if (!painter || Src.Empty()) return;
  painter->save();
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawImage(QRect(0, 0, newwidth, newheight), Src.image(), QRect(0, 0, oldwidth, oldheight));
  painter->restore();
}

void ToGrafik::ZeichneVerlauf(TCanvas* canvas, TColor FStartColor, TColor FEndcolor, int x1, int y1, int x2,
                              int y2, TGradStyle FStyle, TGradDirection FDirection,
                              TStepWidth Fstepwidth) const {
  // The band painters change these values freely, so they are read before the first of them runs
  // and written back after the switch. The corner styles also need the caller's pen colour for
  // their outlines.
  const TColor penColour = canvas->Pen()->Color();
  const TColor brushColour = canvas->Brush()->Color();
  const TColor fontColour = canvas->Font()->Color();
  const TPenStyle penStyle = canvas->Pen()->Style();
  // x2 and y2 belong to the area: 0 to 99 is a width of 100.
  const int W = x2 - x1 + 1, H = y2 - y1 + 1;
  const Ramp ramp = colourRamp(*this, FStartColor, FEndcolor, FDirection);
  switch (FStyle) {
    case gsVertical: verticalBands(canvas, ramp, x1, y1, W, H); break;
    case gsHorizontal: horizontalBands(canvas, ramp, x1, y1, W, H); break;
    case gsCornerTopLeft:
    case gsCornerTopRight:
    case gsCornerBottomRight:
    case gsCornerBottomLeft:
      canvas->Pen()->SetColor(penColour);
      cornerBands(canvas, ramp, FStyle, W, H);
      break;
    case gsDiagonalRising:
    case gsDiagonalFalling: diagonalBands(canvas, ramp, FStyle == gsDiagonalRising, W, H); break;
    case gsEllipse: ellipseBands(canvas, ramp, W, H, Fstepwidth); break;
    case gsPyramid: pyramidLines(canvas, ramp, W, H, Fstepwidth); break;
  }
  canvas->Pen()->SetColor(penColour);
  canvas->Brush()->SetColor(brushColour);
  canvas->Font()->SetColor(fontColour);
  canvas->Pen()->SetStyle(penStyle);
}

// Blurs in two passes, along the rows and then along the columns, which gives the same result as a
// square kernel with far fewer steps: at radius 99 a pixel takes 2 * 199 weights instead of 199 *
// 199. Working from a converted copy, it changes Bmp only in the final Assign; the RGB888 result
// carries no alpha channel.
void ToGrafik::BmpGBlur(TBitmap* Bmp, float radius) const {
  const QImage picture = Bmp->image().convertToFormat(QImage::Format_RGB888);
  const int width = picture.width(), height = picture.height();
  if (width == 0 || height == 0) return;
  if (radius <= 0) radius = 1;
  if (radius > 99) radius = 99;
  // A triangular kernel: r = radius + 1, weights r - |i| for |i| <= n.
  const double r = double(radius) + 1;
  int n = static_cast<int>(std::trunc(r));
  // For a whole r the outermost weight r - n would be 0, so it is dropped. Radius 1 gives r = 2, n
  // = 1 and the weights 1, 2, 1; radius 1.5 gives r = 2.5, n = 2 and 0.5, 1.5, 2.5, 1.5, 0.5.
  if (r == std::trunc(r)) --n;
  std::vector<double> weights;
  double sum = 0;
  for (int i = -n; i <= n; ++i) {
    weights.push_back(r - std::abs(i));
    sum += weights.back();
  }
  // The weights must add up to 1, or the picture would turn brighter or darker; 1, 2, 1 becomes
  // 0.25, 0.5, 0.25.
  for (double& w : weights) w /= sum;
  // Positions beyond the border take the nearest border pixel, so the edges do not fade to black.
  const auto clamped = [](int i, int size) { return std::clamp(i, 0, size - 1); };

  // Rows into a buffer of blue, green and red, then columns back.
  std::vector<double> buffer(std::size_t(width) * height * 3, 0.0);
  for (int y = 0; y < height; ++y) {
    // Rows are fetched by scan line because QImage may pad them; width * 3 is not a dependable row
    // length.
    const uchar* line = picture.constScanLine(y);
    for (int x = 0; x < width; ++x)
      for (int i = -n; i <= n; ++i) {
        const uchar* px = line + 3 * clamped(x + i, width);
        for (int c = 0; c < 3; ++c) buffer[(std::size_t(y) * width + x) * 3 + c] += weights[i + n] * px[c];
      }
  }
  QImage result(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y) {
    uchar* line = result.scanLine(y);
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 3; ++c) {
        double v = 0;
        // The buffer holds unrounded doubles, so rounding happens once, after the second pass.
        for (int i = -n; i <= n; ++i) v += weights[i + n] * buffer[(std::size_t(clamped(y + i, height)) * width + x) * 3 + c];
        line[3 * x + c] = static_cast<uchar>(std::clamp(std::nearbyint(v), 0.0, 255.0));
      }
  }
  Bmp->Assign(result);
}

// aIntensity runs from 0, which leaves the canvas as it is, to 255, which covers it fully.
void ToGrafik::RectTransparent(TCanvas* aCanvas, const QRect& aRect, TColor aColor,
                               std::uint8_t aIntensity) const {
  QPainter* painter = aCanvas->painter();
  if (!painter) return;
  painter->save();
  painter->setOpacity(aIntensity / 255.0);
  // The filled area is one pixel wider and higher than aRect: a width of 10 fills 11 columns.
  painter->fillRect(QRect(aRect.left(), aRect.top(), aRect.width() + 1, aRect.height() + 1),
                    qy::toQColor(aColor));
  painter->restore();
}

// Draws the whole body as a plain rectangle first, then repaints the corner squares with quarter
// circles. Body and circles must use the same pen and brush, which is why the circles read theirs
// back from the canvas.
void ToGrafik::vqRoundrect(TCanvas* canvas, int l, int t, int w, int h, int rundung, TColor ugcolor,
                           bool linksglatt, bool rechtsglatt, bool linksunsichtbar, bool rechtsunsichtbar) const {
  QPainter* painter = canvas->painter();
  if (!painter) return;
  const bool seeThrough = ugcolor == 0x123456;
  // 0 and negative values count as no background: the corner squares then keep what the body
  // painted there, and the circle is drawn over it.
  const bool ownBackground = ugcolor >= 1 && !seeThrough;
  const int p = canvas->Pen()->Width();
  if (seeThrough) canvas->Brush()->SetStyle(bsClear);
  else canvas->Brush()->SetStyle(bsSolid);
  canvas->Pen()->SetStyle(p != 0 ? psSolid : psClear);

  // The layer draws an outline inside its rectangle, so the body is the
  // rectangle itself; an invisible side puts its border just outside.
  int left = l;
  int right = l + w;
  if (linksunsichtbar) left = l - p;
  else if (rechtsunsichtbar) right = l + w + p;
  canvas->Rectangle(left, t, right, t + h);

  // Each corner square shows a quarter of a smoothed circle of diameter
  // 2 * rundung, drawn inside by half the pen width.
  if (rundung <= 0) return;
  const QPen pen = p == 0 ? QPen(Qt::NoPen) : QPen(qy::toQColor(canvas->Pen()->Color()), p);
  const QBrush brush = seeThrough ? QBrush(Qt::NoBrush) : QBrush(qy::toQColor(canvas->Brush()->Color()));
  // The square is cut out of a circle twice its size. With l = 0, w = 100 and rundung = 10, the
  // right squares start at x = 90 and their circles at x = 80, so the circle's centre lies on the
  // square's inner edge and only the outer quarter shows.
  const auto corner = [&](int cornerX, int cornerY, int circleX, int circleY) {
    const QRect square(cornerX, cornerY, rundung, rundung);
    painter->save();
    painter->setClipRect(square);
    // Covers the body's square corner; it has to come before the circle, which would otherwise be
    // painted over.
    if (ownBackground) painter->fillRect(square, qy::toQColor(ugcolor));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    painter->setBrush(brush);
    // A pen is centred on the path, so half its width lies outside. With p = 2 and rundung = 10
    // the path is inset by 1 and 18 across, and the outer edge of the outline comes back to the
    // full 20.
    const double inset = p / 2.0;
    painter->drawEllipse(QRectF(circleX + inset, circleY + inset, 2.0 * rundung - p, 2.0 * rundung - p));
    painter->restore();
  };
  // A flat or invisible side keeps the square corners of the body.
  if (!linksglatt && !linksunsichtbar) {
    corner(l, t, l, t);
    corner(l, t + h - rundung, l, t + h - 2 * rundung);
  }
  if (!rechtsglatt && !rechtsunsichtbar) {
    corner(l + w - rundung, t, l + w - 2 * rundung, t);
    corner(l + w - rundung, t + h - rundung, l + w - 2 * rundung, t + h - 2 * rundung);
  }
}

void ToGrafik::TextOut_gc(TCanvas* canvas, int x, int y, const QString& s, TColor acolor) const {
  canvas->Font()->SetColor(acolor);
  canvas->TextOut(x, y, s);
}

void ToGrafik::TextRect_gc(TCanvas* canvas, const QRect& ARect, int x, int y, const QString& s,
                           TColor acolor) const {
  canvas->Font()->SetColor(acolor);
  canvas->TextRect(ARect, x, y, s);
}

void ToGrafik::gallSetPenWidth(TCanvas* canvas, int x) const { canvas->Pen()->SetWidth(x); }

void ToGrafik::gallSetFontName(TCanvas* canvas, const QString& s) const { canvas->Font()->SetName(s); }

namespace {
// Switches outline and filling off through the clear styles, not by leaving out calls. The
// settings stay on the canvas after the drawing.
void setPenAndBrush(TCanvas* canvas, TColor pencolor, TColor fillcolor, bool umriss, bool fill) {
  canvas->Brush()->SetColor(fillcolor);
  canvas->Brush()->SetStyle(fill ? bsSolid : bsClear);
  canvas->Pen()->SetColor(pencolor);
  canvas->Pen()->SetStyle(umriss ? psSolid : psClear);
}
}  // namespace

void ToGrafik::Ellipse_gc(TCanvas* canvas, int x1, int y1, int x2, int y2, TColor pencolor, TColor fillcolor,
                          bool umriss, bool fill) const {
  setPenAndBrush(canvas, pencolor, fillcolor, umriss, fill);
  canvas->Ellipse(x1, y1, x2, y2);
}

void ToGrafik::Rectangle_gc(TCanvas* canvas, int x1, int y1, int x2, int y2, TColor pencolor, TColor fillcolor,
                            bool umriss, bool fill) const {
  setPenAndBrush(canvas, pencolor, fillcolor, umriss, fill);
  // FillRect covers x1 to x2 - 1 and y1 to y2 - 1, whatever the pen, so a filling without an
  // outline needs no Rectangle call.
  if (fill) canvas->FillRect(QRect(x1, y1, x2 - x1, y2 - y1));
  if (!umriss) return;
  // The outline alone: the inside is already filled, or stays.
  canvas->Brush()->SetStyle(bsClear);
  canvas->Rectangle(x1, y1, x2, y2);
  canvas->Brush()->SetStyle(fill ? bsSolid : bsClear);
}

void ToGrafik::Rectangle_gc(TCanvas* canvas, const QRect& arect, TColor pencolor, TColor fillcolor, bool umriss,
                            bool fill) const {
  // Passes left + width because QRect::right() is one less: left 10 and width 5 give 15, while
  // right() is 14.
  Rectangle_gc(canvas, arect.left(), arect.top(), arect.left() + arect.width(), arect.top() + arect.height(),
               pencolor, fillcolor, umriss, fill);
}

void ToGrafik::Polygon_gc(TCanvas* canvas, const QList<QPoint>& Points, TColor pencolor, TColor fillcolor,
                          bool umriss, bool fill) const {
  setPenAndBrush(canvas, pencolor, fillcolor, umriss, fill);
  if (fill || umriss) canvas->Polygon(Points);
}

// Only the colour is set: the line takes the pen's current style and width, including a clear
// style left by a call with umriss false.
void ToGrafik::Line_gc(TCanvas* canvas, int x1, int y1, int x2, int y2, TColor col) const {
  canvas->Pen()->SetColor(col);
  canvas->MoveTo(x1, y1);
  canvas->LineTo(x2, y2);
}

// Counterpart of SetColors_gc: read the three colours before drawing and hand them back
// afterwards. Pen and brush styles are not part of it.
void ToGrafik::GetColors_gc(TCanvas* canvas, TColor& pencolor, TColor& fillcolor, TColor& fontcolor) const {
  pencolor = canvas->Pen()->Color();
  fillcolor = canvas->Brush()->Color();
  fontcolor = canvas->Font()->Color();
}

void ToGrafik::SetColors_gc(TCanvas* canvas, TColor pencolor, TColor fillcolor, TColor fontcolor) const {
  canvas->Pen()->SetColor(pencolor);
  canvas->Brush()->SetColor(fillcolor);
  canvas->Font()->SetColor(fontcolor);
}

void ToGrafik::gallStretchDraw(TCanvas* canvas, const QRect& dest, const TBitmap& Graphic) const {
  canvas->StretchDraw(dest, Graphic);
}
