/*
 * Opens the SQLite database of a table group on first demand and hands the same connection to
 * later callers. The group gives the file name, the table's path gives the folder, and a missing
 * file is created before SQLite opens it. Closing empties the slots, so the next request for a
 * group may open it in a different folder.
 */
#include "storage/database/sqlite_driver_liste.h"

#include <QFile>
#include <QFileInfo>

#include "foundation/paths/data_folder.h"
#include "foundation/trace/language.h"
#include "foundation/trace/protokoll.h"
#include "storage/database/error_report.h"

ToSQLiteDriverListe* oSQLiteDriverListe = nullptr;

namespace {

// The folder of a table's file path with a trailing "/".
QString folderOf(const QString& dateiPfad) {
  if (!dateiPfad.contains(u'/')) return qy::dataFolder();
  return dateiPfad.left(dateiPfad.lastIndexOf(u'/') + 1);
}

// NewOnly makes the open fail when the file exists, so a database that another process has just
// created is not truncated. SQLite takes a file of zero bytes for an empty database.
bool createEmptyFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

}  // namespace

ToSQLiteDriverListe::~ToSQLiteDriverListe() { SchliesseConnections(false, false); }

std::shared_ptr<qy::SqlDatabase> ToSQLiteDriverListe::InitConnection(
    enumTreiberTabelleGruppe TreiberTab, const QString& DateiPfad) {
  // A reference, so that the assignment at the end fills the group's slot itself. While the slot
  // is filled, DateiPfad has no effect, even when it names another folder.
  std::shared_ptr<qy::SqlDatabase>& slot = FDConnection[TreiberTab];
  if (slot) return slot;

  const QString name = GetDateiName(TreiberTab);
  const bool memory = qy::isInMemoryGroup(TreiberTab);
  const QString folder = folderOf(DateiPfad);
  const QString path = memory ? name : folder + name;
  if (!memory && !QFileInfo::exists(path)) {
    Protokoll(QStringLiteral("IC 1 ") + path);
    // Another copy of the program may create the file between the look and
    // the create: a file that exists by then is opened like any other.
    if (!createEmptyFile(path) && !QFileInfo::exists(path)) {
      qy::reportDatabaseError(QStringLiteral("Datei kann nicht geöffnet werden.") + u' ' + path);
      return nullptr;
    }
  }
  Protokoll(QStringLiteral("IC 2 ") + folder + name);
  auto database = std::make_shared<qy::SqlDatabase>();
  if (!database->open(path)) {
    qy::reportDatabaseError(path + u' ' + database->lastError());
    return nullptr;
  }
  // The databases of one folder share its medium: the first of them tells.
  if (database->isReadOnly() && !readOnlyFolders_.contains(folder)) {
    // SchliesseConnections leaves this set alone, so opening the folder's databases again does not
    // repeat the message.
    readOnlyFolders_.insert(folder);
    qy::reportReadOnlyDatabase(
        path + u' ' +
        TextDeutschEnglisch(QStringLiteral("ist schreibgeschützt: die Daten können gelesen, aber nicht geändert werden."),
                            QStringLiteral("is write-protected: its data can be read but not changed.")));
  }
  slot = std::move(database);
  return slot;
}

void ToSQLiteDriverListe::SchliesseConnections(bool nichtmem, bool nurextern) {
  for (int g = 0; g < qy::tableGroupCount; ++g) {
    const auto group = enumTreiberTabelleGruppe(g);
    std::shared_ptr<qy::SqlDatabase>& slot = FDConnection[std::size_t(g)];
    if (!slot) continue;
    if (nurextern && !qy::isExternGroup(group)) continue;
    // An in-memory database loses its tables when it closes. The company group's is closed even
    // with nichtmem.
    if (nichtmem && qy::isInMemoryGroup(group) && group != eTreiberTabCompanyTempMem) continue;
    slot->close();
    slot.reset();
  }
  Protokoll(QStringLiteral("SC"));
}
