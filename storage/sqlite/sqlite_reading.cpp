// Reading the current row into the record buffer, counts and free
// SELECTs.

#include <cstring>

#include "storage/database/sql_names.h"
#include "storage/sqlite/sqlite_driver.h"

using qy::autoKeyType;
using qy::blobType;
using qy::rowIdColumn;

// With five entries in Felder a result of four columns is enough, since 4 < 5 - 1 is false; three
// columns are too few.
bool TSqLiteDriver::lacksColumns(const qy::SqlQuery& q) const {
  // The column list also holds the auto-key column, which is no table column.
  return q.fieldCount() < Felder.getLen() - 1;
}

// Finds the column positions of a result once and keeps them in a fixed ring of layouts. An entry
// fits only while Felder has the same shape. The returned reference points into that ring, so a
// later call may overwrite it.
const TSqLiteDriver::FieldLayout& TSqLiteDriver::layoutOf(const qy::SqlQuery& q) {
  for (FieldLayout& l : layouts_)
    if (l.shape == Felder.shape() && (l.id == q.layoutId() || l.names == q.fieldNames())) {
      // A match by names alone takes over the new id, so the next row of this result matches
      // without comparing the name lists.
      l.id = q.layoutId();
      return l;
    }
  // No entry fits, so the ring's next place is overwritten; the index wraps to 0 after the last
  // one.
  FieldLayout& layout = layouts_[nextLayout_];
  nextLayout_ = (nextLayout_ + 1) % layouts_.size();
  layout.id = q.layoutId();
  layout.names = q.fieldNames();
  layout.shape = Felder.shape();
  // Felder counts from 1, so index 0 stays unused. A position of -1 means the result has no such
  // column.
  layout.field.assign(std::size_t(Felder.getLen() + 1), -1);
  layout.kind.assign(std::size_t(Felder.getLen() + 1), 'v');
  for (int i = 1; i <= Felder.getLen(); ++i) {
    const TSqLiteFeld& feld = *Felder.get(i);
    layout.field[std::size_t(i)] = q.fieldIndex(feld.Name);
    layout.kind[std::size_t(i)] = feld.Feldtyp == autoKeyType ? 'a' : feld.Feldtyp == blobType ? 'b' : 'v';
  }
  layout.rowId = q.fieldIndex(rowIdColumn);
  layout.rec = q.fieldIndex(QStringLiteral("Rec"));
  layout.recSize = q.fieldIndex(QStringLiteral("RecSize"));
  return layout;
}

// Returns null both when the statement fails and when no row has this id. The id is bound, so the
// statement text depends only on the column list and the table.
std::shared_ptr<qy::SqlQuery> TSqLiteDriver::rowById(qint64 id, const QString& columns) {
  auto q = sharedStatement(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") +
                           TabelleName + QStringLiteral(" WHERE hrowID=? LIMIT 1;"));
  qy::SqlBindings bindings;
  bindings.positional.append(id);
  if (!run(*q, bindings, true) || q->isEmpty()) return nullptr;
  return q;
}

// Gives the slot's current row without a new read where possible: the held query must stand on the
// row of aktid and the connection's write serial must be the one it was opened at. Otherwise the
// row is fetched again by its id. A slot with no row or no query gives a source whose query is
// null.
TSqLiteDriver::RowSource TSqLiteDriver::rowOfSlot(Slot s) {
  RowSource source;
  if (aktid[s] == -1 || !FDQuery[s]) return source;
  const qy::SqlQuery& q = *FDQuery[s];
  if (q.hasRow() && rowIdOf(q, q.recNo()) == aktid[s] &&
      q.writeSerialAtOpen() == FDConnection->writeSerial()) {
    source.query = &q;
    source.row = q.recNo();
    return source;
  }
  return wholeRow(aktid[s]);
}

void TSqLiteDriver::keepHeldRows(quint64 before) {
  for (const auto& q : FDQuery)
    if (q) q->adoptWrite(before);
}

