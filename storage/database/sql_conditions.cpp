#include "storage/database/sql_conditions.h"

#include <algorithm>

#include "storage/database/sql_names.h"

namespace qy {

SqlFragment columnEquals(const QString& column, const QString& value) {
  return {u'(' + column + QStringLiteral("=?)"), {value}};
}

SqlFragment columnBeginsWith(const QString& column, const QString& value) {
  return {u'(' + column + QStringLiteral(" like ? ESCAPE '\\')"), {escapeLike(value) + u'%'}};
}

SqlFragment joinConditions(const SqlFragment& a, const QString& joiner, const SqlFragment& b) {
  if (a.isEmpty()) return b;
  if (b.isEmpty()) return a;
  return {a.text + joiner + b.text, a.values + b.values};
}

SqlFragment bothConditions(const SqlFragment& a, const SqlFragment& b) {
  return joinConditions(a, QStringLiteral(" AND "), b);
}

bool holdsLikeWildcard(const QStringList& parts) {
  return std::any_of(parts.begin(), parts.end(),
                     [](const QString& part) { return part.contains(u'%'); });
}

SqlFragment keyFrom(const QStringList& columns, const QStringList& parts) {
  qsizetype last = std::min(parts.size(), columns.size()) - 1;
  while (last > 0 && parts[last].isEmpty()) --last;
  SqlFragment range;
  for (qsizetype i = 0; i <= last; ++i)
    range = bothConditions(
        range, SqlFragment(u'(' + columns[i].section(u' ', 0, 0) +
                               (i < last ? QStringLiteral(" = ?)") : QStringLiteral(" >= ?)")),
                           {parts[i]}));
  return range;
}

}  // namespace qy
