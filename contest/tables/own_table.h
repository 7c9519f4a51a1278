#pragma once
// Tables this program keeps beside a contest log in the log's own file
// (the judge's marks, the numbers the entries hold): each is made where it
// is missing, and never written where a table or view of its name is
// something else (a table of another layout, made by another tool).

#include <QString>
#include <QStringList>

namespace qy {

class SqlQuery;

enum class OwnTable { missing, own, foreign };

// The state of the table name in the database of q, which is the
// program's own when it is a table of exactly these columns, in order.
OwnTable ownTableState(SqlQuery& q, const QString& name, const QStringList& columns);

}  // namespace qy
