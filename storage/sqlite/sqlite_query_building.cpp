// SQL text built from a sort key and a search: WHERE, ORDER BY, INDEXED BY,
// GROUP BY and the key string of a row.

#include <algorithm>

#include "foundation/errors.h"
#include "foundation/strings/vqstrings.h"
#include "storage/database/sql_names.h"
#include "storage/sqlite/sqlite_driver.h"

using qy::descendingMark;
using qy::rowIdColumn;

namespace {

// Turns a sort key number and search values into the WHERE, ORDER BY, INDEXED BY and GROUP BY
// pieces of a statement, and turns a row back into that key's values. A search runs from splitKey,
// which cuts the key string at "||", through buildElements, which pairs values with columns and
// operators, to whereText. With Param the values stay out of the text: AufbauWhere leaves them in
// the slot's arrwhere, and elementBindings reads them there, so it has to run after AufbauWhere on
// the same slot, before another search is built there. Finished texts are kept and reused while
// the inputs compared with them are equal.
const QString like = QStringLiteral("like");
// Inside a value followed by a further value, this stands for "%" in a like
// search.
const QString likeWildcardMark = QStringLiteral("zzzzzzz");
// The key value that stands above every value.
const QString aboveAllValue = QStringLiteral("[");

QString cutDesc(const QString& column) {
  return column.endsWith(descendingMark) ? column.chopped(descendingMark.size()) : column;
}

// A value followed by a further value, with "zzzzzzz" as the wildcard: the
// rest of the value is literal.
QString wildcardPattern(const QString& value) {
  // The split comes before the escaping, so only the marks turn into wildcards: "ABzzzzzzzC" gives
  // "AB%C", while a "%" typed in the value is escaped with its piece.
  QStringList pieces = value.split(likeWildcardMark);
  for (QString& piece : pieces) piece = qy::escapeLike(piece);
  return pieces.join(u'%');
}

}  // namespace

// index counts from 1 and is not checked here: it must have passed validKey. The auto key is
// replaced by the row id column, which is how buildOrder recognises it.
QString TSqLiteDriver::sortKey(int index) const {
  const QString& key = sortkeys[index - 1];
  return key == getAutoKey() ? rowIdColumn : key;
}

// The reference points into keyTexts_, so use it up before another call, which may grow the list
// or refill the entry.
const TSqLiteDriver::KeyText& TSqLiteDriver::keyText(int index) const {
  // Every search splits its key into columns: each key's are kept until the
  // key or the columns of the table change.
  if (keyTexts_.size() < std::size_t(sortkeys.size())) keyTexts_.resize(std::size_t(sortkeys.size()));
  KeyText& k = keyTexts_[std::size_t(index - 1)];
  const QString& key = sortkeys[index - 1];
  if (k.shape == Felder.shape() && k.key == key) return k;
  k.key = key;
  k.shape = Felder.shape();
  k.raw = sortKey(index).split(u',');
  // raw keeps the descending marks, which belong to the sort order; cut drops them, as conditions
  // and parameter names need the bare column.
  k.cut = k.raw;
  k.parameters.clear();
  for (QString& column : k.cut) {
    column = cutDesc(column);
    k.parameters.append(u':' + column);
  }
  return k;
}

QStringList TSqLiteDriver::keyColumns(int index, bool cut) const {
  const KeyText& k = keyText(index);
  return cut ? k.cut : k.raw;
}

// Cuts at most one time fewer than the key has columns, so a "||" in the last value survives: with
// three columns "A||B||C||D" gives "A", "B" and "C||D". An invalid key counts as one column, and
// an empty string gives one empty part, so the result is not empty.
qy::KeyParts TSqLiteDriver::splitKey(int index, const QString& was) const {
  const int columns = validKey(index) ? int(keyColumns(index, false).size()) : 1;
  qy::KeyParts parts;
  qsizetype from = 0;
  while (parts.size() < columns - 1) {
    const qsizetype at = was.indexOf(QStringLiteral("||"), from);
    if (at < 0) break;
    parts.append(was.mid(from, at - from));
    from = at + 2;
  }
  parts.append(was.mid(from));
  return parts;
}

