#include "storage/database/sql_conditions.h"

#include <algorithm>

#include "storage/database/sql_names.h"

namespace qy {

SqlFragment columnEquals(const QString& column, const QString& value) {
  SqlFragment f{u'(' + column + QStringLiteral("=?)"), {value}};
  f.equalities.append({column, value});
  return f;
}

SqlFragment columnBeginsWith(const QString& column, const QString& value) {
  return {u'(' + column + QStringLiteral(" like ? ESCAPE '\\')"), {escapeLike(value) + u'%'}};
}

SqlFragment joinConditions(const SqlFragment& a, const QString& joiner, const SqlFragment& b) {
  if (a.isEmpty()) return b;
  if (b.isEmpty()) return a;
  SqlFragment joined{a.text + joiner + b.text, a.values + b.values};
  if (joiner.trimmed().compare(QStringLiteral("and"), Qt::CaseInsensitive) == 0)
    joined.equalities = a.equalities + b.equalities;
  return joined;
}

SqlFragment bothConditions(const SqlFragment& a, const SqlFragment& b) {
  return joinConditions(a, QStringLiteral(" AND "), b);
}

bool holdsEqual(const SqlFragment& condition, const QString& column, const QString& value) {
  return std::any_of(condition.equalities.begin(), condition.equalities.end(), [&](const auto& e) {
    return e.first.compare(column, Qt::CaseInsensitive) == 0 && e.second == value;
  });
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
