/*
 * Keeps an integer position within a range and steps it from two stacked halves. A left press
 * records its half in pressed_, repaints and steps at once; the release only clears that mark and
 * redraws. Step stores the new position before it calls OnClick, so the handler reads the new
 * value.
 */
#include "platform/widgets/up_down.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>

TUpDown::TUpDown(TComponent* AOwner) : TCustomControl(AOwner) {
  SetTabStop(false);
  SetBounds(0, 0, 17, 23);
}

void TUpDown::SetMin(int value) {
  min_ = value;
  position_ = std::max(position_, min_);
}

void TUpDown::SetMax(int value) {
  max_ = value;
  position_ = std::min(position_, max_);
}

// The inner max keeps clamp's bounds in order when min_ lies above max_; the position is then
// min_.
void TUpDown::SetPosition(int value) { position_ = std::clamp(value, min_, std::max(min_, max_)); }

void TUpDown::Step(TUDBtnType button) {
  int next = position_ + (button == btNext ? increment_ : -increment_);
  // Wrapping lands on the opposite end and drops the overshoot: from 90 in 0 to 100, a step of 30
  // gives 0, not 20.
  if (next > max_) next = wrap_ ? min_ : max_;
  if (next < min_) next = wrap_ ? max_ : min_;
  position_ = next;
  if (OnClick && !Destroying()) OnClick(this, button);
}

void TUpDown::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomControl::MouseDown(button, shift, x, y);
  if (button != mbLeft) return;
  pressed_ = y < Height() / 2 ? btNext : btPrev;
  Repaint();
  Step(static_cast<TUDBtnType>(pressed_));
}

void TUpDown::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  pressed_ = -1;
  Invalidate();
  TCustomControl::MouseUp(button, shift, x, y);
}

void TUpDown::Paint() {
  TCanvas* canvas = Canvas();
  QPainter* painter = canvas->painter();
  const int half = Height() / 2;
  // Indexed by btNext (0) and btPrev (1), so pressed_ compares with i; the lower half takes an odd
  // pixel.
  const QRect arrows[2] = {QRect(0, 0, Width(), half), QRect(0, half, Width(), Height() - half)};
  for (int i = 0; i < 2; ++i) {
    const QRect r = arrows[i];
    canvas->Brush()->SetColor(clBtnFace);
    canvas->FillRect(r);
    qy::drawEdge(canvas, r, pressed_ == i);
    const int cx = r.left() + r.width() / 2, cy = r.top() + r.height() / 2;
    const int s = std::max(2, std::min(r.width(), r.height()) / 4);
    QPolygon arrow;
    if (i == btNext)
      arrow << QPoint(cx - s, cy + s / 2) << QPoint(cx + s, cy + s / 2) << QPoint(cx, cy - s / 2 - 1);
    else
      arrow << QPoint(cx - s, cy - s / 2) << QPoint(cx + s, cy - s / 2) << QPoint(cx, cy + s / 2 + 1);
    painter->setPen(Qt::NoPen);
    painter->setBrush(qy::toQColor(Enabled() ? clBtnText : clGrayText));
    painter->drawPolygon(arrow);
  }
}
