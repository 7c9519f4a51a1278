#pragma once
// Styles: the toolkit the windows were written for can paint every control
// in a named style, whose colours then replace the program's own. There is
// no style engine here: the plain system look "Windows" is the active style
// in every run and the program never activates another. The style state is
// nevertheless asked for, as the toolkit's style manager and style services
// are, so that the program keeps its decisions for a style; a test installs
// its own StyleServices (qy::Hook) to simulate one.
//
// Controls carry StyleName and StyleElements as plain stored properties
// (control.h); nothing paints by them.

#include <QString>

#include "platform/hook.h"
#include "platform/widgets/colors.h"

// The parts of a control a style may paint: combine with "|".
enum TStyleElement : unsigned { seFont = 1, seClient = 2, seBorder = 4 };
using TStyleElements = unsigned;
constexpr TStyleElements kAllStyleElements = seFont | seClient | seBorder;

// The style's colours by purpose (those the program asks for).
enum TStyleColor { scButtonFocused, scButtonNormal, scEdit };
// The style's font colours by purpose.
enum TStyleFont {
  sfGridItemSelected,
  sfGridItemFixedNormal,
  sfPanelTextNormal,
  sfPanelTextDisabled,
};
// The painted details whose colours the program asks for.
enum TThemedDetail {
  tgCellNormal,
  tgCellSelected,
  tgGridRoot,
  tgFixedCellNormal,
  teEditTextDisabled,
  tmMenuItemNormal,
  tmMenuItemSelected,
  tmMenuBarItemDisabled,
  tpPanelBackground,
};
enum TElementColor { ecFillColor, ecTextColor };

namespace qy {

// The active style and its colours. The defaults are the plain system look:
// "Windows" is active and is the system style, no element reports a colour
// of its own, and style and font colours are the system's.
class StyleServices {
 public:
  virtual ~StyleServices() = default;
  // The name of the active style.
  virtual QString activeStyleName() const { return QStringLiteral("Windows"); }
  // Whether the system style is the default one for controls.
  virtual bool isSystemStyleDefault() const { return true; }
  // The colour of kind for the detail into color; false (color untouched)
  // when the style has none.
  virtual bool elementColor(TThemedDetail detail, TElementColor kind, TColor& color) const;
  virtual TColor styleColor(TStyleColor color) const;
  virtual TColor styleFontColor(TStyleFont font) const;
  // What the style makes of a system colour.
  virtual TColor systemColor(TColor color) const { return color; }
};

// The style state of the program (the installed one, else the defaults).
inline const StyleServices& styleServices() { return Hook<StyleServices>::get(); }

}  // namespace qy
