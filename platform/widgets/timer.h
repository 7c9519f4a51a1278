#pragma once
// A timer: fires OnTimer every Interval milliseconds while it is Enabled and
// has an interval above 0. Changing Enabled or Interval starts the count
// anew.

#include <memory>

#include "platform/widgets/component.h"

class QTimer;

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_; }
  void SetInterval(int interval);

  TNotifyEvent OnTimer;

 private:
  void update();

  std::unique_ptr<QTimer> timer_;
  bool enabled_ = true;
  int interval_ = 1000;
};
