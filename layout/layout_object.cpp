// The layout object itself: the global, the layout generation, style
// effects switched off and the pixels per inch of a form's children.

#include "layout/vqlayout.h"
#include "platform/widgets/button.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/form.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_box.h"
#include "settings/setups.h"

ToLayout* oLayout = nullptr;

namespace {

// The font takes the pixels per inch P and keeps its pixel height (or takes
// size and height of another font when they are given).
void rescaleFont(TFont* font, int P, int size = 0, int height = 0) {
  if (font->PixelsPerInch() == P) return;
  const int pixelHeight = font->Height();
  font->SetPixelsPerInch(P);
  if (size > 0) font->SetSize(size);
  font->SetHeight(height < 0 ? height : pixelHeight);
}

// The font is copied from the parent again; a control with a font of its
// own rescales it to P.
void reinheritFont(TControl* control, int P) {
  if (control->ParentFont()) {
    control->SetParentFont(false);
    control->SetParentFont(true);
  } else {
    rescaleFont(control->Font(), P);
  }
}

// The controls whose font is re-inherited when its pixels per inch differ
// from theirs.
bool reinheritsFont(const TControl* c) {
  return dynamic_cast<const TTabSheet*>(c) || dynamic_cast<const TPageControl*>(c) ||
         dynamic_cast<const TButton*>(c) || dynamic_cast<const TEdit*>(c) || dynamic_cast<const TComboBox*>(c) ||
         dynamic_cast<const TListBox*>(c) || dynamic_cast<const TPanel*>(c) || dynamic_cast<const TScrollBox*>(c);
}

// Brings the font of C, a child of w, to the pixels per inch of C (a
// label: of w).
void bringFontInLine(TControl* C, const TWinControl* w) {
  if (auto* label = dynamic_cast<TLabel*>(C)) {
    const int P = w->PixelsPerInch();
    if (label->Font()->PixelsPerInch() == P) return;
    // Re-inherited, and rescaled when the parent's font differs as well.
    if (label->ParentFont()) reinheritFont(label, P);
    rescaleFont(label->Font(), P);
    return;
  }
  auto* windowed = dynamic_cast<TWinControl*>(C);
  if (!windowed) return;
  const int P = windowed->PixelsPerInch();
  if (C->Font()->PixelsPerInch() == P) return;
  if (auto* grid = dynamic_cast<TStringGrid*>(C)) {
    reinheritFont(grid, P);
    TFont* canvasFont = grid->Canvas()->Font();
    if (canvasFont->PixelsPerInch() != grid->Font()->PixelsPerInch())
      rescaleFont(canvasFont, P, grid->Font()->Size(), grid->Font()->Height());
  } else if (reinheritsFont(C)) {
    reinheritFont(C, P);
  }
}

}  // namespace

bool ToLayoutBasis::layoutQy5() const { return oSetups->getLayout()->Layoutqy5_intern != 0; }

void ToLayoutBasis::styleweg(TComponent* t) const {
  if (auto* panel = dynamic_cast<TPanel*>(t)) panel->SetParentBackground(false);
  if (auto* menu = dynamic_cast<TPopupMenu*>(t)) menu->SetAutoHotkeys(maManual);
  for (int i = 0; i < t->ComponentCount(); ++i) styleweg(t->Components(i));
  if (auto* form = dynamic_cast<TForm*>(t)) {
    AnpassungPixelsPerInch(form);
    KorrekturSpeedButtons(form);
  }
}

void ToLayoutBasis::AnpassungPixelsPerInch(TWinControl* w) const {
  for (TControl* C : w->controls()) {
    auto* windowed = dynamic_cast<TWinControl*>(C);
    if (windowed && windowed->PixelsPerInch() != w->PixelsPerInch()) windowed->ScaleForPPI(w->PixelsPerInch());
    bringFontInLine(C, w);
    if (windowed) AnpassungPixelsPerInch(windowed);
  }
}

void ToLayoutBasis::KorrekturSpeedButtons(TWinControl* w) const {
  // A speed button has no glass-paint state here, so nothing is repaired;
  // the walk still reaches the controls nested in panels.
  for (TControl* child : w->controls())
    if (auto* nested = dynamic_cast<TWinControl*>(child)) KorrekturSpeedButtons(nested);
}
