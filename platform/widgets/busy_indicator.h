#pragma once
// A small busy indicator: a ring of dots, one of them lit in turn while
// Animate is on.

#include "platform/widgets/custom_control.h"

class TTimer;

class TBusyIndicator : public TGraphicControl {
 public:
  explicit TBusyIndicator(TComponent* AOwner);

  bool Animate() const { return animate_; }
  void SetAnimate(bool animate);
  // The lit dot, 0 to 7.
  int Frame() const { return frame_; }

 protected:
  void Paint() override;

 private:
  TTimer* timer_ = nullptr;
  bool animate_ = false;
  int frame_ = 0;
};