// Leading values become equalities and the last one given takes gg. For columns A,B and ">=", the
// values x,y give A = x and B >= y, while x alone gives A >= x. ok is only ever set to false, so
// the caller must start it as true.
QList<qy::WhereElement> TSqLiteDriver::buildElements(int index, const qy::KeyParts& given,
                                                     const QString& gg, bool Param,
                                                     bool& ok) const {
  const KeyText& key = keyText(index);
  const QStringList& columns = key.cut;
  const int n = int(columns.size());
  // Values beyond the key's columns stay with the last one, as in a key
  // string.
  qy::KeyParts was = given;
  // With two columns, the values x, y, z become x and a second value joined from y and z.
  if (was.size() > n) {
    const qy::KeyParts surplus = was.mid(n - 1);
    was = was.mid(0, n - 1);
    was.append(qy::joinKeyParts(surplus));
  }
  const int m = int(was.size());
  const auto restAfter = [&](int i) {  // the key-string rest after value i is not empty
    const int left = m - (i + 1);
    return left >= 2 || (left == 1 && !was[i + 1].isEmpty());
  };

  QList<qy::WhereElement> elements;
  const auto append = [&](int column, QString value, const QString& op, bool escaped = false) {
    qy::WhereElement e;
    e.column = columns[column];
    e.op = op;
    e.escaped = escaped;
    // A lone NUL character stands for an empty value; it has to go before quoting, which would
    // reject it.
    if (value.size() == 1 && value.front() == QChar(0)) value.clear();
    e.aboveAll = value == aboveAllValue;
    // A value of exactly one space is a search value in its own right and is kept from the
    // trimming.
    if (value != u" ") value = oStrings->_TrimLastSpaces(value);
    e.value = value;
    // The operand is the parameter's name even for the value above all; elementBindings supplies
    // the matching value.
    if (Param) {
      e.operand = key.parameters[column];
    } else if (e.aboveAll) {
      e.operand = QStringLiteral("X''");  // a blob sorts above every text and number
    } else {
      try {
        e.operand = oStrings->QuotedStr(value);
      } catch (const qy::ConversionError&) {
        ok = false;
        e.operand = QStringLiteral("NULL");  // compares true with nothing
      }
    }
    elements.append(e);
  };

  for (int i = 0; i < n - 1; ++i) {
    const QString v = i < m ? was[i] : QString();
    const bool more = i + 1 < m;
    // An empty value is skipped only when no value follows it. In "||y" the first column still
    // gets = '' because y narrows the search further.
    if (v.isEmpty() && !more) continue;
    if (gg == like && v.contains(likeWildcardMark))
      append(i, wildcardPattern(v), like, true);
    else
      append(i, v, restAfter(i) ? QStringLiteral("=") : gg);
  }
  // This value goes in as given, so in a like search its own "%" is a wildcard. When nothing was
  // given at all, an empty value still makes one condition on the last column, so the element list
  // is not empty.
  const QString last = n - 1 < m ? was[n - 1] : QString();
  if (!last.isEmpty() || elements.isEmpty()) append(n - 1, last, gg);
  return elements;
}

// Two elements give " WHERE (A = 'x') AND (B >= 'y')". Without MitWhere only the leading space
// remains, and no elements give an empty string.
QString TSqLiteDriver::whereText(const QList<qy::WhereElement>& elements, bool MitWhere) {
  QStringList conditions;
  for (const qy::WhereElement& e : elements) {
    QString condition = u'(' + e.column + u' ' + e.op + u' ' + e.operand;
    if (e.escaped) condition += QStringLiteral(" ESCAPE '\\'");
    conditions.append(condition + u')');
  }
  if (conditions.isEmpty()) return QString();
  return (MitWhere ? QStringLiteral(" WHERE ") : QStringLiteral(" ")) +
         conditions.join(QStringLiteral(" AND "));
}

