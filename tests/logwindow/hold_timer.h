#pragma once
// The hold's timer of the log window, as the window runs it once the first
// key in a call has begun a contact: it ticks until the entry holds the
// numbers it shows, while another program writes the log (and goes on
// ticking to watch the holds).

#include <QThread>

#include "logwindow/model/contest_log_model.h"

namespace qy::test {

inline void holdTimerRuns(ContestLogModel& m) {
  while (!m.numbersHeld()) {
    m.holdTimerTick();
    if (!m.numbersHeld()) QThread::msleep(1);
  }
}

// The call typed (its first key begins a contact) and the hold's timer
// run: the number the entry then shows (lNummer).
inline QString beginContact(ContestLogModel& m, const QString& call) {
  m.setText(Control::eCall, call);
  holdTimerRuns(m);
  return m.c(Control::lNummer).text;
}

}  // namespace qy::test