// keep shares ownership of the statement that query points to, so the source must live as long as
// its query is used. The row number is 0 because at most one row is selected.
TSqLiteDriver::RowSource TSqLiteDriver::wholeRow(qint64 id) {
  RowSource source;
  source.keep = rowById(id, QStringLiteral("*"));
  if (source.keep) {
    source.query = source.keep.get();
    source.row = 0;
  }
  return source;
}

// Fills WorkBuffer from the record column and the Wert of the fields from the others, then lets
// FelderZuordnen match the two. fromSlot leaves inactive fields untouched. True is returned, and
// WorkBufferGelesen set, only when all of this succeeded.
bool TSqLiteDriver::readRecord(const qy::SqlQuery& q, int row, bool fromSlot) {
  feldanzahleingeschraenkt = false;
  const FieldLayout& layout = layoutOf(q);
  if (Felder.BlobVorhanden && layout.rec >= 0 && !q.blobsFetched() && layout.rowId >= 0 &&
      !q.valueAt(row, layout.rowId).isNull()) {
    // A row listed without its record is read again whole: its columns,
    // its record's size and its record in one statement, so that a write
    // of another program in between cannot pair one state of the row with
    // another. A row deleted meanwhile is not read.
    const RowSource whole = wholeRow(rowIdOf(q, row));
    if (whole.query) return readRecord(*whole.query, whole.row, fromSlot);
    // The row is gone: buffer, field values and stored values are emptied together, so nothing of
    // the previous row can be mistaken for this one.
    std::fill(WorkBuffer.begin(), WorkBuffer.end(), 0);
    for (int i = 1; i <= Felder.getLen(); ++i) Felder.get(i)->Wert.clear();
    storedValues_.assign(std::size_t(Felder.getLen()) + 1, std::nullopt);
    storedRow_ = -1;
    return false;
  }
  bool damaged = false;
  if (Felder.BlobVorhanden && layout.rec >= 0) {
    int count = SizeRec;
    bool read = true;
    if (varrec) {
      const QVariant& size = q.valueAt(row, layout.recSize);
      read = size.isValid() && !size.isNull();
      // The claimed size is held within the buffer, as it later bounds the copy: with SizeRec 100,
      // a RecSize of 140 counts as 100 and a negative one as 0.
      count = std::clamp(int(size.toLongLong()), 0, SizeRec);
    }
    if (!fromSlot && q.valueAt(row, layout.rowId).isNull()) read = false;
    if (read) {
      const QVariant& blob = q.valueAt(row, layout.rec);
      // A record may be written shorter than the table's records (a write
      // length below the record size); it reads with the bytes there, the
      // rest zero. A record cut below what its row was written with (the
      // length a variable record's row claims, at least one byte of a fixed
      // one) is damaged: it is never taken for a whole record. Its column
      // values are still read, so that nothing of another row stays to be
      // written.
      const qint64 id = rowIdOf(q, row);
      const QByteArray bytes = blob.toByteArray();
      // With SizeRec 100 and 60 bytes present, a fixed record passes (60 >= 1) and gets 40 zero
      // bytes. A variable record whose row claims 80 is damaged (60 < 80). A variable record
      // claiming 0 passes even when empty.
      const int written = varrec ? count : 1;
      damaged = bytes.size() < written;
      if (damaged) {
        markDamaged(id, bytes.isEmpty() ? -1 : int(bytes.size()), written);
      } else {
        // The row reads whole again, so it is forgotten as damaged and a later damage would be
        // reported anew.
        damagedRows_.remove(id);
        const std::size_t held = std::size_t(std::min<qsizetype>(bytes.size(), count));
        std::memcpy(WorkBuffer.data(), bytes.constData(), held);
        std::fill(WorkBuffer.begin() + std::ptrdiff_t(held), WorkBuffer.begin() + count, 0);
      }
    }
  }
  // Names the row that storedValues_ belongs to; -1 when the result has no row id or it is null.
  storedRow_ = layout.rowId >= 0 && !q.valueAt(row, layout.rowId).isNull()
                   ? q.valueAt(row, layout.rowId).toLongLong()
                   : -1;
  // An entry without a value means the column was not read, which differs from a column read as
  // empty text. Auto-key, blob and skipped inactive fields stay without one.
  storedValues_.assign(std::size_t(Felder.getLen()) + 1, std::nullopt);
  for (int i = 1; i <= Felder.getLen(); ++i) {
    TSqLiteFeld& feld = *Felder.get(i);
    if (fromSlot && feld.inaktiv) continue;
    const char kind = layout.kind[std::size_t(i)];
    // The auto-key value comes from the row id column. Kind 'b' matches neither branch, so a blob
    // field's Wert is not set here.
    if (kind == 'a') {
      if (layout.rowId >= 0) feld.Wert = qy::SqlQuery::text(q.valueAt(row, layout.rowId));
    } else if (kind == 'v') {
      const int field = layout.field[std::size_t(i)];
      if (field >= 0) {
        feld.Wert = qy::SqlQuery::text(q.valueAt(row, field));
        storedValues_[std::size_t(i)] = feld.Wert;
      } else {
        feld.Wert.clear();  // not read: no value of another row stays
      }
    }
  }
  // Leaves only after the columns are read, but before FelderZuordnen could spread the zeroed
  // buffer into the fields.
  if (damaged) return false;
  try {
    if (FelderZuordnen) FelderZuordnen(WorkBuffer.data(), &Felder, true, this);
  } catch (const std::exception& e) {
    return fail(QString::fromUtf8(e.what()));
  }
  WorkBufferGelesen = true;
  return true;
}

