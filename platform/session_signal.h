#pragma once
// The end of the session asked for from outside the program: SIGTERM, as a
// logout sends it, or SIGINT, as Ctrl+C in a terminal. The handler notes
// it in a lock-free flag (safe in a handler) and tells the event loops
// through a socket pair: the loop that handles events next, the main loop
// or the loop of a modal window, a notice or a run's progress, calls the
// handler given. Work that runs where no event loop turns (the first
// start's prefixes, put into a new data folder before any window) looks
// at sessionEndAsked() between its steps and stops, leaving undone what
// it began, so that the program ends at once and the next start does that
// work again.

#include <csignal>
#include <functional>

class QSocketNotifier;

namespace qy {

// Whether the end of the session has been signalled.
bool sessionEndAsked();

// Catches the end of the session while it lives, from before the services
// start to after they stopped: a session that ends while the program
// starts, or while it stops, ends it the ordinary way too. One at a time:
// the handler has one pair of sockets. Made once the toolkit's
// application object exists.
class SessionEnd {
 public:
  // onEnd runs in the event loop that takes the signal.
  explicit SessionEnd(std::function<void()> onEnd);
  ~SessionEnd();
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

  // Whether the session has ended.
  bool ended() const { return sessionEndAsked(); }

 private:
  bool installed_ = false;
  QSocketNotifier* notifier_ = nullptr;
  struct sigaction previous_[2]{};
};

}  // namespace qy
