#include "browser/data/dbliste_query.h"

namespace qy::browser {

QString joinRangeAndFilter(const QString& range, const QString& filter) {
  if (filter.isEmpty()) return range;
  if (range.isEmpty()) return filter;
  return u'(' + range + QStringLiteral(") and (") + filter + u')';
}

QString logbookOrder(const QString& table, const QString& order) {
  if ((table.contains(QStringLiteral("LB60")) || table.contains(QStringLiteral("LB70"))) &&
      order == QStringLiteral("DatumESC,TIME_ON"))
    return QStringLiteral("DatumESC,TIME_ON,hrowID DESC");
  return order;
}

QString listStatement(const ListQueryParts& p) {
  QString sql = QStringLiteral("select * from ") + p.table;
  if (!p.where.isEmpty()) sql += QStringLiteral("\n WHERE ") + p.where;
  if (!p.groupBy.isEmpty()) sql += QStringLiteral("\n GROUP BY ") + p.groupBy;
  if (!p.order.isEmpty()) {
    QString order = p.order;
    if (p.limit < 0 && !order.contains(QStringLiteral("DESC"))) {
      // The last rows: the order turns round so that the limit takes them.
      order.replace(u',', QStringLiteral(" DESC,"));
      order += QStringLiteral(" DESC");
    } else if (p.limit > 0) {
      order.remove(QStringLiteral(" DESC"));
      order.remove(QStringLiteral("DESC"));
    }
    sql += QStringLiteral("\n ORDER BY ") + order;
  }
  if (p.limit != 0) sql += QStringLiteral("\n Limit ") + QString::number(std::abs(p.limit));
  return sql;
}

QString componentName(const QString& n) {
  QString r;
  for (const QChar c : n) {
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
      r += c;
    else
      r += c == u'@' ? u'a' : u'_';
  }
  bool digitsOnly = true;
  for (const QChar c : r) digitsOnly = digitsOnly && c.isDigit();
  if (r.isEmpty() || digitsOnly || r.front().isDigit()) r.prepend(u'_');
  return r;
}

namespace {

// A header part through the field map: "n:" at the start or after ";".
QString mapped(const QString& n, const QString& fieldMap) {
  if (n.isEmpty()) return n;
  const QString entry = n + u':';
  qsizetype at = -1;
  if (fieldMap.startsWith(entry))
    at = 0;
  else if (const qsizetype i = fieldMap.indexOf(u';' + entry); i >= 0)
    at = i + 1;
  if (at < 0) return n;
  const qsizetype from = at + entry.size();
  const qsizetype end = fieldMap.indexOf(u';', from);
  return fieldMap.mid(from, end < 0 ? -1 : end - from);
}

bool hasName(const QStringList& names, const QString& n) {
  return names.contains(n, Qt::CaseInsensitive);
}

}  // namespace

namespace {

struct HeadFields {
  QStringList perHead;  // the field of each header part
  QStringList added;    // the calculated columns, in order
};

HeadFields resolveHeads(const QString& header, const QString& fieldMap, const QStringList& tableColumns) {
  QStringList known = tableColumns;
  HeadFields r;
  const auto add = [&](QString n) {
    if (hasName(known, n) || (!n.isEmpty() && hasName(known, componentName(n)))) return n;
    if (n.isEmpty()) {
      n = QStringLiteral("_");
      while (hasName(known, n)) n += u'_';
    }
    known << n;
    r.added << n;
    return n;
  };
  for (const QString& part : header.split(u';')) r.perHead << add(mapped(part.trimmed(), fieldMap));
  add(mapped(QStringLiteral("calcfieldunsichtbar"), fieldMap));
  return r;
}

}  // namespace

QStringList calculatedColumns(const QString& header, const QString& fieldMap,
                              const QStringList& tableColumns) {
  return resolveHeads(header, fieldMap, tableColumns).added;
}

QStringList headFields(const QString& header, const QString& fieldMap, const QStringList& tableColumns) {
  return resolveHeads(header, fieldMap, tableColumns).perHead;
}

}  // namespace qy::browser
