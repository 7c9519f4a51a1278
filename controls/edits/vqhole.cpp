/*
 * Builds a text field of at most 10 characters with a button at its right end, and routes the
 * button's click and Alt+Down through lookUp to the field's OnDblClick. The field's own change,
 * focus and click events repaint the button, and its resize event moves it.
 */
#include "controls/edits/vqhole.h"

#include <cmath>

#include "controls/buttons/vqbitbtn.h"

TvqHole::TvqHole(TComponent* AOwner) : TvqEdit(AOwner) {
  const auto repaintButton = [this](TObject*) {
    if (btn) btn->Repaint();
  };
  OnChange = repaintButton;
  OnExit = repaintButton;
  OnEnter = repaintButton;
  OnClick = repaintButton;
  OnResize = [this](TObject*) { resizeStep(); };
  SetParentFont(true);
  SetDataType(dtString);
  SetAutoSize(false);
  SetText(QString());
  SetMaxLength(10);

  btn = new TvqBitBtn(this);
  btn->SetParent(this);
  btn->SetLayout(blGlyphLeft);
  btn->SetMargin(-1);
  btn->SetCaption(QString());
  btn->SetWidth(18);
  btn->SetTop(0);
  btn->SetTabStop(false);
  btn->SetCursor(crHandPoint);
  btn->SetHint(Hint());
  btn->SetShowHint(true);
  btn->OnClick = [this](TObject* sender) { lookUp(sender); };

  SetHeight(23);
  SetWidth(18 + 75);
  resizeStep();
}

void TvqHole::resizeStep() {
  // The resize handler is installed before the button exists, so a resize may arrive with btn
  // still null.
  if (!btn) return;
  btn->SetHeight(Height() - 3);
  btn->Font()->SetSize(static_cast<int>(std::nearbyint(Font()->Size() * 0.8)));
  // At the initial width of 93 the button starts at 93 - 18 - 3 = 72.
  btn->SetLeft(Width() - btn->Width() - 3);
}

void TvqHole::lookUp(TObject* sender) {
  btn->Repaint();
  if (OnDblClick && !Destroying()) OnDblClick(sender);
  btn->Repaint();
}

void TvqHole::KeyDown(TKeyCode& key, TShiftState shift) {
  if (key == VK_DOWN && (shift & (ssShift | ssAlt | ssCtrl)) == ssAlt) {
    lookUp(this);
    key = 0;
    return;
  }
  TvqEdit::KeyDown(key, shift);
}

void TvqHole::SetEnabled(bool enabled) {
  if (btn && btn->Enabled() != enabled) btn->SetEnabled(enabled);
  if (enabled != Enabled()) TvqEdit::SetEnabled(enabled);
}
