#include "contest/tables/held_numbers.h"

#include "contest/records/multi_typ.h"
#include "contest/tables/own_table.h"
#include "storage/database/sql_query.h"
#include "storage/sqlite/sqlite_driver.h"

namespace qy {

using namespace Qt::StringLiterals;

const QStringList& heldNumbersColumns() {
  static const QStringList columns{u"log"_s, u"scope"_s, u"number"_s, u"owner"_s, u"taken"_s};
  return columns;
}

QString heldScope(int serialKind, QChar band, const QString& mode) {
  switch (serialKind) {
    case multiTyp::serialOverLog: return u"lfd"_s;
    case multiTyp::serialPerBand: return u"band|"_s + band;
    case multiTyp::serialPerMode: return u"mode|"_s + mode;
    default: return u"number"_s;
  }
}

HighestHeld highestHeld(TSqLiteDriver& log, const QString& scope, qint64 since) {
  SqlQuery q(log.database());
  if (ownTableState(q, heldNumbersTable, heldNumbersColumns()) != OwnTable::own) return {};
  q.close();
  if (!q.prepare(u"SELECT IFNULL(MAX(number), 0), IFNULL(MIN(taken), 0) FROM "_s + heldNumbersTable +
                 u" WHERE log = ? AND scope = ? AND taken >= ?"_s) ||
      !q.bind({{}, {log.tableName(), scope, since}}) || !q.open() || q.recordCount() != 1)
    return {};
  return {std::int32_t(q.valueAt(0, 0).toLongLong()), q.valueAt(0, 1).toLongLong()};
}

}  // namespace qy
