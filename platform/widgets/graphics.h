#pragma once
// Fonts, pens, brushes and the canvas. A TFont, TPen or TBrush belongs to a
// control or a canvas and tells its owner through OnChange when a property
// changes. A TCanvas measures text at any time; it draws while its control
// paints (TControl::Paint, OnPaint) and at any time on a bitmap (bitmap.h).

#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/widgets/colors.h"
#include "platform/widgets/basic_types.h"

class QPainter;
class QPaintDevice;
class TBitmap;

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

// A font: name, size in points or height in pixels, style and colour. The
// height is what is kept: negative values are the character height in
// pixels; Size converts through PixelsPerInch.
class TFont : public TObject {
 public:
  TFont();

  QString Name() const { return name_; }
  void SetName(const QString& name);
  int Size() const;
  void SetSize(int points);
  int Height() const { return height_; }
  void SetHeight(int height);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  int PixelsPerInch() const { return pixelsPerInch_; }
  void SetPixelsPerInch(int ppi) { pixelsPerInch_ = ppi; }
  // Takes name, height, style, colour and pixels per inch of another font.
  void Assign(const TFont& other);

  // The Qt font with the same face, pixel size and style (made once per
  // change).
  const QFont& qfont() const;

  // Called after every change.
  std::function<void()> OnChange;

 private:
  void changed();

  QString name_;
  mutable std::optional<QFont> qfont_;
  int height_ = -12;
  TFontStyles style_ = 0;
  TColor color_ = clWindowText;
  int pixelsPerInch_ = 96;
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };

class TPen : public TObject {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  int Width() const { return width_; }
  void SetWidth(int width);
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle style);
  std::function<void()> OnChange;

 private:
  void changed();
  TColor color_ = clBlack;
  int width_ = 1;
  TPenStyle style_ = psSolid;
};

enum TBrushStyle { bsSolid, bsClear };

class TBrush : public TObject {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle style);
  std::function<void()> OnChange;

 private:
  void changed();
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
};

// Text formats of TCanvas::TextRect: combine with "|". Left and top are the
// default.
enum TTextFormatFlag : unsigned {
  tfCenter = 1,          // centred horizontally
  tfRight = 2,
  tfVerticalCenter = 4,  // centred vertically (one line)
  tfBottom = 8,
  tfSingleLine = 16,     // line breaks are not followed
  tfWordBreak = 32,      // lines break at blanks to fit the width
  tfNoPrefix = 64,       // "&" is shown, not taken as accelerator mark
  tfEndEllipsis = 128,   // a line too long ends in "..."
  tfCalcRect = 256,      // measure only: the rectangle becomes the text's
};
using TTextFormat = unsigned;

enum TGradientDirection { gdVertical, gdHorizontal };

// Drawing surface of a control or bitmap. Coordinates are client pixels;
// rectangles exclude their right and bottom edge, and a line excludes its
// end point. Shapes are outlined with the pen and filled with the brush
// (none with psClear / bsClear); text is written in the font's colour on
// the brush (a clear brush leaves the background).
class TCanvas : public TObject {
 public:
  // device: what text is measured for (the control's widget, the bitmap's
  // picture), or nullptr for the screen.
  explicit TCanvas(QPaintDevice* device = nullptr);
  ~TCanvas() override;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TFont* Font() { return &font_; }
  TPen* Pen() { return &pen_; }
  TBrush* Brush() { return &brush_; }

  int TextWidth(const QString& text) const;
  int TextHeight(const QString& text) const;
  QSize TextExtent(const QString& text) const { return QSize(TextWidth(text), TextHeight(text)); }

  // Drawing; does nothing while the canvas has nothing to draw on.
  void FillRect(const QRect& rect);
  // A one-pixel frame in the brush colour.
  void FrameRect(const QRect& rect);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const QRect& r) { Rectangle(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }
  // Corners rounded with an ellipse of w x h.
  void RoundRect(int x1, int y1, int x2, int y2, int w, int h);
  void Ellipse(int x1, int y1, int x2, int y2);
  void MoveTo(int x, int y) { penPos_ = QPoint(x, y); }
  void LineTo(int x, int y);
  QPoint PenPos() const { return penPos_; }
  void Polygon(const QList<QPoint>& points);
  void Polyline(const QList<QPoint>& points);
  void TextOut(int x, int y, const QString& text);
  // Text in a rectangle, laid out by format; with tfCalcRect nothing is
  // drawn and rect becomes the rectangle the text needs: the width of its
  // one line, or, broken into lines with tfWordBreak, the width it had
  // (or that of a wider word).
  void TextRect(QRect& rect, const QString& text, TTextFormat format);
  // Text at x, y clipped to rect, which is filled with the brush first.
  void TextRect(const QRect& rect, int x, int y, const QString& text);
  void Draw(int x, int y, const TBitmap& bitmap);
  // The part source of the bitmap, its top left corner at x, y.
  void Draw(int x, int y, const TBitmap& bitmap, const QRect& source);
  void StretchDraw(const QRect& rect, const TBitmap& bitmap);
  // From one colour to the other, top to bottom or left to right.
  void FillGradient(const QRect& rect, TColor from, TColor to, TGradientDirection direction);
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);

  // What the canvas draws on: a painter while its control paints, or the
  // picture of a bitmap (opened on first use). painter() is nullptr when
  // there is none; drawing beyond the primitives above goes through it.
  void beginPaint(QPainter* painter) { painter_ = painter; }
  void endPaint() { painter_ = nullptr; }
  // Lends the canvas a painter for the length of one paint. The painter it
  // had before comes back at the end, also when a handler throws or a paint
  // of the same control runs inside this one: the canvas never keeps a
  // painter whose paint is over.
  class Painting {
   public:
    Painting(TCanvas* canvas, QPainter* painter) : canvas_(canvas), outer_(canvas->painter_) {
      canvas->painter_ = painter;
    }
    ~Painting() { canvas_->painter_ = outer_; }
    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;

   private:
    TCanvas* canvas_;
    QPainter* outer_;
  };
  void setSurface(QPaintDevice* surface);
  QPainter* painter();
  // Ends drawing on the surface (a bitmap reads or changes its picture).
  void closeSurface();

 private:
  // Draws a figure with the pen and brush, smoothed.
  void drawFigure(const std::function<void(QPainter*)>& draw);

  QPaintDevice* device_;
  QPaintDevice* surface_ = nullptr;
  QPainter* painter_ = nullptr;
  std::unique_ptr<QPainter> own_;
  TFont font_;
  TPen pen_;
  TBrush brush_;
  QPoint penPos_;
};

namespace qy {
// A one-pixel edge around rect: raised (lit top and left, shaded bottom and
// right in the button colours) or sunken (the other way round).
void drawEdge(TCanvas* canvas, const QRect& rect, bool sunken);
}  // namespace qy
