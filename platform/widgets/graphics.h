#pragma once
// Fonts, pens, brushes and the canvas. A TFont, TPen or TBrush belongs to a
// control or a canvas and tells its owner through OnChange when a property
// changes. A TCanvas measures text at any time and draws while its control
// paints (see TControl::Paint).

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

#include "platform/widgets/colors.h"
#include "platform/widgets/basic_types.h"

class QPainter;
class QPaintDevice;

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
  // Takes name, height, style and colour of another font.
  void Assign(const TFont& other);

  // The Qt font with the same face, pixel size and style.
  QFont qfont() const;

  // Called after every change.
  std::function<void()> OnChange;

 private:
  void changed();

  QString name_;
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

// Drawing surface of a control. Coordinates are the control's client
// pixels; rectangles exclude their right and bottom edge, and a line
// excludes its end point.
class TCanvas : public TObject {
 public:
  // device: what text is measured for (the control's widget), or nullptr
  // for the screen.
  explicit TCanvas(QPaintDevice* device = nullptr);
  ~TCanvas() override;

  TFont* Font() { return &font_; }
  TPen* Pen() { return &pen_; }
  TBrush* Brush() { return &brush_; }

  int TextWidth(const QString& text) const;
  int TextHeight(const QString& text) const;

  // Drawing; does nothing outside painting.
  void FillRect(const QRect& rect);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);
  void MoveTo(int x, int y) { penPos_ = QPoint(x, y); }
  void LineTo(int x, int y);
  void TextOut(int x, int y, const QString& text);

  // Painting is bracketed by these two (the controls do it).
  void beginPaint(QPainter* painter) { painter_ = painter; }
  void endPaint() { painter_ = nullptr; }
  QPainter* painter() const { return painter_; }

 private:
  QPaintDevice* device_;
  QPainter* painter_ = nullptr;
  TFont font_;
  TPen pen_;
  TBrush brush_;
  QPoint penPos_;
};
