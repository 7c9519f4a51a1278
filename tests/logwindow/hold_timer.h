#pragma once
// The hold's timer of the log window, as the window runs it once the first
// key in a call has begun a contact: it ticks until the entry holds the
// numbers it shows, while another program writes the log.

#include <QThread>

#include "logwindow/model/contest_log_model.h"

namespace qy::test {

inline void holdTimerRuns(ContestLogModel& m) {
  while (m.c(Control::TimerHoldNumbers).enabled) {
    m.holdTimerTick();
    if (m.c(Control::TimerHoldNumbers).enabled) QThread::msleep(1);
  }
}

}  // namespace qy::test
