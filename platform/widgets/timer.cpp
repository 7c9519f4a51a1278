#include "platform/widgets/timer.h"

#include <QTimer>

#include "platform/hook.h"
#include "platform/widgets/guard.h"

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), timer_(std::make_unique<QTimer>()) {
  QObject::connect(timer_.get(), &QTimer::timeout, [this] { Tick(); });
  update();
}

TTimer::~TTimer() {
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
  schedule_ = nullptr;
  update();
}

void TTimer::update() {
  timer_->stop();
  if (schedule_) schedule_->stop(this);
  schedule_ = qy::Hook<qy::TimerSchedule>::installed();
  const bool running = enabled_ && interval_ > 0;
  if (schedule_ && running)
    schedule_->start(this, interval_);
  else if (running)
    timer_->start(interval_);
}
