/*
 * Converts between TColor, which keeps red in its lowest byte, and TColor32, which keeps it in
 * bits 16-23, and between TColor32 and HSL. HSLtoRGB derives two limits from S and L and asks
 * channelOfHue for each channel.
 */
#include "controls/color32.h"

#include <algorithm>
#include <cmath>

namespace qy {
namespace {

constexpr float kOneThird = 1.0f / 3.0f;

// The hue is wrapped into 0 to 1 first, so HSLtoRGB may pass a hue shifted by a third. Pure red (H
// 0, S 1, L 0.5) gives m2 = 1 and m1 = 0; its red channel, asked at 1/3, yields 255.
int channelOfHue(float m1, float m2, float hue) {
  hue -= std::floor(hue);
  double v;
  if (6 * hue < 1)
    v = m1 + (m2 - m1) * hue * 6;
  else if (2 * hue < 1)
    v = m2;
  else if (3 * hue < 2)
    v = m1 + (m2 - m1) * (2 * kOneThird - hue) * 6;
  else
    v = m1;
  return static_cast<int>(std::nearbyint(255 * v));
}

TColor32 opaque(int r, int g, int b) {
  return 0xFF000000u | (TColor32(r & 0xFF) << 16) | (TColor32(g & 0xFF) << 8) | TColor32(b & 0xFF);
}

}  // namespace

TColor32 Color32(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return opaque(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

TColor WinColor(TColor32 color32) {
  return RGB((color32 >> 16) & 0xFF, (color32 >> 8) & 0xFF, color32 & 0xFF);
}

HSL RGBtoHSL(TColor32 color32) {
  const float r = ((color32 >> 16) & 0xFF) / 255.0f;
  const float g = ((color32 >> 8) & 0xFF) / 255.0f;
  const float b = (color32 & 0xFF) / 255.0f;
  const float cmax = std::max({r, g, b});
  const float cmin = std::min({r, g, b});
  HSL hsl;
  hsl.L = (cmax + cmin) * 0.5f;
  // Greys keep H and S at 0; going on would divide by zero.
  if (cmax == cmin) return hsl;
  const float d = cmax - cmin;
  hsl.S = hsl.L < 0.5f ? d / (cmax + cmin) : d / (2 - cmax - cmin);
  float h;
  if (r == cmax)
    h = (g - b) / d;
  else if (g == cmax)
    h = 2 + (b - r) / d;
  else
    h = 4 + (r - g) / d;
  h /= 6;
  // Magenta gives -1 / 6 here, which becomes 0.833.
  if (h < 0) h += 1;
  hsl.H = h;
  return hsl;
}

TColor32 HSLtoRGB(const HSL& hsl) {
  if (hsl.S == 0) {
    const int grey = static_cast<int>(std::nearbyint(255 * hsl.L));
    return opaque(grey, grey, grey);
  }
  const float m2 = hsl.L <= 0.5f ? hsl.L * (1 + hsl.S) : hsl.L + hsl.S - hsl.L * hsl.S;
  const float m1 = 2 * hsl.L - m2;
  return opaque(channelOfHue(m1, m2, hsl.H + kOneThird), channelOfHue(m1, m2, hsl.H),
                channelOfHue(m1, m2, hsl.H - kOneThird));
}

}  // namespace qy
