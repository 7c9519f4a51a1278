#include "platform/widgets/timer.h"

#include <QTimer>

#include "platform/widgets/guard.h"

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), timer_(std::make_unique<QTimer>()) {
  QObject::connect(timer_.get(), &QTimer::timeout, [this] {
    qy::guarded([this] {
      if (OnTimer && !Destroying()) OnTimer(this);
    });
  });
  update();
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  update();
}

void TTimer::SetInterval(int interval) {
  interval_ = interval;
  update();
}

void TTimer::update() {
  timer_->stop();
  if (enabled_ && interval_ > 0) timer_->start(interval_);
}
