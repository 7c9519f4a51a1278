#pragma once
// A timer: fires OnTimer every Interval milliseconds while it is Enabled,
// has an interval above 0 and a handler.

#include <QTimer>

#include "platform/widgets/component.h"

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* AOwner);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_; }
  void SetInterval(int interval);
  TNotifyEvent OnTimer() const { return onTimer_; }
  void SetOnTimer(TNotifyEvent handler);

 private:
  void update();

  QTimer timer_;
  bool enabled_ = true;
  int interval_ = 1000;
  TNotifyEvent onTimer_;
};
