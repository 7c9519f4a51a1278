// The change stamp of a table: the rows written to it through this
// connection, counted by three temporary triggers in the connection's own
// temporary schema (so that every statement counts, whoever runs it), and
// the commits of other connections and this connection's rollbacks.

#include "platform/sqlite/statement.h"
#include "storage/database/sql_database.h"

namespace qy {

namespace {

// The events a trigger counts, with the letter that ends its name.
constexpr struct {
  const char* event;
  char letter;
} countedEvents[] = {{"INSERT", 'i'}, {"UPDATE", 'u'}, {"DELETE", 'd'}};

QString triggerName(const QString& table, char letter) {
  return QStringLiteral("qy_stand_") + table + u'_' + QLatin1Char(letter);
}

}  // namespace

struct SqlDatabase::StampStatements {
  quint64 generation = 0;
  // The count of a table, found only while its three triggers stand: a
  // table dropped and made again has lost them.
  sqlite::Statement count;
  sqlite::Statement addRow;
};

quint64 SqlDatabase::changeStamp(const QString& table) {
  if (!connection_.isOpen()) return 0;
  if (!stamps_ || stamps_->generation != generation_) {
    if (!connection_.exec(QStringLiteral(
            "CREATE TEMP TABLE IF NOT EXISTS qy_stand (tabelle TEXT PRIMARY KEY, n INTEGER NOT NULL)")))
      return 0;
    auto s = std::make_shared<StampStatements>();
    s->generation = generation_;
    if (!s->count.prepare(connection_, QStringLiteral("SELECT n FROM temp.qy_stand WHERE tabelle = ?1 AND "
                                                      "(SELECT COUNT(*) FROM temp.sqlite_master WHERE type = "
                                                      "'trigger' AND tbl_name = ?1 AND name LIKE 'qy_stand_%') = 3")) ||
        !s->addRow.prepare(connection_, QStringLiteral("INSERT INTO temp.qy_stand VALUES (?1, 1) ON CONFLICT (tabelle) "
                                                       "DO UPDATE SET n = n + 1")))
      return 0;
    stamps_ = std::move(s);
  }
  StampStatements& s = *stamps_;
  const quint64 epoch = connection_.othersCommitsAndRollbacks();
  qint64 n = -1;
  if (s.count.bindText(1, table) && s.count.step() == sqlite::StepResult::Row) n = s.count.columnInt64(0);
  s.count.reset();
  if (n < 0) {
    // The triggers made now (again): the count goes on from a number never
    // given before, so that no answer of before is taken for one of now.
    if (!s.addRow.bindText(1, table) || !s.addRow.execute()) return 0;
    for (const auto& e : countedEvents)
      if (!connection_.exec(QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS \"") + triggerName(table, e.letter) +
                            QStringLiteral("\" AFTER ") + QLatin1String(e.event) + QStringLiteral(" ON main.\"") + table +
                            QStringLiteral("\" BEGIN UPDATE qy_stand SET n = n + 1 WHERE tabelle = '") + table +
                            QStringLiteral("'; END")))
        return 0;
    if (!s.count.bindText(1, table) || s.count.step() != sqlite::StepResult::Row) {
      s.count.reset();
      return 0;
    }
    n = s.count.columnInt64(0);
    s.count.reset();
  }
  // Both parts only grow: their sum stands still exactly while neither moves.
  return (epoch << 32) + quint64(n);
}

}  // namespace qy
