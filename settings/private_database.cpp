/*
 * Gives one table group's SQLite file owner-only permissions before a connection opens it.
 */
#include "settings/private_database.h"

#include <QFile>
#include <QFileInfo>

#include "storage/database/sqlite_driver_liste.h"

namespace qy {

void preparePrivateDatabase(enumTreiberTabelleGruppe group, const QString& folder) {
  if (isInMemoryGroup(group) || !oSQLiteDriverListe || oSQLiteDriverListe->connection(group))
    return;
  const QString path = folder + tableGroupFileName(group);
  constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  if (!QFileInfo::exists(path)) {
    // NewOnly makes the open fail when the file has appeared since the check, so existing content
    // is not truncated; the result is ignored on purpose.
    QFile file(path);
    (void)file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly);
    return;
  }
  for (const char* suffix : {"", "-wal", "-shm", "-journal"})
    if (QFileInfo::exists(path + QLatin1StringView(suffix)))
      QFile::setPermissions(path + QLatin1StringView(suffix), kOwnerOnly);
}

}  // namespace qy
