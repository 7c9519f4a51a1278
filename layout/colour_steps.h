#pragma once
// The shades the layout's decorations are made of: a colour lightened or
// darkened by a percentage, and the text colour readable on it.

#include "controls/vqgrafik.h"

namespace qy::layout {

inline TColor lighter(TColor c, float percent) { return oGrafik->GetColorProzent_gc(c, percent); }
inline TColor darker(TColor c, float percent) { return oGrafik->GetColorProzent_gc(c, -percent); }
// White or black text for a background.
inline TColor contrastColour(TColor c) { return oGrafik->GetColorSchwarzWeiss_gc(c, 0); }

}  // namespace qy::layout