QString TSqLiteDriver::parameterWhereText(const QList<qy::WhereElement>& elements,
                                          bool MitWhere) {
  // Searches that take turns on a slot (one key, then another) need the
  // same few texts again and again: with the values bound, a text follows
  // from the columns, operators and parameters alone.
  const auto sameShape = [&](const WhereText& t) {
    if (t.mitWhere != MitWhere || t.elements.size() != elements.size()) return false;
    for (qsizetype i = 0; i < elements.size(); ++i) {
      const qy::WhereElement& a = elements[i];
      const qy::WhereElement& b = t.elements[i];
      // Values are left out of the comparison on purpose: operand is a parameter name here, so the
      // text does not depend on them. Use this only for elements built with Param.
      if (a.column != b.column || a.op != b.op || a.operand != b.operand || a.escaped != b.escaped)
        return false;
    }
    return true;
  };
  for (const WhereText& t : std::as_const(whereTexts_))
    if (sameShape(t)) return t.text;
  // Keeps the list short to search. Dropping it whole costs only a rebuild, as callers receive
  // their own QString.
  if (whereTexts_.size() >= 32) whereTexts_.clear();
  whereTexts_.append({MitWhere, elements, whereText(elements, MitWhere)});
  return whereTexts_.back().text;
}

QString TSqLiteDriver::AufbauWhere(int index, const QString& was, bool MitWhere, const QString& gg,
                                   bool Param) {
  return AufbauWhere(index, splitKey(index, was), MitWhere, gg, Param);
}

QString TSqLiteDriver::AufbauWhere(int index, const qy::KeyParts& was, bool MitWhere,
                                   const QString& gg, bool Param) {
  if (!validKey(index)) return QString();
  TSqliteWhere& w = altwhere[slot()];
  QList<qy::WhereElement>& E = arrwhere[slot()];
  bool ok = true;
  // Only parameter texts are reused; without Param the values are part of the text, which is then
  // built anew.
  if (Param && w.gesetzt && w.aindex == index && w.aMitWhere == MitWhere && w.agg == gg &&
      w.aParam == Param) {
    // E still holds the elements of these same values, so elementBindings finds what it needs.
    if (was == w.awas) return w.aresult;
    const QList<qy::WhereElement> elements = buildElements(index, was, gg, Param, ok);
    bool same = elements.size() == E.size();
    for (int i = 0; same && i < E.size(); ++i)
      same = elements[i].column == E[i].column && elements[i].op == E[i].op &&
             elements[i].escaped == E[i].escaped;
    // The text stays, but E must take the new elements: elementBindings reads the values from
    // there, and the old ones would otherwise be bound again.
    if (same) {
      w.awas = was;
      E = elements;
      return w.aresult;
    }
  }
  w.aindex = index;
  w.awas = was;
  w.aMitWhere = MitWhere;
  w.agg = gg;
  w.aParam = Param;
  E = buildElements(index, was, gg, Param, ok);
  // The text is still built after the failure; its NULL operand makes the condition match no row.
  if (!ok) fail(QStringLiteral("a search value holds a NUL character"));
  w.aresult = Param ? parameterWhereText(E, MitWhere) : whereText(E, MitWhere);
  w.gesetzt = true;
  return w.aresult;
}

