#include "contest/tables/log_writes.h"

#include <iterator>

#include "contest/tables/log_numbers.h"
#include "storage/database/sql_database.h"
#include "storage/database/sql_query.h"
#include "storage/sqlite/sqlite_driver.h"

namespace qy {

using namespace Qt::StringLiterals;

namespace {

const std::pair<QChar, QString> events[] = {{u'i', u"INSERT"_s}, {u'u', u"UPDATE"_s}, {u'd', u"DELETE"_s}};

QString countName(const QString& logTable) { return u"qy_judge "_s + logTable; }

QString quoted(const QString& text) { return u'\'' + QString(text).replace(u'\'', u"''"_s) + u'\''; }

// The trigger as it is made, and as SQLite keeps its text.
QString triggerSql(const QString& logTable, const std::pair<QChar, QString>& event) {
  const QString name = quoted(countName(logTable));
  return u"CREATE TRIGGER \""_s + writeTriggerName(logTable, event.first) + u"\" AFTER "_s + event.second +
         u" ON \""_s + logTable + u"\" BEGIN INSERT INTO sqlite_sequence (name, seq) SELECT "_s + name +
         u", abs(random() % 1000000000000) WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = "_s + name +
         u"); UPDATE sqlite_sequence SET seq = seq + 1 WHERE name = "_s + name + u"; END"_s;
}

// Whether the three triggers stand as they are made here; read anew only
// after the schema changed, as it is asked at every save.
bool triggersStand(TSqLiteDriver& log) {
  const QString table = log.tableName();
  SqlQuery q(log.database());
  const auto read = [&] {
    int standing = 0;
    if (q.prepare(u"SELECT name, sql FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ?"_s) &&
        q.bind({{}, {table}}) && q.open())
      for (int row = 0; row < q.recordCount(); ++row)
        for (const auto& event : events)
          if (SqlQuery::text(q.valueAt(row, 0)) == writeTriggerName(table, event.first) &&
              SqlQuery::text(q.valueAt(row, 1)) == triggerSql(table, event))
            ++standing;
    q.close();
    return int(standing == int(std::size(events)));
  };
  return q.database().schemaAnswer(u"write triggers of "_s + table, read) != 0;
}

bool hasSequenceTable(SqlQuery& q) {
  const auto read = [&] {
    const bool found = q.prepare(u"SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'sqlite_sequence'"_s) &&
                       q.bind({}) && q.open() && !q.isEmpty();
    q.close();
    return int(found);
  };
  return q.database().schemaAnswer(u"sqlite_sequence"_s, read) != 0;
}

}  // namespace

QString writeTriggerName(const QString& logTable, QChar event) { return u"qy_judge_"_s + logTable + u'_' + event; }

bool keepWriteTriggers(TdbContest& log) {
  TSqLiteDriver* driver = sqliteOf(log);
  if (!driver) return false;
  if (const std::optional<LogState> state = logStateOf(log); state && state->writes) return true;
  const QString table = driver->tableName();
  SqlQuery q(driver->database());
  // A log numbered by SQLite's sequence has its table; a trigger writing a
  // table that is not there would fail every write of the log.
  if (!hasSequenceTable(q)) return false;
  const auto write = [&](const QString& sql) { return writeAsTable(driver->database(), table, sql); };
  if (!triggersStand(*driver))
    for (const auto& event : events)
      if (!write(u"DROP TRIGGER IF EXISTS \""_s + writeTriggerName(table, event.first) + u'"') ||
          !write(triggerSql(table, event)))
        return false;
  // The count starts where the triggers were made, as a write would start
  // it.
  const QString name = quoted(countName(table));
  return write(u"INSERT INTO sqlite_sequence (name, seq) SELECT "_s + name +
               u", abs(random() % 1000000000000) WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = "_s +
               name + u")"_s);
}

std::optional<LogState> logStateOf(TdbContest& log) {
  TSqLiteDriver* driver = sqliteOf(log);
  if (!driver) return std::nullopt;
  const QString table = driver->tableName();
  SqlQuery q(driver->database());
  // Each a statement of its own inside: SQLite counts a table's rows
  // from its smallest index only where the count stands alone.
  if (!q.prepare(u"SELECT (SELECT seq FROM sqlite_sequence WHERE name = ?), (SELECT COUNT(*) FROM "_s + table +
                 u")"_s) ||
      !q.bind({{}, {countName(table)}}) || !q.open() || q.recordCount() != 1)
    return std::nullopt;
  LogState state;
  state.contacts = std::int32_t(q.valueAt(0, 1).toLongLong());
  if (!q.valueAt(0, 0).isNull() && triggersStand(*driver)) state.writes = q.valueAt(0, 0).toLongLong();
  return state;
}

}  // namespace qy
