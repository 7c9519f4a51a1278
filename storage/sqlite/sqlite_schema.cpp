// The table of a driver: its sort keys, the statements that create it and
// its indexes, and the rebuild without and with them.

#include "platform/sqlite/transaction.h"
#include "storage/database/error_report.h"
#include "storage/database/sql_names.h"
#include "storage/sqlite/sqlite_driver.h"

using qy::autoKeyType;
using qy::rowIdColumn;

namespace {
const QString autoKeyMark = QStringLiteral(" AUTOKEY");
}  // namespace

void TSqLiteDriver::setAutokey(const QString& Name) {
  Felder.SetTyp(Felder.indexOf(Name), autoKeyType);
}

QString TSqLiteDriver::getAutoKey() const {
  // Every search asks for it: looked up again only when the columns change.
  if (autoKeyShape_ != Felder.shape()) {
    autoKey_.clear();
    for (int i = 1; i <= Felder.getLen() && autoKey_.isEmpty(); ++i)
      if (Felder.get(i)->Feldtyp == autoKeyType) autoKey_ = Felder.get(i)->Name;
    autoKeyShape_ = Felder.shape();
  }
  return autoKey_;
}

void TSqLiteDriver::InitKeys() {
  for (QString& key : sortkeys) {
    const qsizetype mark = key.indexOf(autoKeyMark);
    if (mark < 0) continue;
    key.truncate(mark);
    setAutokey(key);
  }
  // The auto-key column is no table column: keys name hrowID instead.
  const QString autoKey = getAutoKey();
  for (QString& key : sortkeys) {
    if (autoKey.isEmpty()) break;
    QStringList columns = key.split(u',');
    for (QString& column : columns) {
      if (column == autoKey)
        column = rowIdColumn;
      else if (column == autoKey + QStringLiteral(" DESC"))
        column = rowIdColumn + QStringLiteral(" DESC");
    }
    key = columns.join(u',');
  }
  keyColumns_.clear();
  for (const QString& key : std::as_const(sortkeys))
    if (!key.isEmpty() && !qy::isSqlColumnList(key))
      schemaOk_ = fail(QStringLiteral("invalid sort key: ") + key);
}

bool TSqLiteDriver::InitTable(bool MitIndex) {
  if (!schemaOk_) return false;
  // A view of that name (also one in the connection's temporary schema,
  // which a table of the name in the file would hide nothing of) is read
  // as it is: nothing is created or indexed on it.
  qy::SqlQuery& view = statement(QStringLiteral(
      "SELECT 1 FROM sqlite_temp_master WHERE type = 'view' AND name = ?1 COLLATE NOCASE UNION ALL "
      "SELECT 1 FROM sqlite_master WHERE type = 'view' AND name = ?1 COLLATE NOCASE;"));
  isView_ = run(view, {{}, {TabelleName}}, true) && !view.isEmpty();
  view.close();
  if (isView_) return true;
  QString s = QStringLiteral("CREATE TABLE IF NOT EXISTS ") + TabelleName + QStringLiteral(" (");
  for (int i = 1; i <= Felder.getLen(); ++i) {
    const TSqLiteFeld& feld = *Felder.get(i);
    if (feld.Feldtyp == autoKeyType) continue;
    s += feld.Name + u' ' + feld.Feldtyp;
    if (feld.Schluessel != u"KEY" && MitIndex) s += u' ' + feld.Schluessel;
    s += u',';
  }
  s[s.size() - 1] = u')';
  // A table that is there with its indexes is not created again: every
  // statement that may write moves the database's change stamp, which
  // would tell every holder of a result that the table changed.
  const QStringList present = schemaNames();
  if (!present.contains(TabelleName, Qt::CaseInsensitive)) {
    const bool ok = execOwn(QStringLiteral("PRAGMA legacy_file_format=off;")) && execOwn(s);
    FDConnection->noteWrite();
    if (!ok) return fail(FDConnection->lastError());
  }
  if (MitIndex) ErstelleIndexe(present);
  trace("inittable", [&] { return TabelleName + u' ' + s; });
  return true;
}

