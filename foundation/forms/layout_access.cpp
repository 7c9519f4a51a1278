/*
 * Supplies the plain answers to layout questions: scaling is passed on to oWinskal, contrast sets
 * or clears bold, and the rest leaves forms and colours unchanged.
 */
#include "foundation/forms/layout_access.h"

#include "foundation/forms/winskal.h"
#include "foundation/settings_access.h"
#include "platform/widgets/graphics.h"

namespace qy {
bool LayoutAccess::FormLayout(TvqForm*, bool, bool) const { return false; }

bool LayoutAccess::FormQy4(TvqForm* f, bool, bool, bool mitscaleauto, TPanel* testobject) const {
  // Without a scaler this answers false and leaves f untouched.
  return oWinskal && oWinskal->ScaleForm(f, mitscaleauto, testobject);
}

void LayoutAccess::AnpassungButtonsQy5(TControl*, TvqForm*) const {}

void LayoutAccess::CheckStyleKontrast(TFont* f) const {
  // Only the bold bit changes, so italics and other styles survive.
  if (Hook<SettingsAccess>::get().Kontrast())
    f->SetStyle(f->Style() | fsBold);
  else
    f->SetStyle(f->Style() & ~fsBold);
}

TColor LayoutAccess::ColorSwitch_gc(TColor Color, const QString&, const QString&) const { return Color; }

}  // namespace qy
