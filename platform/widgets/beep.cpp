#include "platform/widgets/beep.h"

#include <QApplication>

namespace qy {

void messageBeep() {
  // Only a widget application has a display to beep on.
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
}

}  // namespace qy
