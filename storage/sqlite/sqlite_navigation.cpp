// Walking a table in key order: selections on the query slots, read a page
// at a time, with the current row's hrowID as the position.
//
// A slot holds the rows of its selection from offset `base` on. The rows
// [low, high) count as the pages fetched so far; moving past them is where
// a page statement runs ("LIMIT offset,count"). When the database has not
// changed since the held rows were read, rows already held beyond that
// point stand for the page, which the statement would return unchanged.
// Forward page statements ask for more rows each time (up to
// readAheadLimit), so a long walk runs few statements; deep in a selection
// they start after the last row held instead of skipping the rows before it
// once more.

#include <algorithm>

#include "storage/database/sql_conditions.h"
#include "storage/database/sql_names.h"
#include "storage/sqlite/sqlite_driver.h"

using qy::autoKeyType;
using qy::descendingMark;
using qy::elapsedMs;
using qy::rowIdColumn;

namespace {

constexpr int readAheadLimit = 8192;
// Deeper into a selection, a page statement would skip over more rows than
// it returns: further rows are then fetched after the last row held.
constexpr int continueAfterFrom = 1000;

// Columns of a restricted selection: plain names joined by ",".
bool isColumnSelection(const QString& columns) {
  const QStringList names = columns.split(u',');
  return std::all_of(names.begin(), names.end(),
                     [](const QString& name) { return qy::isSqlName(name.trimmed()); });
}

}  // namespace

bool TSqLiteDriver::usesParameters() const {
  return TabelleName != u"QYLABELS" && TabelleName != u"TLLABELS";
}

int TSqLiteDriver::rowIdOf(const qy::SqlQuery& q, int row) const {
  const int field = q.fieldIndex(rowIdColumn);
  // A selection restricted to other columns stands on a row of unknown id.
  return field < 0 ? 0 : int(q.valueAt(row, field).toLongLong());
}

void TSqLiteDriver::Clear() {
  const Slot s = slot();
  aktid[s] = -1;
  aktqref[s] = 0;
  WorkBufferGelesen = false;
  iusedrecs_i = -1;
  iusedrecs_s.clear();
  std::fill(WorkBuffer.begin(), WorkBuffer.end(), 0);
  // No row is current, so none may be changed by its id.
  Felder.SetWert(rowIdColumn, QString());
}

void TSqLiteDriver::setCacheLimit(int Limit, int Limitab) {
  cacheLimit = Limit;
  cacheLimitab = Limitab;
}

bool TSqLiteDriver::takeRow(int row) {
  qy::SqlQuery& q = query();
  if (!q.moveTo(row)) {
    Clear();
    return false;
  }
  aktid[slot()] = rowIdOf(q, row);
  WorkBufferGelesen = false;
  return true;
}

// Runs a selection on the current slot. limit: rows asked for, -1 for all.
bool TSqLiteDriver::select(const QString& sql, const qy::SqlBindings& bindings, Selection sel,
                           int limit, bool stamp) {
  qy::SqlQuery& q = query();
  sel.stamped = stamp;
  if (stamp) sel.changeStamp = changeCounter();
  selection_[slot()] = Selection();
  if (!q.prepare(sql) || !q.bind(bindings) || !q.open()) {
    Clear();
    return failQuery(q);
  }
  const int n = q.recordCount();
  sel.low = sel.base;
  sel.high = sel.base + n;
  sel.complete = limit < 0 || n < limit;
  sel.nextFetch = cacheLimit;
  selection_[slot()] = sel;
  return true;
}

