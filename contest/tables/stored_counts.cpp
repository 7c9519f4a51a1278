/*
 * Stores the judge's counts as a blob in the log's own file, one row for each log table. Reading
 * and writing both check first that the table has the expected columns, so one of another layout
 * is neither read nor filled. Where sqliteOf gives no driver, read gives nothing, write gives
 * false and keep does nothing.
 */
#include "contest/tables/stored_counts.h"

#include "contest/tables/log_numbers.h"
#include "contest/tables/own_table.h"
#include "storage/database/sql_query.h"
#include "storage/sqlite/sqlite_driver.h"

namespace qy {

using namespace Qt::StringLiterals;

namespace {

const QString countsTable = u"qy_counts"_s;
// The trigger an older version kept on the judge's marks.
const QString countsTrigger = u"qy_counts_gone"_s;

// Names and order must match the CREATE TABLE in keepTable, or the table just made would be taken
// for foreign.
const QStringList& countsColumns() {
  static const QStringList names{u"tabelle"_s, u"regeln"_s, u"zaehlung"_s};
  return names;
}

bool hasCountsTrigger(SqlQuery& q) {
  const auto read = [&] {
    const bool found =
        q.prepare(u"SELECT 1 FROM sqlite_master WHERE type = 'trigger' AND name = ?"_s) &&
        q.bind({{}, {countsTrigger}}) && q.open() && !q.isEmpty();
    q.close();
    return int(found);
  };
  return q.database().schemaAnswer(u"trigger "_s + countsTrigger, read) != 0;
}

// A statement on the table of the counts, beside the log.
bool runOnCounts(TSqLiteDriver& log, const QString& sql, const QVariantList& values = {}) {
  return writeAsTable(log.database(), countsTable, sql, values);
}

}  // namespace

StoredCounts::StoredCounts(TdbContest& log) : log_(log) {}

std::optional<QByteArray> StoredCounts::read(const QString& rules) {
  TSqLiteDriver* log = sqliteOf(log_);
  if (!log) return std::nullopt;
  SqlQuery q(log->database());
  if (ownTableState(q, countsTable, countsColumns()) != OwnTable::own) return std::nullopt;
  q.close();
  q.setFetchBlobs(true);
  // The log's table is the primary key, so one row at most is found; a row counted by other rules
  // does not match and gives none.
  if (!q.prepare(u"SELECT zaehlung FROM "_s + countsTable + u" WHERE tabelle = ? AND regeln = ?"_s) ||
      !q.bind({{}, {log->tableName(), rules}}) || !q.open() || q.recordCount() != 1)
    return std::nullopt;
  return q.valueAt(0, 0).toByteArray();
}

bool StoredCounts::keepTable() {
  // Dereferenced without a test, so a caller must have asked sqliteOf first, as write does.
  TSqLiteDriver& log = *sqliteOf(log_);
  SqlQuery q(log.database());
  const OwnTable state = ownTableState(q, countsTable, countsColumns());
  if (state == OwnTable::missing)
    return runOnCounts(log, u"CREATE TABLE IF NOT EXISTS "_s + countsTable +
                                u" (tabelle TEXT PRIMARY KEY, regeln TEXT NOT NULL, zaehlung BLOB NOT NULL)"_s);
  return state == OwnTable::own;
}

void StoredCounts::keep() {
  TSqLiteDriver* log = sqliteOf(log_);
  if (!log) return;
  SqlQuery q(log->database());
  // The cached look at the schema spares logs without the trigger a DROP statement.
  if (hasCountsTrigger(q)) static_cast<void>(runOnCounts(*log, u"DROP TRIGGER IF EXISTS "_s + countsTrigger));
}

bool StoredCounts::write(const QString& rules, const QByteArray& counts) {
  TSqLiteDriver* log = sqliteOf(log_);
  if (!log || !keepTable()) return false;
  // The primary key makes this replace the log's row whatever rules it was counted by.
  return runOnCounts(*log,
                     u"INSERT OR REPLACE INTO "_s + countsTable + u" (tabelle, regeln, zaehlung) VALUES (?, ?, ?)"_s,
                     {log->tableName(), rules, counts});
}

}  // namespace qy
