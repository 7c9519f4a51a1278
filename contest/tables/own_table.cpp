/*
 * Decides whether a table beside the log may be used: sqlite_master says what stands under the
 * name, and a table's column names must then match the wanted ones in number and order. The answer
 * is cached as an int under a key made of name and columns.
 */
#include "contest/tables/own_table.h"

#include "storage/database/sql_query.h"

namespace qy {

using namespace Qt::StringLiterals;

namespace {

OwnTable readState(SqlQuery& q, const QString& name, const QStringList& columns) {
  if (!q.prepare(u"SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE"_s) || !q.bind({{}, {name}}) ||
      !q.open())
    return OwnTable::foreign;
  if (q.recordCount() == 0) return OwnTable::missing;
  // A view of that name is foreign too, and so is a failed query, so that an error never reads as
  // leave to create the table.
  if (q.recordCount() != 1 || SqlQuery::text(q.valueAt(0, 0)) != u"table") return OwnTable::foreign;
  q.close();
  if (!q.prepare(u"SELECT name FROM pragma_table_info(?) ORDER BY cid"_s) || !q.bind({{}, {name}}) || !q.open())
    return OwnTable::foreign;
  QStringList found;
  for (int row = 0; row < q.recordCount(); ++row) found << SqlQuery::text(q.valueAt(row, 0));
  return found == columns ? OwnTable::own : OwnTable::foreign;
}

}  // namespace

OwnTable ownTableState(SqlQuery& q, const QString& name, const QStringList& columns) {
  // Asked at every save: read anew only after the schema changed.
  const QString question = u"own table "_s + name + u'(' + columns.join(u',') + u')';
  return OwnTable(q.database().schemaAnswer(question, [&] { return int(readState(q, name, columns)); }));
}

}  // namespace qy
