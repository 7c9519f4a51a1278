#pragma once
// How readable a text is on its background, as the accessibility
// guidelines measure it: the relative luminance of each colour, then
// (lighter + 0.05) / (darker + 0.05). Text should reach 4.5:1 against its
// background, large text (18 points, or 14 points bold) 3:1. The controls
// pick readable colours with it, the window tests measure saved pictures.

#include "platform/widgets/colors.h"

class QFont;

namespace qy {

// The relative luminance of a colour of red, green and blue channels
// 0..255: 0 for black, 1 for white.
double relativeLuminance(int red, int green, int blue);

// The contrast of two relative luminances: 1 for equal ones, 21 for black
// and white.
double luminanceContrast(double a, double b);

// The contrast of two colours (system colours resolved).
double contrastOf(TColor a, TColor b);

// The ratio a text in the font must reach: 3 for large text, else 4.5.
double readableRatio(const QFont& font);

// ink when it reads on background at ratio; else the colour of ink's hue
// whose lightness lies nearest to ink's and reads, or black or white,
// whichever reads better, when no lightness of that hue reaches the ratio.
TColor readableInk(TColor ink, TColor background, double ratio = 4.5);

// background when ink reads on it at ratio; else the shade of background
// whose lightness lies nearest to background's and on which ink reads.
TColor readableBackground(TColor background, TColor ink, double ratio = 4.5);

}  // namespace qy
