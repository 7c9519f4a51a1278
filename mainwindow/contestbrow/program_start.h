#pragma once
// The program's start after its services: the main window is made (its
// start-up starts the database layer), shown and run until it closes. The
// end of the session (SIGTERM, SIGINT) ends the program the ordinary way
// whatever window shows: modal windows and notices close as cancelled, a
// run that can be stopped stops, and the main window closes (settings
// stored, databases closed), with no question.

#include <csignal>

class QSocketNotifier;

namespace qy {

// Catches the end of the session (SIGTERM, or SIGINT from a terminal)
// while it lives, from before the services start to after they stopped: a
// session that ends while the program starts, or while it stops, ends it
// the ordinary way too. The signal is noted at once for the work that runs
// outside the event loops (session_signal.h), which stops, and taken the
// next time any loop handles the events, which ends the application's
// session (TApplication::EndSession). One at a time: the handler has one
// pair of sockets. Made once the toolkit's application object exists.
class SessionEnd {
 public:
  SessionEnd();
  ~SessionEnd();
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

  // Whether the session has ended.
  bool ended() const;

 private:
  bool installed_ = false;
  QSocketNotifier* notifier_ = nullptr;
  struct sigaction previous_[2]{};
};

// Creates the data folder when it is missing. When that fails the operator
// is told in an error message (and on the error stream) which folder could
// not be made, and false is answered: the program cannot start without it.
// The message dialogs must be running.
bool prepareDataFolder();

// The exit code: 1 when the database layer could not start or the main
// window's start-up failed on its databases (its message shown; no window
// is shown then), else 0 once the main window has closed, which the end of
// the session closes while it runs.
int runContestProgram(SessionEnd& sessionEnd);

}  // namespace qy
