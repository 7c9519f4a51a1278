/*
 * Places a thin line from up to two watched controls. Each setter swaps the removal notification
 * from the old control to the new one and calls Update(), which derives colour and bounds from
 * whichever pointers are set. Notification() clears a pointer when its control is removed, so that
 * later updates skip it.
 */
#include "foundation/forms/zevlinie.h"

#include "platform/widgets/panel.h"

namespace {
// Light grey (239, 239, 239) as a palette-relative colour.
constexpr TColor kLineColor = static_cast<TColor>(0x02EFEFEF);
}  // namespace

TZevLinie::TZevLinie(TComponent* AOwner) : TShape(AOwner) {
  SetCaption(QString());
  SetShape(stRectangle);
  Brush()->SetStyle(bsClear);
  Pen()->SetColor(kLineColor);
  SetHeight(1);
  SetVisible(true);
  SetEnabled(true);
}

void TZevLinie::SetOwnerLeft(TControl* control) {
  if (FOwnerLeft) RemoveFreeNotification(FOwnerLeft);
  FOwnerLeft = control;
  if (control) FreeNotification(control);
  Update();
}

void TZevLinie::SetOwnerRight(TControl* control) {
  if (FOwnerRight) RemoveFreeNotification(FOwnerRight);
  FOwnerRight = control;
  if (control) FreeNotification(control);
  Update();
}

void TZevLinie::Notification(TComponent* AComponent, TOperation Operation) {
  TShape::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == FOwnerLeft) FOwnerLeft = nullptr;
  if (AComponent == FOwnerRight) FOwnerRight = nullptr;
}

void TZevLinie::Update() {
  TWinControl* parent = Parent();
  // Without a parent both casts give null, so Color() is not called.
  const bool whiteParent = (dynamic_cast<TPanel*>(parent) || dynamic_cast<TGroupBox*>(parent)) &&
                           parent->Color() == clWhite;
  Pen()->SetColor(whiteParent ? clSilver : kLineColor);
  SetHeight(1);
  TControl* label = FOwnerLeft;
  TControl* field = FOwnerRight;
  if (label && field) {
    const int labelTop = field->Top() + (field->Height() - label->Height()) / 2;
    if (label->Top() != labelTop) label->SetTop(labelTop);
    // Example: label left 10, field left 100, top 20, height 21 give left 10, top 40 and width 84,
    // ending at 94.
    SetBounds(label->Left(), field->Top() + field->Height() - 1, field->Left() - label->Left() - 6, 1);
  } else if (label) {
    // Without a field there is no bottom edge to follow, so the line keeps its own top.
    SetBounds(label->Left(), Top(), label->Width() + 10, 1);
  } else if (field) {
    SetBounds(field->Left() - 10, field->Top() + field->Height() - 1, field->Width() + 10, 1);
  }
  TShape::Update();
}
