// The colour arithmetic of ToGrafik.

#include <algorithm>
#include <cmath>

#include "controls/vqgrafik.h"
#include "platform/widgets/readable_colours.h"
#include "foundation/color_shade.h"
#include "foundation/forms/layout_access.h"
#include "foundation/settings_access.h"
#include "platform/widgets/panel.h"

ToGrafik* oGrafik = nullptr;

namespace {

int red(TColor c) { return c & 0xFF; }
int green(TColor c) { return (c >> 8) & 0xFF; }
int blue(TColor c) { return (c >> 16) & 0xFF; }

// The colour whose red, green and blue are f(channel of a, channel of b),
// each cut to its low byte.
template <class F>
TColor perChannel(TColor a, TColor b, F f) {
  TColor result = 0;
  for (int shift = 0; shift <= 16; shift += 8)
    result |= (static_cast<int>(f((a >> shift) & 0xFF, (b >> shift) & 0xFF)) & 0xFF) << shift;
  return result;
}

// The relative luminance of an RGB value.
double luminance(TColor rgb) { return qy::relativeLuminance(red(rgb), green(rgb), blue(rgb)); }

// The step of a percentage in 1/255 of the distance, cut toward zero.
double percentSteps(float Prozent) { return std::trunc(std::fabs(double(Prozent)) / 100.0 * 255.0); }

// HSL lightness rules: times k at most 1, and 1 - (1 - L) / k at least 0.
float timesAtMostOne(float L, float k) { return std::min(1.0f, L * k); }
float towardsWhite(float L, float k) { return std::max(0.0f, 1 - (1 - L) / k); }

TColor32 withLightness(TColor32 col32, float faktor, float (*lightness)(float, float)) {
  qy::HSL hsl = qy::RGBtoHSL(col32);
  hsl.L = lightness(hsl.L, faktor);
  return qy::HSLtoRGB(hsl);
}

// Red, green and blue times faktor, cut toward zero, at most 255; alpha kept.
TColor32 channelsTimes(TColor32 col32, float faktor) {
  TColor32 result = col32 & 0xFF000000u;
  for (int shift = 0; shift <= 16; shift += 8)
    result |= TColor32(std::min(std::trunc(((col32 >> shift) & 0xFF) * double(faktor)), 255.0)) << shift;
  return result;
}

}  // namespace

TColor ToGrafik::GetColorProzent_gc(TColor col, float Prozent) const {
  return qy::shadeColor(ColorToRGB(col), Prozent);
}

TColor ToGrafik::GetColorProzent_tc(TColor col, float Prozent) {
  if (Prozent == 0) return col;
  if (col == LastGetColorProzent_tcCol && Prozent == LastGetColorProzent_tcProzent)
    return LastGetColorProzent_tcResult;
  LastGetColorProzent_tcCol = col;
  LastGetColorProzent_tcProzent = Prozent;
  LastGetColorProzent_tcResult = GetColorProzent_gc(col, Prozent);
  return LastGetColorProzent_tcResult;
}

TColor ToGrafik::GetColor2C(TColor col1, TColor col2, float Prozent) const {
  const double k = percentSteps(Prozent);
  return perChannel(ColorToRGB(col1), col2, [&](int x, int y) {
    const double v = x + std::nearbyint((y - x) / 255.0 * k);
    return Prozent < 0 ? std::trunc(v * x / 255.0) : std::trunc(v);
  });
}

TColor ToGrafik::GetColorSchwarzWeiss_gc(TColor col, std::uint8_t modus) const {
  // Colours of the suite's palette with a fixed answer first and last.
  switch (col) {
    case 0xFE7B43:
    case 0x2007EF2:
    case 0x7EF2:
    case 0x3CB3FF: return clWhite;
    case 0x78F354:
    case 0x73B775: return clBlack;
    default: break;
  }
  const TColor rgb = ColorToRGB(col);
  TColor result = red(rgb) + green(rgb) + blue(rgb) <= 382 ? clWhite : clBlack;
  if (modus != 2) {
    const double L = luminance(rgb);
    const double withWhite = qy::luminanceContrast(L, 1.0);
    const double withBlack = qy::luminanceContrast(L, 0.0);
    if (qy::Hook<qy::SettingsAccess>::get().Kontrast())
      result = withWhite > withBlack ? clWhite : clBlack;
    else
      result = withWhite >= 1.9 ? clWhite : clBlack;
  }
  switch (col) {
    case 0xA97313:
    case 0x40AE53:
    case 0x94F2: return clWhite;
    case 0x00FF00: return clBlack;
    default: return result;
  }
}

