/*
 * Draws a ring of dots and, while animation is on, lets a timer move the lit one on by one step
 * and ask for a repaint; Paint() reads only the stored frame.
 */
#include "platform/widgets/busy_indicator.h"

#include <cmath>
#include <numbers>

#include "platform/widgets/graphics.h"
#include "platform/widgets/timer.h"

namespace {
constexpr int kDots = 8;
}

TBusyIndicator::TBusyIndicator(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetFillsBackground(false);
  SetBounds(0, 0, 24, 24);
  timer_ = new TTimer(this);
  timer_->SetInterval(100);
  timer_->SetEnabled(false);
  timer_->OnTimer = [this](TObject*) {
    frame_ = (frame_ + 1) % kDots;
    Invalidate();
  };
}

void TBusyIndicator::SetAnimate(bool animate) {
  animate_ = animate;
  timer_->SetEnabled(animate);
  Invalidate();
}

void TBusyIndicator::Paint() {
  TCanvas* c = Canvas();
  const double radius = std::min(Width(), Height()) / 2.0 - 3;
  const QPointF centre(Width() / 2.0, Height() / 2.0);
  c->Pen()->SetStyle(psClear);
  for (int i = 0; i < kDots; ++i) {
    const double angle = 2 * std::numbers::pi * i / kDots;
    // With y growing downwards the ring runs clockwise: at 24 by 24 the radius is 9, dot 0 stands
    // at (21, 12) and dot 2 at (12, 21).
    const int x = int(centre.x() + radius * std::cos(angle));
    const int y = int(centre.y() + radius * std::sin(angle));
    c->Brush()->SetColor(animate_ && i == frame_ ? clNavy : clSilver);
    c->Ellipse(x - 2, y - 2, x + 3, y + 3);
  }
}
