#pragma once
// Lighter and darker shades of a colour, for every folder: the settings
// derive the list selection colour with it, the controls and the layout
// their borders, hot and pressed states. Colours are the toolkit's
// 0x00BBGGRR values (TColor); a high byte of 0x01 or 0x02 marks a
// palette-relative value whose low three bytes are the colour. A system
// colour (top bit set) must be resolved to RGB by the window layer first
// (ColorToRGB); here only its low three bytes would count.

#include <cstdint>

namespace qy {

// The RGB value of color with each channel moved towards white (percent
// >= 0) or black (percent < 0) by |percent| % of its distance, limited to
// 0..255: 0 gives the colour's RGB value, 100 white, -100 black.
std::int32_t shadeColor(std::int32_t color, float percent);

}  // namespace qy
