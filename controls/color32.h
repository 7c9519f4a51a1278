#pragma once
// 32-bit colours (TColor32: alpha in bits 24-31, red 16-23, green 8-15,
// blue 0-7) and the standard HSL model on them: hue, saturation and
// lightness as floats from 0 to 1. The colour helpers shade in this model.

#include <cstdint>

#include "platform/widgets/colors.h"

using TColor32 = std::uint32_t;

namespace qy {

// The opaque 32-bit colour of a TColor (resolved to RGB first), and back.
TColor32 Color32(TColor color);
TColor WinColor(TColor32 color32);

struct HSL {
  float H = 0;
  float S = 0;
  float L = 0;
};

HSL RGBtoHSL(TColor32 color32);
// An opaque colour (alpha 255).
TColor32 HSLtoRGB(const HSL& hsl);

}  // namespace qy
