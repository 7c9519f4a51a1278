#include "storage/database/error_report.h"

#include <QtDebug>

#include "foundation/messages/vqmessage.h"

namespace qy {

void reportDatabaseError(const QString& text) {
  if (oMessages)
    oMessages->vqFehler(text);
  else
    qWarning().noquote() << text;
}

}  // namespace qy
