/*
 * Resizes a neighbouring control while the pointer drags the bar. A press or StartDrag() enters
 * beginDrag(), which finds the neighbour and records its size, the pointer position and the upper
 * limit. MouseMove() computes each new size from those starting values, not from the previous
 * move, so rounding or refused steps don't add up. endDrag() clears the drag state before OnMoved
 * is called.
 */
#include "platform/widgets/splitter.h"

#include <QWidget>
#include <algorithm>

#include "platform/widgets/qt_access.h"

TSplitter::TSplitter(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetParentColor(true);
  SetBounds(0, 0, 3, 100);
  SetAlign(alLeft);
  SetCursor(crHSplit);
}

void TSplitter::SetBeveled(bool on) {
  beveled_ = on;
  Invalidate();
}

TControl* TSplitter::ResizeControl() const {
  TWinControl* parent = Parent();
  if (!parent) return nullptr;
  const QRect me = BoundsRect();
  for (TControl* control : parent->controls()) {
    if (control == this || !control->Visible() || control->Align() != Align()) continue;
    const QMargins m = control->AlignWithMargins() ? control->Margins() : QMargins();
    // Margins count as part of the control, so a left-aligned one at 0, 100 wide with a right
    // margin of 5, touches a splitter at 105. Left plus width is used because QRect::right() is
    // one less.
    const QRect r = control->BoundsRect().marginsAdded(m);
    switch (Align()) {
      case alLeft: if (r.left() + r.width() == me.left()) return control; break;
      case alRight: if (r.left() == me.left() + me.width()) return control; break;
      case alTop: if (r.top() + r.height() == me.top()) return control; break;
      case alBottom: if (r.top() == me.top() + me.height()) return control; break;
      default: return nullptr;
    }
  }
  return nullptr;
}

// The splitter may itself move during the drag, which shifts its client coordinates. With Left()
// 100 and x 21 the result is 121, and it is still 121 once the bar is at 120 and x is 1.
int TSplitter::parentPosition(int x, int y) const { return horizontal() ? Top() + y : Left() + x; }

// Needs a parent; beginDrag() calls it only after ResizeControl() has found a control, which
// implies one. The splitter's own thickness counts as used: a client width of 400 with a panel of
// 100 and a bar of 3 leaves 297.
int TSplitter::freeRoom() const {
  TWinControl* parent = Parent();
  const bool across = horizontal();
  int used = 0;
  for (TControl* control : parent->controls()) {
    if (!control->Visible()) continue;
    const TAlign a = control->Align();
    const bool alongAxis = across ? (a == alTop || a == alBottom) : (a == alLeft || a == alRight);
    if (!alongAxis) continue;
    const QMargins m = control->AlignWithMargins() ? control->Margins() : QMargins();
    used += across ? m.top() + control->Height() + m.bottom() : m.left() + control->Width() + m.right();
  }
  return (across ? parent->ClientHeight() : parent->ClientWidth()) - used;
}

void TSplitter::StartDrag(int X, int Y) { beginDrag(X, Y, true); }

void TSplitter::beginDrag(int X, int Y, bool grab) {
  target_ = ResizeControl();
  if (!target_) return;
  dragging_ = true;
  origin_ = QPoint(X, Y);
  startSize_ = horizontal() ? target_->Height() : target_->Width();
  startPosition_ = parentPosition(X, Y);
  // With a start of 100, free room of 297 and a minimum of 30, the limit is 367. Taking at least
  // startSize_ keeps the limits in order for std::clamp in MouseMove(), even when the room is
  // already short.
  maxSize_ = std::max(startSize_, startSize_ + freeRoom() - minSize_);
  QWidget* widget = qy::qtWidget(this);
  if (grab && widget->isVisible()) widget->grabMouse();
}

void TSplitter::endDrag() {
  dragging_ = false;
  target_ = nullptr;
  QWidget* widget = qy::qtWidget(this);
  if (QWidget::mouseGrabber() == widget) widget->releaseMouse();
}

void TSplitter::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // Qt sends the moves to the pressed widget until the release, so no explicit grab is needed
  // here.
  if (button == mbLeft) beginDrag(x, y, false);
  TGraphicControl::MouseDown(button, shift, x, y);
}

void TSplitter::MouseMove(TShiftState shift, int x, int y) {
  if (dragging_ && target_) {
    const int delta = parentPosition(x, y) - startPosition_;
    // On the right or bottom the control grows as the pointer moves back: from 100, a delta of -20
    // gives 120.
    const bool grows = Align() == alLeft || Align() == alTop;
    int size = std::clamp(startSize_ + (grows ? delta : -delta), std::min(minSize_, startSize_), maxSize_);
    bool accept = true;
    // Called after the clamp, so a size the handler writes is applied as given.
    if (OnCanResize) OnCanResize(this, size, accept);
    // A refused size leaves the control as it is.
    if (accept && horizontal())
      target_->SetHeight(size);
    else if (accept)
      target_->SetWidth(size);
  }
  TGraphicControl::MouseMove(shift, x, y);
}

void TSplitter::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // Remembered first because endDrag() clears dragging_. It is true for a press and release
  // without movement too.
  const bool moved = dragging_ && button == mbLeft;
  if (moved) endDrag();
  TGraphicControl::MouseUp(button, shift, x, y);
  if (moved && OnMoved && !Destroying()) OnMoved(this);
}

void TSplitter::Resized() {
  SetCursor(horizontal() ? crVSplit : crHSplit);
  TGraphicControl::Resized();
}

void TSplitter::Paint() {
  TCanvas* canvas = Canvas();
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(ClientRect());
  if (beveled_) qy::drawEdge(canvas, ClientRect(), false);
}
