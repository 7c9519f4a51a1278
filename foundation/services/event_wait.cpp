#include "foundation/services/event_wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "foundation/services/window_services.h"

namespace qy {

void waitProcessingEvents(int milliseconds) {
  if (milliseconds <= 0 || !QCoreApplication::instance()) return;
  if (Hook<WindowServices>::get().terminating()) return;
  // Quitting the application ends every running event loop, this one too.
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace qy