// Builds a range with the values written into the text. For column A, the bounds B and D give "
// WHERE ( (A >= 'B')) AND ( (A <= 'D'))"; with one bound empty, the other's condition is returned
// alone. Both calls go through the slot's arrwhere, which afterwards holds the elements of the one
// built last.
QString TSqLiteDriver::AufbauWhere(int index, const QString& LowKey, const QString& HighKey,
                                   bool MitWhere) {
  QString lo;
  QString hi;
  // Two equal bounds with a "%" are a pattern, not a range, and give a single like condition; lo
  // then stays empty.
  if (HighKey == LowKey && HighKey.contains(u'%')) {
    hi = AufbauWhere(index, HighKey, MitWhere, like, false);
  } else {
    if (!LowKey.isEmpty()) lo = AufbauWhere(index, LowKey, MitWhere, QStringLiteral(">="), false);
    if (!HighKey.isEmpty()) hi = AufbauWhere(index, HighKey, MitWhere, QStringLiteral("<="), false);
  }
  if (LowKey.isEmpty()) return hi;
  if (HighKey.isEmpty()) return lo;
  // Each part brings its own WHERE when MitWhere is set; it is cut off so that the joined text has
  // just the one put in front.
  const auto afterWhere = [](const QString& part) {
    const qsizetype at = part.indexOf(QStringLiteral("WHERE"));
    return at < 0 ? part : part.mid(at + 5);
  };
  QString result = MitWhere ? QStringLiteral(" WHERE ") : QString();
  if (!lo.isEmpty()) {
    result += u'(' + afterWhere(lo) + u')';
    if (!hi.isEmpty()) result += QStringLiteral(" AND (") + afterWhere(hi);
  } else {
    result += u'(' + afterWhere(hi);
  }
  // Closes the bracket that both branches above leave open.
  return result + u')';
}

// paramstr is emptied even when nothing is traced, so that no values of an earlier search remain
// in it.
qy::SqlBindings TSqLiteDriver::elementBindings(Slot s) {
  qy::SqlBindings bindings;
  paramstr.clear();
  const bool traced = traceWanted();  // the values are kept for the trace line only
  for (const qy::WhereElement& e : std::as_const(arrwhere[s])) {
    // A parameter's operand is its name: ":" + column.
    bindings.named.append({e.operand.startsWith(u':') ? e.operand : u':' + e.column,
                           e.aboveAll ? QVariant(QByteArray()) : QVariant(e.value)});
    if (traced) paramstr += u',' + e.value;
  }
  return bindings;
}

QString TSqLiteDriver::AufbauOrder(int index, const QString& gg, bool MitOrderBy,
                                   bool OrderIndexed) const {
  if (!validKey(index)) return QString();
  const QString& key = sortkeys[index - 1];
  for (const OrderText& o : std::as_const(orderTexts_))
    if (o.index == index && o.mitOrderBy == MitOrderBy && o.orderIndexed == OrderIndexed && o.gg == gg &&
        o.key == key && o.table == TabelleName)
      return o.text;
  // Texts of keys changed since are dropped, so the list stays as long as
  // the table has keys and directions in use.
  orderTexts_.removeIf([&](const OrderText& o) {
    // The size test must come first: the list of keys may have shrunk, and the index would then
    // reach past its end.
    return o.table != TabelleName || o.index > sortkeys.size() || o.key != sortkeys[o.index - 1];
  });
  QString text = buildOrder(index, gg, MitOrderBy, OrderIndexed);
  orderTexts_.append({index, gg, MitOrderBy, OrderIndexed, TabelleName, key, text});
  return text;
}

