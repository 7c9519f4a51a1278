#pragma once
// An up-down control: two arrow buttons, one above the other. A press on
// the upper half steps Position up by Increment (btNext), on the lower half
// down (btPrev), within Min and Max (with Wrap, past one end to the other),
// then OnClick tells which arrow it was.

#include <functional>

#include "platform/widgets/custom_control.h"

enum TUDBtnType { btNext, btPrev };
using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;

class TUpDown : public TCustomControl {
 public:
  explicit TUpDown(TComponent* AOwner);

  int Min() const { return min_; }
  void SetMin(int value);
  int Max() const { return max_; }
  void SetMax(int value);
  int Position() const { return position_; }
  void SetPosition(int value);
  int Increment() const { return increment_; }
  void SetIncrement(int value) { increment_ = value; }
  bool Wrap() const { return wrap_; }
  void SetWrap(bool on) { wrap_ = on; }

  // Steps as a press on that arrow does, and fires OnClick.
  void Step(TUDBtnType button);

  TUDClickEvent OnClick;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  int increment_ = 1;
  bool wrap_ = false;
  int pressed_ = -1;  // the arrow held down: btNext, btPrev or -1
};
