/*
 * Builds WHERE conditions as text with "?" placeholders beside a list of values in the same order,
 * so a join appends text and values alike, a before b. Some fragments also carry column and value
 * pairs known to be equal, which joins by AND pass on and holdsEqual searches. keyFrom chains its
 * terms through bothConditions, the AND case of joinConditions, which in turn asks andOperand for
 * brackets.
 */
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
  // Any other joiner drops the equalities: under (A=?) OR (B=?) neither column is sure to hold its
  // value.
  if (joiner.trimmed().compare(QStringLiteral("and"), Qt::CaseInsensitive) != 0)
    return {a.text + joiner + b.text, a.values + b.values};
  SqlFragment joined{andOperand(a.text) + joiner + andOperand(b.text), a.values + b.values};
  joined.equalities = a.equalities + b.equalities;
  return joined;
}

QString andOperand(const QString& condition) {
  const auto wordChar = [](QChar ch) { return ch.isLetterOrNumber() || ch == u'_' || ch == u'$'; };
  int depth = 0;
  for (qsizetype i = 0; i < condition.size(); ++i) {
    const QChar ch = condition[i];
    if (ch == u'\'' || ch == u'"' || ch == u'`' || ch == u'[') {
      // A literal or quoted name runs to its closing mark; a doubled one
      // inside stands for itself and closes and opens again.
      const QChar close = ch == u'[' ? u']' : ch;
      const qsizetype end = condition.indexOf(close, i + 1);
      if (end < 0) break;
      i = end;
    } else if (ch == u'(') {
      ++depth;
    } else if (ch == u')') {
      --depth;
    } else if (depth == 0 && (ch == u'o' || ch == u'O') && i + 1 < condition.size() &&
               (condition[i + 1] == u'r' || condition[i + 1] == u'R') && (i == 0 || !wordChar(condition[i - 1])) &&
               (i + 2 == condition.size() || !wordChar(condition[i + 2]))) {
      // "A=? or B=?" gets brackets; "(A=? or B=?)" has its "or" at depth 1 and stays as it is, and
      // the "or" in "Color" fails the word test.
      return u'(' + condition + u')';
    }
  }
  return condition;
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
  // Parts {"X", "", ""} bring last from 2 down to 0, giving (c1 >= ?); {"X", "Y"} gives (c1 = ?)
  // AND (c2 >= ?). Without parts or columns last is -1 and the range stays empty.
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
