#include "platform/widgets/timer.h"

#include "platform/widgets/guard.h"

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    qy::guarded([this] {
      if (onTimer_ && !Destroying()) onTimer_(this);
    });
  });
}

void TTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  update();
}

void TTimer::SetInterval(int interval) {
  interval_ = interval;
  update();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
  onTimer_ = std::move(handler);
  update();
}

void TTimer::update() {
  timer_.stop();
  if (enabled_ && interval_ > 0 && onTimer_) timer_.start(interval_);
}