// The buffer is zeroed on every call, but the error is raised once per row until readRecord finds
// the row whole again. A negative held stands for no record at all.
void TSqLiteDriver::markDamaged(qint64 row, int held, int expected) {
  std::fill(WorkBuffer.begin(), WorkBuffer.end(), 0);
  if (damagedRows_.contains(row)) return;
  damagedRows_.insert(row);
  fail(held < 0 ? QStringLiteral("row %1 is damaged: it holds no record").arg(row)
                : QStringLiteral("row %1 is damaged: its record holds %2 of %3 bytes")
                      .arg(row)
                      .arg(held)
                      .arg(expected));
}

// Loads the current row only if the buffer is not yet read or erzwingen asks for it. The same
// pointer comes back on every path, also when no row could be read, so the pointer alone does not
// prove a read.
void* TSqLiteDriver::getPRec(bool erzwingen) {
  void* buffer = WorkBuffer.data();
  if (WorkBufferGelesen && !erzwingen) return buffer;
  if (FDTableLink) {
    qy::SqlQuery& link = *FDTableLink;
    if (lacksColumns(link) && !feldanzahleingeschraenkt) {
      // The linked query itself is prepared anew, so afterwards it holds this single row instead
      // of the result it had.
      const QString sql = QStringLiteral("SELECT * FROM ") + TabelleName +
                          QStringLiteral(" WHERE hrowID='") + QString::number(aktid[slot()]) +
                          QStringLiteral("' LIMIT 1;");
      if (!link.prepare(sql) || !link.bind({}) || !link.open()) {
        failQuery(link);
        return buffer;
      }
      if (lacksColumns(link)) return buffer;
    }
    if (link.hasRow()) readRecord(link, link.recNo(), false);
    return buffer;
  }
  if (aktid[slot()] == -1) return buffer;
  const RowSource source = currentRow();
  if (!source.query) return buffer;
  // A slot's own query with a selection head may carry fewer columns and is still read; the
  // missing ones come out empty. A row fetched again by id gets no such exception.
  const bool narrow = source.query == FDQuery[slot()].get() && !selection_[slot()].head.isEmpty();
  if (lacksColumns(*source.query) && !feldanzahleingeschraenkt && !narrow) return buffer;
  readRecord(*source.query, source.row, true);
  return buffer;
}