// gg "<" turns the whole order round: "A,B" with B descending becomes A descending, B ascending.
// "<Q" sets only QSO_DATE and the last column to descending and leaves the others as they are.
QString TSqLiteDriver::buildOrder(int index, const QString& gg, bool MitOrderBy,
                                  bool OrderIndexed) const {
  const QString kw = !MitOrderBy    ? QString()
                     : OrderIndexed ? QStringLiteral(" ORDER BY ")
                                    : QStringLiteral(" INDEXED BY ");
  const bool descending = gg == u"<" || gg == u"<Q";
  const QString key = sortKey(index);
  // The row id has no named index to ask for, so the INDEXED BY piece is empty.
  if (key == rowIdColumn)
    return OrderIndexed ? kw + rowIdColumn + (descending ? descendingMark : QString()) : QString();
  // A view has no indexes of its own: the table's serve it.
  if (!OrderIndexed) return isView_ ? QString() : kw + TabelleName + QStringLiteral("_index") + QString::number(index - 1);

  QStringList columns = key.split(u',');
  for (int i = 0; i < columns.size(); ++i) {
    QString& column = columns[i];
    const bool isLast = i == columns.size() - 1;
    if (gg == u"<")  // reverse the order
      column = column.endsWith(descendingMark) ? cutDesc(column) : column + descendingMark;
    else if (gg == u"<Q" && !column.endsWith(descendingMark) && (isLast || column == u"QSO_DATE"))
      column += descendingMark;
  }
  return kw + columns.join(u',');
}

QString TSqLiteDriver::AufbauGroupBy(int index) const {
  if (!validKey(index)) return QString();
  // Groups by the key's first column alone, without its descending mark, which GROUP BY does not
  // accept.
  return QStringLiteral(" GROUP BY ") + keyColumns(index, true).front();
}

// Judged by the key's text, in any case: "NR" or "NUMMER" anywhere in it is enough, whichever
// column it belongs to.
bool TSqLiteDriver::KeyIstNr(int Keynr) const {
  if (!validKey(Keynr)) return false;
  const QString key = sortkeys[Keynr - 1].toUpper();
  return key.contains(QStringLiteral("NR")) || key.contains(QStringLiteral("NUMMER"));
}

qy::KeyParts TSqLiteDriver::keyPartsFrom(int keynr, const qy::SqlQuery& q, int row) const {
  qy::KeyParts parts;
  if (q.fieldCount() == 0 || !validKey(keynr)) return parts;
  // A single field is taken for a row only if the table itself has just one column; otherwise no
  // key values are read from it.
  if (q.fieldCount() <= 1 && Felder.getLen() != 1) return parts;
  for (const QString& column : keyColumns(keynr, false)) {
    const int feld = Felder.indexOf(column);
    if (feld == 0) continue;
    QString v = qy::SqlQuery::text(q.valueAt(row, q.fieldIndex(column)));
    // An empty INTEGER field enters the key as 0, so the key string has a number in that place.
    if (v.isEmpty() && Felder.get(feld)->Feldtyp == u"INTEGER") v = QStringLiteral("0");
    parts.append(v);
  }
  return parts;
}

qy::KeyParts TSqLiteDriver::BuildKeyPartsWithNumber(int keynr) {
  RowSource source = currentRow();
  if (source.query && validKey(keynr)) {
    // A row read with the record columns only may lack the key's columns.
    const QStringList columns = keyColumns(keynr, true);
    const bool complete = std::all_of(columns.begin(), columns.end(), [&](const QString& c) {
      // Columns unknown to Felder count as present, because keyPartsFrom skips them and reading
      // the row again would not supply them.
      return source.query->fieldIndex(c) >= 0 || Felder.indexOf(c) == 0;
    });
    // Reads the row again by the slot's current id; if that yields no query, the result is an
    // empty list.
    if (!complete) source = wholeRow(aktid[slot()]);
  }
  return source.query ? keyPartsFrom(keynr, *source.query, source.row) : qy::KeyParts();
}

QString TSqLiteDriver::BuildKeyWithNumber(int keynr) {
  return qy::joinKeyParts(BuildKeyPartsWithNumber(keynr));
}

// Reads the given query at its own current row, not the driver's, and does not fetch missing
// columns. Without a query or a current row the key string is empty.
QString TSqLiteDriver::BuildKeyWithNumberExtern(int keynr, const qy::SqlQuery* DataSet) const {
  if (!DataSet || !DataSet->hasRow()) return QString();
  return qy::joinKeyParts(keyPartsFrom(keynr, *DataSet, DataSet->recNo()));
}
