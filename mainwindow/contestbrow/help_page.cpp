/*
 * Maps a help context to a local page, 12 to hilfe/12.htm, and opens it or reports it missing.
 */
#include "mainwindow/contestbrow/help_page.h"

#include <QFileInfo>
#include <QUrl>

#include "foundation/messages/vqmessage.h"
#include "foundation/paths/data_folder.h"
#include "platform/desktop/desktop_handoff.h"

namespace qy {

QString hilfeseite(int context) { return dataFolder() + QStringLiteral("hilfe/%1.htm").arg(context); }

bool zeigeHilfeseite(int context) {
  const QString seite = hilfeseite(context);
  if (!QFileInfo(seite).isFile()) {
    oMessages->vqHinweis(QStringLiteral("Hilfe"), QStringLiteral("Hilfeseite fehlt"),
                         QStringLiteral("Die Hilfeseite ist nicht vorhanden:") + QStringLiteral("\r\n") + seite, false);
    return false;
  }
  // The result is that of the hand-over, so false can also come without the message above.
  return openWithDesktop(QUrl::fromLocalFile(seite));
}

}  // namespace qy
