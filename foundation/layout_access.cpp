/*
 * Supplies the default layout behaviour and the switch to another one: layoutAccess() returns the
 * installed object, or kDefaults while none is set.
 */
#include "foundation/layout_access.h"

#include "foundation/forms/winskal.h"
#include "foundation/settings_access.h"
#include "platform/widgets/graphics.h"

namespace qy {
namespace {
const LayoutAccess kDefaults;
const LayoutAccess* installed = nullptr;
}  // namespace

bool LayoutAccess::FormLayout(TvqForm*, bool, bool) const { return false; }

bool LayoutAccess::FormQy4(TvqForm* f, bool, bool, bool mitscaleauto, TPanel* testobject) const {
  return oWinskal && oWinskal->ScaleForm(f, mitscaleauto, testobject);
}

void LayoutAccess::AnpassungButtonsQy5(TControl*, TvqForm*) const {}

// Touches only the bold bit, so italic or underline survive.
void LayoutAccess::CheckStyleKontrast(TFont* f) const {
  if (settingsAccess().Kontrast())
    f->SetStyle(f->Style() | fsBold);
  else
    f->SetStyle(f->Style() & ~fsBold);
}

const LayoutAccess& layoutAccess() { return installed ? *installed : kDefaults; }

// Only the pointer is kept, so the object must outlive its use; nullptr brings back the defaults.
void installLayoutAccess(const LayoutAccess* access) { installed = access; }

}  // namespace qy
