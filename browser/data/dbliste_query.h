#pragma once
// The statement of the SQL list view and the names of its calculated
// columns, as texts: built from the table, the key order, the range and
// filter condition, the grouping and the row limit, one clause per line.

#include <QString>
#include <QStringList>

namespace qy::browser {

struct ListQueryParts {
  QString table;
  QString where;    // range and filter condition; its values travel bound
  QString groupBy;
  QString order;    // key columns, "A,B"
  int limit = 0;    // negative: the last |limit| rows
};

// The condition of range and extra filter: either alone, or both as
// "(" range ") and (" filter ")".
QString joinRangeAndFilter(const QString& range, const QString& filter);

// The log-book tables sorted by date and time take the row id as the last
// order column, newest first.
QString logbookOrder(const QString& table, const QString& order);

// "select * from T", " WHERE ...", " GROUP BY ...", " ORDER BY ...",
// " Limit n", each clause on its own line.
QString listStatement(const ListQueryParts& p);

// The object name of a calculated column: every character other than a
// letter A-Z, a-z or a digit becomes "_", the at sign "a"; a name that is
// only digits, begins with a digit or is empty gets a leading "_".
QString componentName(const QString& n);

// The calculated columns a header asks for: for each header part (mapped
// through the field map "Head:Field;...") that the table has no column of,
// its name ("_", "__", ... for an empty part), then "calcfieldunsichtbar".
QStringList calculatedColumns(const QString& header, const QString& fieldMap,
                              const QStringList& tableColumns);

// The field each header part shows: its column, or the calculated column
// made for it.
QStringList headFields(const QString& header, const QString& fieldMap, const QStringList& tableColumns);

}  // namespace qy::browser
