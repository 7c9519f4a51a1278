#pragma once
// The contrast of two colours as the accessibility guidelines measure it:
// the relative luminance of each colour, then (lighter + 0.05) / (darker +
// 0.05). Text should reach 4.5:1 against its background. The controls pick
// readable colours with it, the window tests measure saved pictures.

namespace qy {

// The relative luminance of a colour of red, green and blue channels
// 0..255: 0 for black, 1 for white.
double relativeLuminance(int red, int green, int blue);

// The contrast of two relative luminances: 1 for equal ones, 21 for black
// and white.
double luminanceContrast(double a, double b);

}  // namespace qy