QStringList TSqLiteDriver::schemaNames() {
  QStringList names;
  qy::SqlQuery& q = statement(QStringLiteral("SELECT name FROM sqlite_master WHERE tbl_name = ? COLLATE NOCASE;"));
  if (run(q, {{}, {TabelleName}}, true))
    for (int row = 0; row < q.recordCount(); ++row) names << qy::SqlQuery::text(q.valueAt(row, 0));
  q.close();
  return names;
}

bool TSqLiteDriver::ErstelleIndexe() { return ErstelleIndexe({}); }

bool TSqLiteDriver::ErstelleIndexe(const QStringList& present) {
  Felder.FeldIndexrowID = 1;
  const QString autoKey = getAutoKey();
  for (int i = 0; i < sortkeys.size(); ++i) {
    const QString& key = sortkeys[i];
    if (key.isEmpty() || key == autoKey || key == rowIdColumn) continue;
    const QString name = TabelleName + QStringLiteral("_index") + QString::number(i);
    if (present.contains(name, Qt::CaseInsensitive)) continue;
    const QString sql = QStringLiteral("CREATE INDEX IF NOT EXISTS ") + name + QStringLiteral(" ON ") +
                        TabelleName + QStringLiteral(" (") + key + u')';
    const bool ok = execOwn(sql);
    FDConnection->noteWrite();
    if (!ok) return fail(FDConnection->lastError());
  }
  return true;
}

bool TSqLiteDriver::LoescheIndexeVonTabelle(const QString& ausser1, const QString& ausser2,
                                            const QString& ausser3) {
  return rebuildTable(false, ausser1, ausser2, ausser3);
}

bool TSqLiteDriver::ResetIndexeFuerTabelle(const QString& ausser1, const QString& ausser2,
                                           const QString& ausser3) {
  return rebuildTable(true, ausser1, ausser2, ausser3);
}

// Renames the table, creates it anew and copies the rows over, all in one
// transaction: on any failure the table is as it was.
bool TSqLiteDriver::rebuildTable(bool mitIndex, const QString& ausser1, const QString& ausser2,
                                 const QString& ausser3) {
  if (!schemaOk_) return false;
  const QString& t = TabelleName;
  const QString old = t + QStringLiteral("_old");
  QString copy;
  if ((ausser1 + ausser2 + ausser3).isEmpty()) {
    copy = QStringLiteral("INSERT INTO ") + t + QStringLiteral(" SELECT * FROM ") + old + u';';
  } else {
    QStringList columns;
    for (int i = 1; i <= Felder.getLen(); ++i) {
      const TSqLiteFeld& feld = *Felder.get(i);
      if (feld.Feldtyp == autoKeyType || feld.Name == ausser1 || feld.Name == ausser2 ||
          feld.Name == ausser3)
        continue;
      columns.append(feld.Name);
    }
    const QString cols = columns.join(u',');
    copy = QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (") + cols +
           QStringLiteral(") SELECT ") + cols + QStringLiteral(" FROM ") + old + u';';
  }

  auto& connection = FDConnection->connection();
  const auto exec = [&](const QString& sql) { return execOwn(sql) || fail(connection.lastError()); };
  const int rowIdIndex = Felder.FeldIndexrowID;
  // A failure is told once the transaction is rolled back.
  const qy::HeldDatabaseErrors held;
  (void)execOwn(QStringLiteral("PRAGMA foreign_keys=off;"));
  bool ok = false;
  {
    qy::sqlite::Transaction transaction(connection);
    if (!transaction.begin()) {
      fail(connection.lastError());
    } else if (exec(QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" RENAME TO ") + old +
                    u';')) {
      if (!mitIndex) Felder.FeldIndexrowID = -1;
      // The renamed table took its indexes along, so they are made again
      // once it is gone.
      ok = InitTable(mitIndex) && exec(copy) && exec(QStringLiteral("DROP TABLE ") + old + u';') &&
           (!mitIndex || ErstelleIndexe()) &&
           (transaction.commit() || fail(connection.lastError()));
    }
    if (!ok) {
      transaction.rollback();
      Felder.FeldIndexrowID = rowIdIndex;
    }
  }
  (void)execOwn(QStringLiteral("PRAGMA foreign_keys=on;"));
  FDConnection->noteWrite();
  return ok;
}

bool TSqLiteDriver::FeldVorhanden(const qy::SqlQuery* DataSet, const QString& s) const {
  return DataSet && DataSet->fieldNames().contains(s);
}
