#include "storage/database/error_report.h"

#include <QtDebug>

#include "foundation/messages/vqmessage.h"
#include "foundation/trace/language.h"

namespace qy {

void reportDatabaseError(const QString& text) {
  if (oMessages)
    oMessages->vqFehler(text);
  else
    qWarning().noquote() << text;
}

void reportReadOnlyDatabase(const QString& text) {
  if (oMessages)
    oMessages->vqAchtung(TextDeutschEnglisch(QStringLiteral("Nur lesen"), QStringLiteral("Read only")), text);
  else
    qWarning().noquote() << text;
}

}  // namespace qy
