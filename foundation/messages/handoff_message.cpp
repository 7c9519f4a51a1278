/*
 * Reports an unopened address as a hint through oMessages, and stays silent while that object does
 * not exist.
 */
#include "foundation/messages/handoff_message.h"

#include "foundation/messages/vqmessage.h"

namespace qy {

void HandOffMessage::notOpened(const QUrl& url) const {
  if (!oMessages) return;
  // Files appear as plain paths; for other addresses toDisplayString leaves out a password.
  const QString address = url.isLocalFile() ? url.toLocalFile() : url.toDisplayString();
  oMessages->vqHinweis(QStringLiteral("Internet"), QStringLiteral("Adresse nicht geöffnet"),
                       QStringLiteral("Es konnte kein Programm gestartet werden, das diese Adresse öffnet:") +
                           QStringLiteral("\r\n") + address,
                       false);
}

}  // namespace qy
