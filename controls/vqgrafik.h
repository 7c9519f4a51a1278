#pragma once
// ToGrafik (oGrafik): the colour arithmetic and drawing helpers every
// painted control and the layout object draw with.
//
// Colours are TColor values (0x00BBGGRR). A system colour (negative) is
// resolved to RGB with ColorToRGB before its channels are read, unless an
// operation says otherwise. Round is round half to even, Trunc cuts toward
// zero. Rectangles are the layer's: a QRect's Right is left + width.
//
// Most used: GetColorSchwarzWeiss_gc (white or black text for a
// background) and GetColorProzent_gc (lighter and darker variants).

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>

#include "controls/color32.h"
#include "controls/gradient_types.h"
#include "platform/widgets/colors.h"

class TBitmap;
class TCanvas;
class TPanel;

// A pixel as blue, green, red and a spare byte.
struct TRGBQUAD {
  std::uint8_t B = 0;
  std::uint8_t G = 0;
  std::uint8_t R = 0;
  std::uint8_t A = 0;
};
static_assert(sizeof(TRGBQUAD) == 4);

class ToGrafik {
 public:
  // ---- Colour arithmetic

  // Each channel moved towards white (Prozent >= 0) or black by |Prozent| %
  // of its distance, limited to 0..255; 0 gives the colour's RGB value.
  TColor GetColorProzent_gc(TColor col, float Prozent) const;
  // The same with a one-entry cache; 0 returns col itself, unresolved.
  TColor GetColorProzent_tc(TColor col, float Prozent);
  // col1 moved towards col2 (taken as it comes) by |Prozent| %; a negative
  // Prozent also darkens by col1's own channel.
  TColor GetColor2C(TColor col1, TColor col2, float Prozent) const;
  // White ($FFFFFF) or black (0) text for the background col: by the
  // contrast with white (modus other than 2; with the layout's contrast
  // option by the better contrast) or by the plain channel sum (modus 2).
  // A few colours of the suite's palette have a fixed answer.
  TColor GetColorSchwarzWeiss_gc(TColor col, std::uint8_t modus) const;
  // The same (modus 0) for a panel's background: its Color, or what the
  // layout object's style lookup makes of it while the panel lets a style
  // paint it.
  TColor GetColorSchwarzWeiss_gc(const TPanel* tp) const;
  // The guidelines' contrast of two colours: (lighter + 0.05) / (darker +
  // 0.05) of their relative luminance, 1 for equal colours, 21 for black
  // on white.
  double contrastRatio(TColor a, TColor b) const;
  // Black or white, whichever reads better on col.
  TColor betterOfBlackAndWhite(TColor col) const;
  // col, or when the text colour that GetColorSchwarzWeiss_gc picks for
  // it reads at less than 4.5:1 (white from 1.9:1 on), the shade of col
  // nearest to it in HSL lightness on which that text reads: a background
  // for text in the readable colour.
  TColor readableBackground(TColor col) const;
  // Each channel times faktor (at most 255); eight colours of the suite
  // have fixed half shades.
  TColor GetSchatten_tc(TColor col, float faktor) const;
  // Above 1 lighter in HSL (lightness at most 1), below 1 each channel
  // times faktor; a one-entry cache.
  TColor32 GetSchatten32(TColor32 col32, float faktor);
  // The same without the cache; above 1 the lightness becomes
  // 1 - (1 - L) / faktor.
  TColor32 GetSchatten322(TColor32 col32, float faktor) const;
  // HSL lightness times faktor, at most 1.
  TColor GetSchattenHSL(TColor col, float faktor) const;
  // HSL lightness 1 - (1 - L) / faktor, at least 0.
  TColor GetSchattenHSL2(TColor col, float faktor) const;
  TColor RGBQuad2Color(TRGBQUAD Q) const;
  TRGBQUAD Color2RGBQuad(TColor C) const;
  // Per channel Round(a + (b - a) * blend), and a + Round((b - a) * step).
  TColor MixColorHSL(TColor c1, TColor c2, float blend) const;
  TColor Mixcolor_gc(TColor StartColor, TColor EndColor, float step) const;
  // Colours are opaque here: both return c.
  TColor Color2AlphaColor(TColor c) const { return c; }
  TColor AlphaColor2Color(TColor c) const { return c; }

