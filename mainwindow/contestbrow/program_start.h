#pragma once
// The program's start after its services: the main window is made (its
// start-up starts the database layer), shown and run until it closes. The
// end of the session (SIGTERM) closes the main window the ordinary way:
// settings stored, databases closed, no question.

#include <csignal>

class QSocketNotifier;
class TForm;

namespace qy {

// Catches the end of the session (SIGTERM) while it lives, from before the
// services start to after they stopped: a session that ends while the
// program starts, or while it stops, ends it the ordinary way too. The
// signal waits until a main window runs, which it then closes. One at a
// time: the handler has one pair of sockets.
class SessionEnd {
 public:
  SessionEnd();
  ~SessionEnd();
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

  // The window the end of the session closes from the next time the events
  // are handled on; nullptr: none (the window is about to go).
  void closes(TForm* window);

 private:
  bool installed_ = false;
  QSocketNotifier* notifier_ = nullptr;
  struct sigaction previous_{};
};

// Creates the data folder when it is missing. When that fails the operator
// is told in an error message (and on the error stream) which folder could
// not be made, and false is answered: the program cannot start without it.
// The message dialogs must be running.
bool prepareDataFolder();

// The exit code: 1 when the database layer could not start (no window is
// shown then), else 0 once the main window has closed, which the end of the
// session closes while it runs.
int runContestProgram(SessionEnd& sessionEnd);

}  // namespace qy
