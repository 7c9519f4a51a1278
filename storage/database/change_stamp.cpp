// The change stamp of a table: the writes of this connection that may have
// touched it, and the commits of other connections and this connection's
// rollbacks.
//
// The table drivers tell which of their writes went to their own table;
// every other write (a statement run on the connection, by whoever) may
// have touched any table. So a table's stamp counts every write but those
// the drivers of other tables made.

#include "storage/database/sql_database.h"

namespace qy {

quint64 SqlDatabase::changeStamp(const QString& table) {
  if (!connection_.isOpen()) return 0;
  const quint64 othersTables = attributedTotal_ - attributed_.value(table);
  // Each part only grows, and a write another table's driver made moves
  // both the writes and othersTables alike.
  return connection_.othersCommitsAndRollbacks() + (connection_.writeSteps() - othersTables);
}

void SqlDatabase::attributeWrites(const QString& table, quint64 steps) {
  if (steps == 0) return;
  attributed_[table] += steps;
  attributedTotal_ += steps;
}

}  // namespace qy
