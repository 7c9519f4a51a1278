/*
 * Tests and escapes text bound for SQL statements. The whole-word search uses the same ASCII
 * character test as the name check, so both agree on where a name ends.
 */
#include "storage/database/sql_names.h"

namespace qy {
namespace {
bool isNameStart(QChar c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}
bool isNameChar(QChar c) { return isNameStart(c) || (c >= u'0' && c <= u'9'); }
}  // namespace

bool isSqlName(const QString& name) {
  if (name.isEmpty() || !isNameStart(name.front())) return false;
  for (QChar c : name)
    if (!isNameChar(c)) return false;
  return true;
}

bool isSqlColumnList(const QString& columns) {
  // The split keeps empty pieces, so an empty list, "A,,B" or a trailing comma fails in isSqlName.
  for (const QString& column : columns.split(u',')) {
    const QString name = column.endsWith(QStringLiteral(" DESC")) ? column.chopped(5) : column;
    if (!isSqlName(name)) return false;
  }
  return true;
}

bool mentionsName(const QString& sql, const QString& name) {
  if (name.isEmpty()) return false;
  // A hit inside a longer word does not end the search: in "RecSize=Rec" the "Rec" at 0 fails, the
  // one at 8 counts.
  for (qsizetype at = sql.indexOf(name, 0, Qt::CaseInsensitive); at >= 0;
       at = sql.indexOf(name, at + 1, Qt::CaseInsensitive)) {
    const qsizetype end = at + name.size();
    if ((at == 0 || !isNameChar(sql[at - 1])) && (end == sql.size() || !isNameChar(sql[end])))
      return true;
  }
  return false;
}

QString escapeLike(const QString& text) {
  QString result;
  result.reserve(text.size());
  for (QChar c : text) {
    if (c == u'%' || c == u'_' || c == likeEscape) result += likeEscape;
    result += c;
  }
  return result;
}

}  // namespace qy