// Makes the row with id i current, without filling the buffer.
bool TSqLiteDriver::getrecbyrefnr(int i) {
  const Slot s = slot();
  // The row by a bound number: one statement for every row, parsed once.
  const QString sql = QStringLiteral("SELECT * FROM ") + TabelleName + QStringLiteral(" WHERE hrowID=? LIMIT 1");
  Selection byRow;
  byRow.bindings.positional = {i};
  if (Locatestattselect) {
    // The flag holds for one call only, so it is cleared before anything can return.
    Locatestattselect = false;
    qy::SqlQuery& q = query();
    bool usable = q.isActive();
    if (usable && lacksColumns(q)) {
      usable = select(sql + u';', byRow.bindings, byRow, 1, false) && !lacksColumns(q);
      if (!usable) return false;
    }
    // If the row is not in the open result, control falls through to the select below.
    if (usable && q.locate(q.fieldIndex(rowIdColumn), i)) {
      aktid[s] = i;
      WorkBufferGelesen = false;
      return true;
    }
  }
  // The text is the same for every id, so DoSQL has to compare the bindings too before it reuses a
  // result.
  altsqltext[s] = sql + u';';
  bool found = false;
  if (select(altsqltext[s], byRow.bindings, byRow, 1, false)) found = takeRow(0);
  aktqref[s] = query().recordCount();
  traceSlot("getrecbyrefnr", [&] {
    return QString::number(aktqref[s]) + QStringLiteral(": ") + sql + u' ' + QString::number(i) + u' ' + TabelleName;
  });
  return found;
}

// DataSet is used by later getPRec calls, so it must stay alive until another one is linked. Null
// unlinks, and getPRec goes by the slot again.
void TSqLiteDriver::LinkTable(qy::SqlQuery* DataSet) {
  FDTableLink = DataSet;
  const int before = aktid[0];
  aktid[0] = -1;
  if (DataSet && DataSet->hasRow()) {
    const QVariant& id = DataSet->value(DataSet->fieldIndex(rowIdColumn));
    if (id.isValid() && !id.isNull()) aktid[0] = int(id.toLongLong());
  }
  // The buffer stays valid only for the same row.
  WorkBufferGelesen = aktid[0] == before;
}

// A remembered count must be above 0 to be used; a count of 0 is always asked again. UsedKeys
// shares iusedrecs_i and iusedrecs_s, so each of the two displaces the other's result.
int TSqLiteDriver::zaehle(const qy::SqlFragment& sqlzusatz, const QString& distinct) {
  // Only the count of all rows is remembered, and only until the database
  // changes.
  if (iusedrecs_i > 0 && sqlzusatz.text == iusedrecs_s && sqlzusatz.values.isEmpty() &&
      distinct == countDistinct_ && countStamp_ == changeCounter())
    return iusedrecs_i;
  // A column name cannot be bound as a parameter and goes into the statement text, so only * or a
  // valid name may pass.
  if (distinct != u"*" && !qy::isSqlName(distinct)) {
    fail(QStringLiteral("invalid column: ") + distinct);
    return 0;
  }
  const QString condition =
      sqlzusatz.isEmpty() ? QString() : QStringLiteral(" WHERE ") + sqlzusatz.text;
  // For a column Ort this gives COUNT(DISTINCT(Ort)), which leaves out nulls; * counts every row.
  const QString counted =
      distinct == u"*" ? distinct : QStringLiteral("DISTINCT(") + distinct + u')';
  const QString sql = QStringLiteral("SELECT COUNT(") + counted + QStringLiteral(") FROM ") +
                      TabelleName + condition + u';';
  // Taken before counting: a change made meanwhile then makes the remembered count stale instead
  // of hiding behind a newer stamp.
  const quint64 stamp = sqlzusatz.isEmpty() ? changeCounter() : 0;
  qy::SqlQuery& q = statement(sql);
  qy::SqlBindings bindings;
  bindings.positional = sqlzusatz.values;
  int result = 0;
  if (run(q, bindings, true)) {
    result = int(q.value(0).toLongLong());
    q.close();
  }
  iusedrecs_i = result;
  iusedrecs_s = condition;
  countDistinct_ = distinct;
  countStamp_ = stamp;
  traceSlot("zaehle", [&] {
    return QString::number(result) + QStringLiteral(": ") + TabelleName + u' ' + sql;
  });
  return result;
}