QString TSqLiteDriver::narrowHead(int index) const {
  if (leseSpalten_.isEmpty()) return QString();
  const QString key = validKey(index) ? sortkeys[index - 1] : QString();
  NarrowHead& kept = narrowHead_;
  if (kept.index == index && kept.shape == Felder.shape() && kept.key == key && kept.table == TabelleName &&
      kept.columns == leseSpalten_)
    return kept.text;
  QStringList columns{rowIdColumn};
  const auto take = [&](const QString& name) {
    const int field = Felder.indexOf(name);
    if (field > 0 && Felder.get(field)->Feldtyp != autoKeyType &&
        !columns.contains(name, Qt::CaseInsensitive))
      columns.append(name);
  };
  for (const QString& name : leseSpalten_) take(name);
  if (validKey(index))
    for (const QString& name : keyColumns(index, true)) take(name);
  kept = {leseSpalten_, index, key, Felder.shape(), TabelleName,
          QStringLiteral("SELECT ") + columns.join(u',') + QStringLiteral(" FROM ") + TabelleName};
  return kept.text;
}

void TSqLiteDriver::LeseSpalten(const QString& columns) {
  leseSpalten_.clear();
  if (columns.isEmpty()) return;
  if (!qy::isSqlColumnList(columns)) {
    fail(QStringLiteral("invalid column list: ") + columns);
    return;
  }
  leseSpalten_ = columns.split(u',');
}

QString TSqLiteDriver::headOf(const Selection& sel) const {
  return sel.head.isEmpty() ? selectAll_ : sel.head;
}

QString TSqLiteDriver::pageStatement(const Selection& sel, int offset, int count) const {
  return headOf(sel) + sel.indexed + sel.where + sel.order +
         QStringLiteral(" LIMIT ") + QString::number(offset) + u',' + QString::number(count) + u';';
}

bool TSqLiteDriver::fresh(const Selection& sel) const {
  return sel.stamped && sel.changeStamp == changeCounter();
}

// Fetches rows of the current slot's selection from offset on; the rows held
// so far stay when there are none.
bool TSqLiteDriver::fetchPage(int offset, int count) {
  const Slot s = slot();
  Selection& sel = selection_[s];
  qy::SqlQuery& q = query();
  pageSql_ = pageStatement(sel, offset, count);
  altsqltext[s].clear();
  const quint64 stamp = changeCounter();
  if (!q.prepare(pageSql_) || !q.bind(sel.bindings) || !q.open(true)) {
    sel.pageable = false;
    Clear();
    return failQuery(q);
  }
  const int n = q.lastOpenCount();
  if (n == 0) return false;
  sel.changeStamp = stamp;
  sel.stamped = true;
  sel.base = offset;
  sel.complete = n < count;
  return true;
}

// The rows that follow the last one held, found by its key values and row
// id rather than by skipping `offset` rows again: while the database is
// unchanged this returns what the page statement at that offset returns.
// Falls back to the page statement where the order does not allow it.
bool TSqLiteDriver::fetchAfterHeld(int count) {
  Selection& sel = selection_[slot()];
  qy::SqlQuery& q = query();
  const int offset = sel.base + q.recordCount();
  const QString orderBy = QStringLiteral(" ORDER BY ");
  const QString where = sel.where.trimmed();
  if (!sel.order.startsWith(orderBy) || where.contains(QStringLiteral("GROUP BY")) ||
      !(where.isEmpty() || where.startsWith(QStringLiteral("WHERE "))))
    return fetchPage(offset, count);
  QStringList columns = sel.order.mid(orderBy.size()).split(u',');
  const bool descending = columns.front().endsWith(descendingMark);
  for (QString& column : columns) {
    if (column.endsWith(descendingMark) != descending) return fetchPage(offset, count);
    if (descending) column.chop(descendingMark.size());
  }
  if (columns.back() != rowIdColumn) columns.append(rowIdColumn);
  qy::SqlBindings bindings = sel.bindings;
  for (const QString& column : std::as_const(columns)) {
    const QVariant& value = q.valueAt(q.recordCount() - 1, q.fieldIndex(column));
    if (!value.isValid() || value.isNull()) return fetchPage(offset, count);
    bindings.positional.append(value);
  }
  const QString after = u'(' + columns.join(u',') +
                        (descending ? QStringLiteral(") < (") : QStringLiteral(") > (")) +
                        QStringList(columns.size(), QStringLiteral("?")).join(u',') + u')';
  pageSql_ = headOf(sel) + sel.indexed +
             (where.isEmpty()
                  ? QStringLiteral(" WHERE ") + after
                  : QStringLiteral(" WHERE (") + where.mid(6) + QStringLiteral(") AND ") + after) +
             orderBy + columns.join(descending ? descendingMark + u',' : QStringLiteral(",")) +
             (descending ? descendingMark : QString()) + QStringLiteral(" LIMIT ") +
             QString::number(count) + u';';
  altsqltext[slot()].clear();
  const quint64 stamp = changeCounter();
  if (!q.prepare(pageSql_) || !q.bind(bindings) || !q.open(true)) {
    sel.pageable = false;
    Clear();
    return failQuery(q);
  }
  const int n = q.lastOpenCount();
  if (n == 0) {
    sel.complete = true;
    return false;
  }
  sel.changeStamp = stamp;
  sel.stamped = true;
  sel.complete = n < count;
  return true;
}

