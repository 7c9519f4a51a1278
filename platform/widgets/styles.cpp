/*
 * Supplies the default style answers, mapping each style colour and font purpose to a system
 * colour constant. These are virtual, so an installed StyleServices can replace them.
 */
#include "platform/widgets/styles.h"

namespace qy {

bool StyleServices::elementColor(TThemedDetail, TElementColor, TColor&) const { return false; }

TColor StyleServices::styleColor(TStyleColor color) const {
  switch (color) {
    case scButtonFocused: return clHighlight;
    case scButtonNormal: return clBtnFace;
    case scEdit: return clWindow;
  }
  // Reached only by a value outside the enumerators handled above.
  return clBtnFace;
}

TColor StyleServices::styleFontColor(TStyleFont font) const {
  switch (font) {
    case sfGridItemSelected: return clHighlightText;
    case sfPanelTextDisabled: return clGrayText;
    case sfGridItemFixedNormal:
    case sfPanelTextNormal: return clBtnText;
  }
  return clBtnText;
}

}  // namespace qy