int TSqLiteDriver::UsedKeys(int) {
  // Every row has one entry in every index.
  if (iusedrecs_i >= 0 && iusedrecs_s == u"usedkeys" && countStamp_ == changeCounter())
    return iusedrecs_i;
  const quint64 stamp = changeCounter();
  qy::SqlQuery& q = statement(QStringLiteral("SELECT COUNT(*) FROM ") + TabelleName + u';');
  int result = 0;
  if (run(q, {}, true)) {
    result = int(q.value(0).toLongLong());
    q.close();
  }
  iusedrecs_i = result;
  // The marker keeps this entry from being taken for a count by zaehle, which stores an empty text
  // for all rows.
  iusedrecs_s = QStringLiteral("usedkeys");
  countStamp_ = stamp;
  return result;
}

int TSqLiteDriver::RecordCount() {
  const qy::SqlQuery& q = query();
  if (!q.isActive()) return 0;
  const Selection& sel = selection_[slot()];
  // A pageable selection counts its whole range, not the rows loaded: low 20 and high 70 give 50.
  return sel.pageable ? sel.high - sel.low : q.recordCount();
}

// Runs the statement and takes its first row. The open result is used again, from row 0, if text
// and bindings are equal, it is not pageable and fresh accepts it.
bool TSqLiteDriver::DoSQL(const qy::SqlFragment& sqlzusatz) {
  const Slot s = slot();
  const QString sql = sqlzusatz.text + u';';
  Selection sel;
  sel.bindings.positional = sqlzusatz.values;
  const Selection& held = selection_[s];
  const bool same = sql == altsqltext[s] && query().isActive() && !held.pageable &&
                    held.bindings == sel.bindings && fresh(held);
  bool ok = same;
  if (!same) {
    altsqltext[s] = sql;
    ok = select(sql, sel.bindings, sel, -1, true);
  }
  const bool found = ok && takeRow(0);
  aktqref[s] = query().recordCount();
  traceSlot("dosql", [&] { return QString::number(aktqref[s]) + QStringLiteral(": ") + sql; });
  return found;
}

// Steps on from the row the slot's query stands on, so a search must have found one first. Without
// a next row it calls Clear and returns false.
bool TSqLiteDriver::NaechsteSQL() {
  qy::SqlQuery& q = query();
  const bool found = q.isActive() && q.hasRow() && takeRow(q.recNo() + 1);
  if (!found) Clear();
  traceSlot("naechstesql", [&] { return TabelleName; });
  return found;
}

// Appends one line per row to ts without emptying it first. Every value is followed by a
// semicolon, the last one too: 1 and a become "1;a;".
bool TSqLiteDriver::DoSQLAlsTabelle(const qy::SqlFragment& sqlzusatz, QStringList& ts) {
  const QString sql = sqlzusatz.text + u';';
  qy::SqlQuery& q = statement(sql);
  qy::SqlBindings bindings;
  bindings.positional = sqlzusatz.values;
  bool found = false;
  if (run(q, bindings, true)) {
    for (int row = 0; row < q.recordCount(); ++row) {
      QString line;
      for (int field = 0; field < q.fieldCount(); ++field)
        line += qy::SqlQuery::text(q.valueAt(row, field)) + u';';
      ts.append(line);
    }
    found = !q.isEmpty();
    q.close();
  }
  if (traceWanted())
    SQLMonitorZeile(QStringLiteral("dosqlTable (") + sql + u')', QString::number(ts.size()));
  return found;
}

// Affects slot 0 only, whose query must already exist. Rows listed without blobs are fetched whole
// by readRecord when their record is needed.
void TSqLiteDriver::FetchBlobs(bool janein) { FDQuery[0]->setFetchBlobs(janein); }
