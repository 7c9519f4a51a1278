#pragma once
// A one-pixel line that ties a caption label (OwnerLeft) to its input field
// (OwnerRight): it runs from the label's left edge to 6 pixels before the
// field, level with the field's bottom edge, and centres the label
// vertically on the field. Light grey, silver on a white panel or group box.
// Every Update() places it anew (and gives it back its height of 1 after the
// window scaling has made it 2).

#include "platform/widgets/shape.h"

class TZevLinie : public TShape {
 public:
  explicit TZevLinie(TComponent* AOwner);

  TControl* OwnerLeft() const { return FOwnerLeft; }
  void SetOwnerLeft(TControl* control);
  TControl* OwnerRight() const { return FOwnerRight; }
  void SetOwnerRight(TControl* control);

  void Update() override;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  TControl* FOwnerLeft = nullptr;
  TControl* FOwnerRight = nullptr;
};
