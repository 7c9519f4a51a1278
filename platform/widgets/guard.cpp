/*
 * Takes the exceptions that guarded() and guardedOr() catch to the application object, or logs
 * them as warnings while there is none.
 */
#include "platform/widgets/guard.h"

#include <QtGlobal>

#include "platform/widgets/application.h"

namespace qy {

void reportHandlerException(std::exception_ptr error) noexcept {
  try {
    if (Application) {
      Application->HandleException(error);
      return;
    }
    // Rethrown only to reach the catch clauses, which also stop whatever HandleException throws.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    qWarning("Unhandled exception in an event handler: %s", e.what());
  } catch (...) {
    qWarning("Unhandled exception in an event handler");
  }
}

}  // namespace qy
