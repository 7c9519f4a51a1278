#include "contest/tables/log_numbers.h"

#include <algorithm>

#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "storage/database/sql_query.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/dbtreiber.h"

namespace qy {

using namespace Qt::StringLiterals;

TSqLiteDriver* sqliteOf(TdbContest& log) {
  TdbTreiber* db = log.getDB();
  return db ? db->sqlite() : nullptr;
}

namespace {

// The highest row of the table, and the highest number the table ever
// gave: that row, or the number SQLite's sequence of the table keeps when
// that is higher. False when they cannot be read.
bool numbersGiven(TSqLiteDriver& table, qint64& highestRow, qint64& highest) {
  SqlQuery q(table.database());
  if (!q.prepare(u"SELECT IFNULL(MAX(hrowID), 0) FROM "_s + table.tableName()) || !q.bind({}) || !q.open() ||
      q.recordCount() != 1)
    return false;
  highest = highestRow = q.valueAt(0, 0).toLongLong();
  // A table made without AUTOINCREMENT (by another tool) has no sequence.
  if (!q.prepare(u"SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'sqlite_sequence'"_s) ||
      !q.bind({}) || !q.open())
    return false;
  if (q.isEmpty()) return true;
  if (!q.prepare(u"SELECT seq FROM sqlite_sequence WHERE name = ?"_s) || !q.bind({{}, {table.tableName()}}) ||
      !q.open())
    return false;
  if (!q.isEmpty()) highest = std::max(highest, q.valueAt(0, 0).toLongLong());
  return true;
}

// Each number against its place in the order of time: the index of date
// and time holds the number of every row beside them.
QString placesInTimeOrder(const TSqLiteDriver& table) {
  return u"SELECT hrowID, ROW_NUMBER() OVER (ORDER BY Datum, Zeit, hrowID) AS place FROM "_s + table.tableName();
}

}  // namespace

Numbering numberingOf(TdbContest& log) {
  TSqLiteDriver* table = sqliteOf(log);
  if (!table) return Numbering::inTimeOrder;
  SqlQuery q(table->database());
  if (!q.prepare(u"SELECT 1 FROM ("_s + placesInTimeOrder(*table) + u") WHERE hrowID <> place LIMIT 1"_s) ||
      !q.bind({}) || !q.open() || !q.isEmpty())
    return Numbering::outOfTimeOrder;
  // The rows run 1 ... n: the next contact takes n + 1 unless the table
  // gave higher numbers before.
  qint64 highestRow = 0, highest = 0;
  if (!numbersGiven(*table, highestRow, highest)) return Numbering::outOfTimeOrder;
  return highest == highestRow ? Numbering::inTimeOrder : Numbering::lastNumbersFree;
}

bool rowsOutOfTimeOrder(TdbContest& log, std::vector<std::pair<int, int>>& moves) {
  moves.clear();
  TSqLiteDriver* table = sqliteOf(log);
  if (!table) return true;
  SqlQuery q(table->database());
  if (!q.prepare(u"SELECT hrowID, place FROM ("_s + placesInTimeOrder(*table) + u") WHERE hrowID <> place"_s) ||
      !q.bind({}) || !q.open())
    return false;
  moves.reserve(std::size_t(q.recordCount()));
  for (int row = 0; row < q.recordCount(); ++row)
    moves.emplace_back(q.valueAt(row, 0).toInt(), q.valueAt(row, 1).toInt());
  return true;
}

std::int32_t nextContactNumber(TdbContest& log) {
  TSqLiteDriver* table = sqliteOf(log);
  if (!table) return log.UsedRecs() + 1;
  qint64 highestRow = 0, highest = 0;
  return numbersGiven(*table, highestRow, highest) ? std::int32_t(highest + 1) : 0;
}

std::vector<int> rowsSendingNumber(TdbContest& log, int serialKind, QChar band, const QString& mode,
                                   std::int32_t number, int except) {
  std::vector<int> rows;
  TSqLiteDriver* table = sqliteOf(log);
  if (!table) return rows;
  // The columns that hold the serial numbers beside the record.
  QString where = u"wagNummer = ?"_s;
  QVariantList values{number, except};
  if (serialKind == multiTyp::serialPerBand) {
    where = u"wagBandNr = ? AND Bandcode = ?"_s;
    values.insert(1, QString(band));
  } else if (serialKind == multiTyp::serialPerMode) {
    where = u"ModeNr = ? AND Mode = ?"_s;
    values.insert(1, mode);
  }
  SqlQuery q(table->database());
  if (!q.prepare(u"SELECT hrowID FROM "_s + table->tableName() + u" WHERE "_s + where + u" AND hrowID <> ?"_s) ||
      !q.bind({{}, values}) || !q.open())
    return rows;
  for (int row = 0; row < q.recordCount(); ++row) rows.push_back(q.valueAt(row, 0).toInt());
  return rows;
}

}  // namespace qy
