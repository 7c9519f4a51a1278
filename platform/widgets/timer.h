#pragma once
// A timer: fires OnTimer every Interval milliseconds while it is Enabled and
// has an interval above 0. Changing Enabled or Interval starts the count
// anew.
//
// The system's timer events run it, unless a schedule is installed
// (Hook<qy::TimerSchedule>) when it starts: a test clock that stands still
// until the test moves it on runs the timers then, so that they fire as
// its time passes theirs.

#include <memory>

#include "platform/widgets/component.h"

class QTimer;
class TTimer;

namespace qy {

class TimerSchedule {
 public:
  virtual ~TimerSchedule() = default;
  // The timer is due every intervalMs from now on (a second start starts
  // the count anew); the schedule calls its Tick() when it is.
  virtual void start(TTimer* timer, int intervalMs) = 0;
  virtual void stop(TTimer* timer) = 0;
};

}  // namespace qy

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_; }
  void SetInterval(int interval);

  // The interval ran out: OnTimer, as the schedule that runs the timer
  // calls it.
  void Tick();
  // The schedule that ran the timer goes: the system's timer events run it
  // from now on.
  void LeaveSchedule();

  TNotifyEvent OnTimer;

 private:
  void update();

  std::unique_ptr<QTimer> timer_;
  qy::TimerSchedule* schedule_ = nullptr;
  bool enabled_ = true;
  int interval_ = 1000;
};