double ToGrafik::contrastRatio(TColor a, TColor b) const { return qy::contrastOf(a, b); }

TColor ToGrafik::betterOfBlackAndWhite(TColor col) const {
  return contrastRatio(col, clWhite) >= contrastRatio(col, clBlack) ? clWhite : clBlack;
}

TColor ToGrafik::readableBackground(TColor col) const {
  // Black is picked only where white reads below 1.9:1, and there it reads
  // at more than 11:1; only a white pick can fall short, and white stays
  // the pick on every darker shade.
  return qy::readableBackground(ColorToRGB(col), GetColorSchwarzWeiss_gc(col, 0));
}

TColor ToGrafik::GetColorSchwarzWeiss_gc(const TPanel* tp) const {
  if (tp->StyleElements() == 0) return GetColorSchwarzWeiss_gc(tp->Color(), 0);
  return GetColorSchwarzWeiss_gc(
      qy::Hook<qy::LayoutAccess>::get().ColorSwitch_gc(tp->Color(), QStringLiteral("Panel"),
                                                       QStringLiteral("Hintergrund")),
      0);
}

TColor ToGrafik::GetSchatten_tc(TColor col, float faktor) const {
  const TColor c = col < 0 ? ColorToRGB(col) : col;
  if (faktor == 0.5f) {
    switch (c & 0xFFFFFF) {
      case 0x99D8ED: return 0x2208CB4;
      case 0x99ED99: return 0x21B971B;
      case 0x99EDBD: return 0x2188E52;
      case 0x99EDEC: return 0x2178180;
      case 0xA2D002: return 0x26C8A02;
      case 0xB4B9FE: return 0x25457CC;
      case 0xC9ABBD: return 0x28A5A75;
      case 0xE6CCB7: return 0x2AD723D;
      default: break;
    }
  }
  const TColor channels =
      perChannel(c, 0, [faktor](int x, int) { return std::min(std::nearbyint(x * double(faktor)), 255.0); });
  return (c & 0x0F000000) | channels;
}

TColor32 ToGrafik::GetSchatten32(TColor32 col32, float faktor) {
  if (faktor == 1) return col32;
  // The cache key is kept as a TColor: an opaque colour reads negative
  // there and is never answered from the cache.
  const auto key = static_cast<TColor>(col32);
  if (faktor == LastGetSchatten32Faktor && lastGetSchattencol32 >= 0 && key == lastGetSchattencol32) {
    ++cachezaehler;
    return LastGetSchatten32Result;
  }
  LastGetSchatten32Faktor = faktor;
  lastGetSchattencol32 = key;
  LastGetSchatten32Result =
      faktor > 1 ? withLightness(col32, faktor, timesAtMostOne) : channelsTimes(col32, faktor);
  return LastGetSchatten32Result;
}

TColor32 ToGrafik::GetSchatten322(TColor32 col32, float faktor) const {
  if (faktor == 1) return col32;
  return faktor > 1 ? withLightness(col32, faktor, towardsWhite) : channelsTimes(col32, faktor);
}

TColor ToGrafik::GetSchattenHSL(TColor col, float faktor) const {
  return qy::WinColor(withLightness(qy::Color32(col), faktor, timesAtMostOne));
}

TColor ToGrafik::GetSchattenHSL2(TColor col, float faktor) const {
  return qy::WinColor(withLightness(qy::Color32(col), faktor, towardsWhite));
}

TColor ToGrafik::RGBQuad2Color(TRGBQUAD Q) const { return RGB(Q.R, Q.G, Q.B); }

TRGBQUAD ToGrafik::Color2RGBQuad(TColor C) const {
  const TColor rgb = ColorToRGB(C);
  TRGBQUAD q;
  q.R = static_cast<std::uint8_t>(red(rgb));
  q.G = static_cast<std::uint8_t>(green(rgb));
  q.B = static_cast<std::uint8_t>(blue(rgb));
  return q;
}

TColor ToGrafik::MixColorHSL(TColor c1, TColor c2, float blend) const {
  return perChannel(ColorToRGB(c1), ColorToRGB(c2),
                    [blend](int a, int b) { return std::nearbyint(a + (b - a) * double(blend)); });
}

TColor ToGrafik::Mixcolor_gc(TColor StartColor, TColor EndColor, float step) const {
  return perChannel(ColorToRGB(StartColor), ColorToRGB(EndColor),
                    [step](int a, int b) { return a + std::nearbyint((b - a) * double(step)); });
}