  // ---- Pictures

  // Stretches (0, 0, oldwidth, oldheight) of Src smoothly onto
  // (0, 0, newwidth, newheight) of Dest.
  void ScaleImage(const TBitmap& Src, TCanvas* Dest, int oldwidth, int oldheight, int newwidth,
                  int newheight) const;
  // A two-colour gradient over (x1, y1) .. (x2, y2), both corners inside.
  // Pen, brush and font colour and the pen style are kept.
  void ZeichneVerlauf(TCanvas* canvas, TColor FStartColor, TColor FEndcolor, int x1, int y1, int x2,
                      int y2, TGradStyle FStyle, TGradDirection FDirection, TStepWidth Fstepwidth) const;
  // A triangular blur of radius (clamped to 1..99) in place; the bitmap
  // loses its alpha.
  void BmpGBlur(TBitmap* Bmp, float radius) const;
  // aColor laid over aRect with the opacity aIntensity (0..255); the area
  // is one pixel wider and higher than aRect, as Right - Left + 1.
  void RectTransparent(TCanvas* aCanvas, const QRect& aRect, TColor aColor, std::uint8_t aIntensity) const;
  // A rectangle with smoothed round corners of radius rundung in the
  // canvas's pen and brush at (l, t), w x h. ugcolor fills the corners
  // outside the round (below 1: what the canvas shows there; $123456: the
  // canvas shows through and the inside is not filled). linksglatt /
  // rechtsglatt keep the left / right corners square; linksunsichtbar /
  // rechtsunsichtbar also put that border outside.
  void vqRoundrect(TCanvas* canvas, int l, int t, int w, int h, int rundung, TColor ugcolor, bool linksglatt,
                   bool rechtsglatt, bool linksunsichtbar, bool rechtsunsichtbar) const;

  // ---- Canvas in one call

  void TextOut_gc(TCanvas* canvas, int x, int y, const QString& s, TColor acolor) const;
  void TextRect_gc(TCanvas* canvas, const QRect& ARect, int x, int y, const QString& s, TColor acolor) const;
  void gallSetPenWidth(TCanvas* canvas, int x) const;
  void gallSetFontName(TCanvas* canvas, const QString& s) const;
  // Brush solid in fillcolor with fill, else clear; pen solid in pencolor
  // with umriss, else clear.
  void Ellipse_gc(TCanvas* canvas, int x1, int y1, int x2, int y2, TColor pencolor, TColor fillcolor,
                  bool umriss, bool fill) const;
  void Rectangle_gc(TCanvas* canvas, int x1, int y1, int x2, int y2, TColor pencolor, TColor fillcolor,
                    bool umriss, bool fill) const;
  void Rectangle_gc(TCanvas* canvas, const QRect& arect, TColor pencolor, TColor fillcolor, bool umriss,
                    bool fill) const;
  void Polygon_gc(TCanvas* canvas, const QList<QPoint>& Points, TColor pencolor, TColor fillcolor,
                  bool umriss, bool fill) const;
  void Line_gc(TCanvas* canvas, int x1, int y1, int x2, int y2, TColor col) const;
  void GetColors_gc(TCanvas* canvas, TColor& pencolor, TColor& fillcolor, TColor& fontcolor) const;
  void SetColors_gc(TCanvas* canvas, TColor pencolor, TColor fillcolor, TColor fontcolor) const;
  void gallStretchDraw(TCanvas* canvas, const QRect& dest, const TBitmap& Graphic) const;

  // Beside the shading cache; not used in this program.
  int Schattenzaehler = 0;

 private:
  float LastGetSchatten32Faktor = 0;
  TColor lastGetSchattencol32 = 0;  // negative: nothing cached
  TColor32 LastGetSchatten32Result = 0;
  TColor LastGetColorProzent_tcCol = 0;
  TColor LastGetColorProzent_tcResult = 0;
  float LastGetColorProzent_tcProzent = 0;
  int cachezaehler = 0;  // GetSchatten32 calls answered from the cache
};

// Created by the controls layer; nullptr outside it.
extern ToGrafik* oGrafik;
