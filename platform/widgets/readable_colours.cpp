#include "platform/widgets/readable_colours.h"

#include <QFont>
#include <QFontInfo>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qy {
namespace {

// A channel's share of the luminance, linearised from its sRGB value.
double linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminanceOf(const QColor& c) { return relativeLuminance(c.red(), c.green(), c.blue()); }

// The colour of c's hue and saturation at HSL lightness l (0..255).
QColor atLightness(const QColor& c, int l) {
  const QColor hsl = c.toHsl();
  return QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), l);
}

// The lightness nearest to that of `moving` at which it reaches ratio
// against `fixed`; -1 when none does.
int nearestReadableLightness(const QColor& moving, const QColor& fixed, double ratio) {
  const double against = luminanceOf(fixed);
  const int from = moving.toHsl().lightness();
  for (int step = 0; step <= 255; ++step)
    for (const int l : {from - step, from + step})
      if (l >= 0 && l <= 255 && luminanceContrast(luminanceOf(atLightness(moving, l)), against) >= ratio) return l;
  return -1;
}

}  // namespace

double relativeLuminance(int red, int green, int blue) {
  return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

double luminanceContrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

double contrastOf(TColor a, TColor b) { return luminanceContrast(luminanceOf(toQColor(a)), luminanceOf(toQColor(b))); }

double readableRatio(const QFont& font) {
  // 18 points are 24 pixels, 14 points 18.7 pixels at 96 dots per inch.
  const int pixels = QFontInfo(font).pixelSize();
  return pixels >= 24 || (font.bold() && pixels * 3 >= 56) ? 3.0 : 4.5;
}

TColor readableInk(TColor ink, TColor background, double ratio) {
  if (contrastOf(ink, background) >= ratio) return ink;
  const QColor moving = toQColor(ink);
  if (const int l = nearestReadableLightness(moving, toQColor(background), ratio); l >= 0)
    return fromQColor(atLightness(moving, l));
  return contrastOf(clWhite, background) >= contrastOf(clBlack, background) ? clWhite : clBlack;
}

TColor readableBackground(TColor background, TColor ink, double ratio) {
  if (contrastOf(ink, background) >= ratio) return background;
  const QColor moving = toQColor(background);
  const int l = nearestReadableLightness(moving, toQColor(ink), ratio);
  return l < 0 ? background : fromQColor(atLightness(moving, l));
}

}  // namespace qy