// One row on in the selection's order (direction 1) or back (-1).
bool TSqLiteDriver::stepSelection(int direction) {
  qy::SqlQuery& q = query();
  Selection& sel = selection_[slot()];
  if (!q.isActive()) return false;
  const int held = q.recordCount();
  const int current =
      q.hasRow() ? sel.base + q.recNo() : (direction > 0 ? sel.base - 1 : sel.base + held);
  const int target = current + direction;
  if (target < 0) return false;
  const int index = target - sel.base;
  const bool isHeld = index >= 0 && index < held;

  if (isHeld && target >= sel.low && target < sel.high) return takeRow(index);
  // From here on the original would run a page statement.
  const bool isFresh = fresh(sel);
  if (isHeld && isFresh) {
    // The page statement would return the rows held: take them as the page.
    if (direction > 0) {
      sel.low = target;
      sel.high = std::min(target + cacheLimit, sel.base + held);
    } else {
      sel.high = sel.low;
      sel.low = std::max(sel.base, target - cacheLimit + 1);
    }
    return takeRow(index);
  }
  if (direction > 0 && sel.complete && target >= sel.base + held && isFresh) return false;
  if (!sel.pageable) return false;

  if (direction > 0) {
    const int count = std::clamp(sel.nextFetch, cacheLimit, std::max(cacheLimit, readAheadLimit));
    const bool continues =
        isFresh && held > 0 && target == sel.base + held && target >= continueAfterFrom;
    if (!(continues ? fetchAfterHeld(count) : fetchPage(target, count))) return false;
    sel.base = target;
    sel.nextFetch = std::min(count * 2, readAheadLimit);
    sel.low = target;
    sel.high = target + std::min(q.lastOpenCount(), cacheLimit);
    return takeRow(0);
  }
  const int low = std::max(0, target - cacheLimit + 1);
  if (!fetchPage(low, target - low + 1)) return false;
  sel.complete = false;
  sel.low = low;
  sel.high = low + q.lastOpenCount();
  return takeRow(q.recordCount() - 1);
}

