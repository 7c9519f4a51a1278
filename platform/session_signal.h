#pragma once
// The end of the session asked for from outside the program: SIGTERM, as a
// logout sends it, or SIGINT, as Ctrl+C in a terminal. The program's
// signal handler notes it here (a lock-free atomic, safe in a handler).
// The event loops learn of it through the application object; work that
// runs where no event loop turns (the first start's prefixes, put into a
// new data folder before any window) looks at it between its steps and
// stops, leaving undone what it began, so that the program ends at once
// and the next start does that work again.

#include <atomic>

namespace qy {

inline std::atomic<bool> sessionEndSignalled{false};

// Whether the end of the session has been signalled.
inline bool sessionEndAsked() { return sessionEndSignalled.load(std::memory_order_relaxed); }

}  // namespace qy
