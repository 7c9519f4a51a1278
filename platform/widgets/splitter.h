#pragma once
// A splitter: a bar aligned to an edge of its parent (alLeft, alRight,
// alTop or alBottom) right after the control it resizes, the visible
// sibling aligned the same way whose edge it touches. Dragging it with the
// left button resizes that control while the pointer moves, keeping the
// control and the room that the parent's other aligned controls leave
// (where a client-aligned control lies) at least MinSize; OnMoved fires
// when the button is let go; OnCanResize may refuse or change a size. Its pointer is the split cursor of its
// direction.

#include <QPoint>
#include <algorithm>

#include "platform/widgets/custom_control.h"

class TSplitter : public TGraphicControl {
 public:
  explicit TSplitter(TComponent* AOwner);

  int MinSize() const { return minSize_; }
  void SetMinSize(int size) { minSize_ = std::max(1, size); }
  // A raised edge around the bar.
  bool Beveled() const { return beveled_; }
  void SetBeveled(bool on);

  // Starts dragging as a left-button press at the client point X, Y does;
  // the splitter takes the pointer until the button is let go. Nothing
  // happens without a control to resize.
  void StartDrag(int X, int Y);
  bool Dragging() const { return dragging_; }
  // The client point at which the drag began.
  QPoint DragOrigin() const { return origin_; }
  // The control the splitter resizes now (nullptr when none touches it).
  TControl* ResizeControl() const;

  TNotifyEvent OnMoved;
  // Asked before each new size while dragging: may change NewSize, and a
  // cleared Accept keeps the control at the size it has.
  std::function<void(TObject* Sender, int& NewSize, bool& Accept)> OnCanResize;

 protected:
  void Paint() override;
  void Resized() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  bool horizontal() const { return Align() == alTop || Align() == alBottom; }
  // The position of a client point along the splitter's axis in the
  // parent's client pixels.
  int parentPosition(int x, int y) const;
  // The room of the parent that no control aligned along the axis takes.
  int freeRoom() const;
  // grab: the press was not the splitter's own, so the splitter takes
  // the pointer itself.
  void beginDrag(int x, int y, bool grab);
  void endDrag();

  int minSize_ = 30;
  bool beveled_ = false;
  bool dragging_ = false;
  QPoint origin_;
  TControl* target_ = nullptr;
  int startSize_ = 0;
  int startPosition_ = 0;
  int maxSize_ = 0;
};