bool TSqLiteDriver::Erste(int index, bool NurErste, bool MitCacheLimit,
                          const qy::SqlFragment& SQLZusatz, const QString& nurspalten) {
  const Slot s = slot();
  aktwhere.clear();
  Selection sel;
  sel.head = narrowHead(index);
  QString head = headOf(sel);
  if (!nurspalten.isEmpty()) {
    if (!isColumnSelection(nurspalten))
      return fail(QStringLiteral("invalid column list: ") + nurspalten);
    head = QStringLiteral("SELECT ") + nurspalten + QStringLiteral(" FROM ") + TabelleName;
    feldanzahleingeschraenkt = true;
  }
  const QString order = AufbauOrder(index, QString(), true, true);
  QString grouping;
  if (istgroupby) {
    if (groupbyZusatz.isEmpty())
      grouping = AufbauGroupBy(index);
    else if (qy::isSqlColumnList(groupbyZusatz))
      grouping = QStringLiteral(" GROUP BY ") + groupbyZusatz + u' ';
    else
      return fail(QStringLiteral("invalid column list: ") + groupbyZusatz);
  }
  const QString condition =
      SQLZusatz.isEmpty() ? QString() : QStringLiteral(" WHERE ") + SQLZusatz.text + u' ';
  aktwhere = condition + grouping;

  QString limitText;
  int limit = -1;
  if (NurErste) {
    limitText = QStringLiteral(" LIMIT 1");
    limit = 1;
  } else if (MitCacheLimit) {
    limitText = QStringLiteral(" LIMIT ") + QString::number(cacheLimit);
    if (cacheLimitab > 0) limitText += QStringLiteral(" OFFSET ") + QString::number(cacheLimitab);
    limit = cacheLimit;
  }
  const QString sql = head + condition + grouping + order + limitText + u';';

  sel.pageable = true;
  sel.indexed = istgroupby ? QString() : AufbauOrder(index, QString(), true, false);
  sel.where = aktwhere;
  sel.order = order;
  sel.bindings.positional = SQLZusatz.values;
  sel.base = MitCacheLimit && !NurErste ? std::max(cacheLimitab, 0) : 0;

  const Selection& held = selection_[s];
  // The same statement again returns the rows held, unless the database
  // changed since they were read.
  const bool same = sql == altsqltext[s] && query().isActive() && held.pageable &&
                    held.bindings == sel.bindings && fresh(held);
  bool ok = same;
  if (!same) {
    altsqltext[s] = sql;
    ok = select(sql, sel.bindings, sel, limit, true);
  }
  const bool found = ok && takeRow(0);
  aktqref[s] = selection_[s].high;
  traceSlot("erste", [&] {
    return QString::number(aktqref[s]) + QStringLiteral(": ") + sql + u' ' + TabelleName;
  });
  return found;
}

bool TSqLiteDriver::Letzte(int index, bool nurLetzte, bool MitCacheLimit) {
  const Slot s = slot();
  aktwhere.clear();
  const bool reversed = nurLetzte || MitCacheLimit;
  const QString order = AufbauOrder(index, reversed ? QStringLiteral("<") : QString(), true, true);
  const int limit = nurLetzte ? 1 : MitCacheLimit ? cacheLimit : -1;
  Selection sel;
  sel.head = narrowHead(index);
  const QString sql = headOf(sel) + order +
                      (limit < 0 ? QString() : QStringLiteral(" LIMIT ") + QString::number(limit));
  altsqltext[s].clear();

  sel.pageable = true;
  sel.indexed = AufbauOrder(index, QString(), true, false);
  sel.order = order;
  sel.reversed = reversed;
  bool found = false;
  if (select(sql + u';', {}, sel, limit, false))
    found = takeRow(reversed ? 0 : query().recordCount() - 1);
  aktqref[s] = selection_[s].high;
  traceSlot("letzte", [&] { return QString::number(aktqref[s]) + QStringLiteral(": ") + sql; });
  return found;
}

bool TSqLiteDriver::Finde(int index, const QString& was, bool NurErste, bool alle,
                          const qy::SqlFragment& SQLZusatz) {
  return findeSearch(index, splitKey(index, was), QStringLiteral("="), NurErste, alle, SQLZusatz);
}

bool TSqLiteDriver::Finde(int index, const qy::KeyParts& was, bool NurErste, bool alle,
                          const qy::SqlFragment& SQLZusatz) {
  return findeSearch(index, was, QStringLiteral("="), NurErste, alle, SQLZusatz);
}

bool TSqLiteDriver::Search(int index, const QString& was, bool NurErste, bool alle,
                           const qy::SqlFragment& SQLZusatz) {
  return Search(index, splitKey(index, was), NurErste, alle, SQLZusatz);
}

bool TSqLiteDriver::Search(int index, const qy::KeyParts& was, bool NurErste, bool alle,
                           const qy::SqlFragment& SQLZusatz) {
  const bool pattern =
      usesParameters() &&
      std::any_of(was.begin(), was.end(), [](const QString& part) { return part.contains(u'%'); });
  return findeSearch(index, was, pattern ? QStringLiteral("like") : searchOperator(index, was, SQLZusatz),
                     NurErste, alle, SQLZusatz);
}

