#include "foundation/services/event_wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "platform/widgets/application.h"

namespace qy {

void waitProcessingEvents(int milliseconds) {
  if (milliseconds <= 0 || !QCoreApplication::instance()) return;
  if (Application && Application->Terminated()) return;
  // Quitting the application ends every running event loop, this one too.
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace qy
