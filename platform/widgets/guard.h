#pragma once
// The boundary between Qt's event delivery and the program's event handlers:
// every call from a Qt event into a handler goes through guarded(), so that
// no exception leaves a handler into the event loop. A caught exception is
// handed to the application object (TApplication::HandleException).

#include <exception>
#include <utility>

namespace qy {

void reportHandlerException(std::exception_ptr error) noexcept;

template <class Fn>
void guarded(Fn&& fn) noexcept {
  try {
    std::forward<Fn>(fn)();
  } catch (...) {
    reportHandlerException(std::current_exception());
  }
}

// As guarded(), for a handler with a result; fallback when it throws.
template <class R, class Fn>
R guardedOr(R fallback, Fn&& fn) noexcept {
  try {
    return std::forward<Fn>(fn)();
  } catch (...) {
    reportHandlerException(std::current_exception());
    return fallback;
  }
}

}  // namespace qy