QString TSqLiteDriver::searchOperator(int index, const qy::KeyParts& was,
                                      const qy::SqlFragment& condition) const {
  // Given a lower bound and an equality on one column, SQLite seeks by the
  // bound and walks every row above the value; a value worked for the
  // first time on a band would walk the band's rest. Only the last value
  // takes the search's operator.
  const QString from = QStringLiteral(">=");
  if (condition.equalities.isEmpty() || !validKey(index)) return from;
  bool ok = true;
  const QList<qy::WhereElement> elements = buildElements(index, was, from, usesParameters(), ok);
  if (!ok || elements.isEmpty()) return from;
  const qy::WhereElement& last = elements.back();
  return last.op == from && !last.aboveAll && qy::holdsEqual(condition, last.column, last.value)
             ? QStringLiteral("=")
             : from;
}

bool TSqLiteDriver::findeSearch(int index, const qy::KeyParts& was, const QString& gg,
                                bool NurErste, bool alle, const qy::SqlFragment& SQLZusatz) {
  QElapsedTimer timer;
  if (traceWanted()) timer.start();
  const Slot s = slot();
  const bool param = usesParameters();
  const QString keyWhere = AufbauWhere(index, was, true, gg, param);
  const QString indexed = AufbauOrder(index, QString(), true, false);
  const QString order =
      AufbauOrder(index, SearchDESC ? QStringLiteral("<Q") : QString(), true, true);
  const int limit = NurErste ? 1 : alle ? -1 : cacheLimit;
  Selection sel;
  sel.head = narrowHead(index);
  // Search after search on a slot runs the same text with new values: it is
  // put together again only when one of its pieces changed.
  SearchText& t = searchTexts_[s];
  const QString head = headOf(sel);
  if (!(t.known && t.limit == limit && t.keyWhere == keyWhere && t.zusatz == SQLZusatz.text &&
        t.indexed == indexed && t.order == order && t.head == head)) {
    t.known = true;
    t.limit = limit;
    t.keyWhere = keyWhere;
    t.zusatz = SQLZusatz.text;
    t.indexed = indexed;
    t.order = order;
    t.head = head;
    t.where = keyWhere;
    if (!SQLZusatz.isEmpty())
      t.where = keyWhere.isEmpty() ? QStringLiteral(" WHERE ") + SQLZusatz.text + u' '
                                   : keyWhere + QStringLiteral(" AND ") + qy::andOperand(SQLZusatz.text);
    t.sql = head + indexed + t.where + order +
            (limit < 0 ? QString() : QStringLiteral(" LIMIT ") + QString::number(limit));
    t.statement = t.sql + u';';
  }
  const QString& where = t.where;
  const QString& sql = t.sql;
  altsqltext[s] = t.statement;

  sel.pageable = true;
  sel.indexed = indexed;
  sel.where = where;
  sel.order = order;
  if (param)
    sel.bindings = elementBindings(s);
  else
    paramstr.clear();
  sel.bindings.positional = SQLZusatz.values;

  bool found = false;
  if (select(altsqltext[s], sel.bindings, sel, limit, false)) {
    if (query().isEmpty()) {
      // A failed exact find keeps the remembered count.
      const int count = iusedrecs_i;
      const QString countFor = iusedrecs_s;
      Clear();
      if (gg == u"=") {
        iusedrecs_i = count;
        iusedrecs_s = countFor;
      }
    } else {
      found = takeRow(0);
    }
  }
  aktqref[s] = found ? selection_[s].high : 0;
  aktwhere = where;
  if (traceWanted())
    SQLMonitorZeile(QStringLiteral("findesearch [") + gg + QStringLiteral("] (") +
                        QString::number(aktFDQuery) + u')',
                    QString::number(aktqref[s]) + u'/' + QString::number(elapsedMs(timer)) +
                        QStringLiteral(": ") + sql + QStringLiteral(" - ") + paramstr);
  return found;
}

