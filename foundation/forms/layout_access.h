#pragma once
// What the form base, the window scaling and the message forms use of the
// layout object of the layout folder, which sits above the foundation and
// installs its implementation at start-up. Until then, and in tests of the
// lower folders, the defaults below answer: the classic layout, no themes.

class TControl;
class TFont;
class TPanel;
class TvqForm;

#include <QPoint>
#include <QString>

#include "platform/hook.h"
#include "platform/widgets/basic_types.h"
#include "platform/widgets/colors.h"

namespace qy {

class LayoutAccess {
 public:
  virtual ~LayoutAccess() = default;
  // Gives a form the suite's look (style, colours, fonts, named panels,
  // buttons). Default: leaves the form as it is and answers false.
  virtual bool FormLayout(TvqForm* f, bool mitscaleall, bool mitpanelbuttonsho4) const;
  // Applies the suite's fonts to a form and scales it. Default: the scaling
  // alone (ToWinskal::ScaleForm).
  virtual bool FormQy4(TvqForm* f, bool autosize, bool mitscaleall, bool mitscaleauto,
                       TPanel* testobject) const;
  // Restyles the buttons of f for the scaling form ff. Default: nothing.
  virtual void AnpassungButtonsQy5(TControl* f, TvqForm* ff) const;
  // The newer layout is selected.
  virtual bool layoutQy5() const { return false; }
  // A style other than the plain one is active.
  virtual bool UseThemes() const { return false; }
  // Bold when the settings ask for contrast, else not bold.
  virtual void CheckStyleKontrast(TFont* f) const;
  // The colour of a named element part (such as "Panel", "Hintergrund")
  // under the active style. Default: Color unchanged, as without a style.
  virtual TColor ColorSwitch_gc(TColor Color, const QString& Element, const QString& Elementteil) const;
  // The wheel over one of the suite's scroll boxes (its OnMouseWheel).
  // Default: the box scrolls as it would without the handler.
  virtual void ScrollBoxMouseWheel(TObject* /*sender*/, TShiftState /*Shift*/, int /*WheelDelta*/,
                                   QPoint /*MousePos*/, bool& /*Handled*/) const {}
};

}  // namespace qy
