/*
 * Drives a timer from one of two sources, a QTimer or an installed schedule; each change of state
 * goes through update(), which stops both and starts at most one.
 */
#include "platform/widgets/timer.h"

#include <QTimer>

#include "platform/hook.h"
#include "platform/widgets/guard.h"

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), timer_(std::make_unique<QTimer>()) {
  QObject::connect(timer_.get(), &QTimer::timeout, [this] { Tick(); });
  update();
}

TTimer::~TTimer() {
  // The schedule was given a bare pointer to this timer.
  if (schedule_) schedule_->stop(this);
}

void TTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  update();
}

void TTimer::SetInterval(int interval) {
  interval_ = interval;
  update();
}

void TTimer::Tick() {
  qy::guarded([this] {
    if (OnTimer && !Destroying()) OnTimer(this);
  });
}

void TTimer::LeaveSchedule() {
  // Cleared first, so that update() does not call stop() on the departing schedule.
  schedule_ = nullptr;
  update();
}

void TTimer::update() {
  timer_->stop();
  if (schedule_) schedule_->stop(this);
  // A schedule is kept only while it runs the timer: it may go while the
  // timer stands still.
  schedule_ = nullptr;
  if (!enabled_ || interval_ <= 0) return;
  schedule_ = qy::Hook<qy::TimerSchedule>::installed();
  if (schedule_)
    schedule_->start(this, interval_);
  else
    timer_->start(interval_);
}