bool TSqLiteDriver::SearchKey(int index, const QString& was, const QString& gg) {
  const Slot s = slot();
  const QString where = AufbauWhere(index, was, true, gg, false);
  const QString order = AufbauOrder(index, gg, true, true);
  const QString indexed = AufbauOrder(index, gg, true, false);
  Selection sel;
  sel.head = narrowHead(index);
  const QString sql = headOf(sel) + indexed + where + order + QStringLiteral(" LIMIT 1;");
  sel.pageable = true;
  sel.indexed = indexed;
  sel.where = where;
  sel.order = order;
  const bool same = sql == altsqltext[s] && query().isActive() && fresh(selection_[s]);
  bool ok = same;
  if (!same) {
    altsqltext[s] = sql;
    ok = select(sql, {}, sel, 1, true);
  }
  const bool found = ok && takeRow(0);
  aktqref[s] = selection_[s].high;
  aktwhere = where;
  return found;
}

bool TSqLiteDriver::Naechste(int) {
  QElapsedTimer timer;
  if (traceWanted()) timer.start();
  pageSql_.clear();
  const Slot s = slot();
  const bool found = stepSelection(selection_[s].reversed ? -1 : 1);
  if (found)
    aktqref[s] = selection_[s].high;
  else
    Clear();
  traceSlot("naechste", [&] {
    return QString::number(aktqref[s]) + u'/' + QString::number(elapsedMs(timer)) +
           QStringLiteral(": ") + pageSql_ + u' ' + TabelleName;
  });
  return found;
}

bool TSqLiteDriver::Vorige(int) {
  const Slot s = slot();
  const bool found = stepSelection(selection_[s].reversed ? 1 : -1);
  if (found)
    aktqref[s] = selection_[s].high;
  else
    Clear();
  return found;
}

bool TSqLiteDriver::NextKey(int Keynr, int& Ref, QString& KS) {
  if (!Naechste(Keynr)) return false;
  Ref = GetWorkRefNr();
  KS = BuildKeyWithNumber(Keynr);
  return true;
}

bool TSqLiteDriver::PrevKey(int Keynr, int& Ref, QString& KS) {
  if (!Vorige(Keynr)) return false;
  Ref = GetWorkRefNr();
  KS = BuildKeyWithNumber(Keynr);
  return true;
}

// Stands on row Ref within the rows of key Keynr in key order, so that the
// walk goes on from there.
bool TSqLiteDriver::positionAtRef(int Keynr, int Ref) {
  const Slot s = slot();
  aktwhere.clear();
  Selection sel;
  sel.pageable = true;
  sel.indexed = AufbauOrder(Keynr, QString(), true, false);
  sel.order = AufbauOrder(Keynr, QString(), true, true);
  qy::SqlQuery& ids = statement(QStringLiteral("SELECT hrowID FROM ") + TabelleName + sel.indexed +
                                sel.order + u';');
  if (!run(ids, {}, true)) return false;
  const bool known = ids.locate(0, Ref);
  const int offset = ids.recNo();
  ids.close();
  if (!known) {
    Clear();
    return false;
  }
  sel.base = offset;
  altsqltext[s].clear();
  if (!select(pageStatement(sel, offset, cacheLimit), {}, sel, cacheLimit, false)) return false;
  if (query().isEmpty() || rowIdOf(query(), 0) != Ref) {
    Clear();
    return false;
  }
  aktqref[s] = selection_[s].high;
  return takeRow(0);
}

bool TSqLiteDriver::FindKeyAndRef(int Keynr, int& Ref, QString& KS, int) {
  bool found;
  if (Ref <= 0)
    found = KS.isEmpty() ? Erste(Keynr, false, true) : Search(Keynr, KS, false, false);
  else
    found = positionAtRef(Keynr, Ref);
  if (found) {
    Ref = GetWorkRefNr();
    KS = BuildKeyWithNumber(Keynr);
  }
  return found;
}
