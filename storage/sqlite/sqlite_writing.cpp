// Writing rows: add, change, copy, delete, empty, free statements. Every
// write is a prepared statement with bound values, kept per slot and text.

#include <algorithm>
#include <optional>

#include "foundation/errors.h"
#include "foundation/strings/vqstrings.h"
#include "platform/sqlite/transaction.h"
#include "storage/database/sql_names.h"
#include "storage/sqlite/sqlite_driver.h"

using qy::autoKeyType;
using qy::blobType;
using qy::elapsedMs;
using qy::rowIdColumn;

// Copies the record in WorkBuffer into Felder, the list that every binding here reads its values
// from, so Add, Change and ChangeSQL call it before they look at a field. The false tells the
// mapping to go from record to fields; Add uses true for the way back.
void TSqLiteDriver::finalizePRec() {
  try {
    if (FelderZuordnen) FelderZuordnen(WorkBuffer.data(), &Felder, false, this);
  } catch (...) {
    // The family's mapping is best effort: the row is written with the
    // values it set.
  }
  // An index of 0 means the table has no auto key. Otherwise the row id field takes the auto key's
  // value, and this is the number that Change with Fast later uses to find its row.
  if (Felder.FeldIndexAutoKey > 0)
    Felder.SetWert(rowIdColumn, Felder.getWert(Felder.FeldIndexAutoKey));
}

// Number of record bytes to store, held within 0 to SizeRec because recordBytes copies that many
// out of WorkBuffer. With SizeRec 500 and a variable record, worklen 0 and RecSize "120" give 120,
// RecSize "900" gives 500, and a RecSize that is no number gives 500. A worklen of 700 is cut to
// 500, and a negative one means the whole record.
int TSqLiteDriver::writeLength(int worklen) const {
  if (varrec && worklen == 0) {
    bool ok = false;
    const int n = Felder.getWert(QStringLiteral("RecSize")).toInt(&ok);
    return ok ? std::clamp(n, 0, SizeRec) : SizeRec;
  }
  return worklen < 1 ? SizeRec : std::min(worklen, SizeRec);
}

// Makes a deep copy, so the bound bytes stay as they are when WorkBuffer is filled again. The
// length must not be negative, since QByteArray would then read up to the first zero byte;
// writeLength gives no such value.
QByteArray TSqLiteDriver::recordBytes(int length) const {
  return QByteArray(reinterpret_cast<const char*>(WorkBuffer.data()), length);
}

// The field's text is only a marker here: the bytes stored come from WorkBuffer through
// recordBytes. ChangeSQL also uses the marker as the name of the SQL parameter.
bool TSqLiteDriver::isRecordBlob(const TSqLiteFeld& feld) const {
  return feld.Feldtyp == blobType && feld.Wert == u":Rec";
}

const TSqLiteDriver::WriteText& TSqLiteDriver::writeText() {
  // Every add writes the same columns with the same text: both are kept
  // until the columns of the table change, or its row id stops or starts
  // being a key (a rebuild).
  WriteText& w = writeText_;
  // The text also depends on FeldIndexrowID because the row id column is left out of the INSERT
  // only while it is a key.
  if (w.shape == Felder.shape() && w.rowIdField == Felder.FeldIndexrowID) return w;
  w.shape = Felder.shape();
  w.rowIdField = Felder.FeldIndexrowID;
  w.insertFields.clear();
  // Fields are numbered from 1, so both lists have one entry more than there are fields and entry
  // 0 stays unused.
  w.parameter.assign(std::size_t(Felder.getLen()) + 1, QString());
  w.source.assign(std::size_t(Felder.getLen()) + 1, 0);
  QStringList columns;
  for (int i = 1; i <= Felder.getLen(); ++i) {
    const TSqLiteFeld& feld = *Felder.get(i);
    w.parameter[std::size_t(i)] = u':' + feld.Name;
    // The value is taken from the field that indexOf finds under this name, not directly from
    // field i; writeBindings goes through this list.
    w.source[std::size_t(i)] = Felder.indexOf(feld.Name);
    // Columns that SQLite numbers itself stay out of the INSERT, and Add asks for the number
    // afterwards. A row id that is no key is an ordinary column and is written like the others.
    if (feld.Feldtyp == autoKeyType || (feld.Name == rowIdColumn && keyed())) continue;
    w.insertFields.push_back(i);
    columns.append(feld.Name);
  }
  // The leading colon and the separator ",:" together put a colon before each name: columns A and
  // B give "(A,B) VALUES (:A,:B)". Add binds these by position, so insertFields and columns must
  // keep the same order.
  w.insert = QStringLiteral("INSERT INTO ") + TabelleName + u'(' + columns.join(u',') +
             QStringLiteral(") VALUES (:") + columns.join(QStringLiteral(",:")) + u')';
  return w;
}

// The values of the fields for a write of `length` record bytes.
qy::SqlBindings TSqLiteDriver::writeBindings(const std::vector<int>& fields, int length,
                                             bool named) {
  const WriteText& w = writeText();
  // The named list gets room for two more entries, because Change may append both the new number
  // of the row and the number it is found by.
  qy::SqlBindings bindings;
  (named ? bindings.named.reserve(qsizetype(fields.size()) + 2)
         : bindings.positional.reserve(qsizetype(fields.size())));
  for (const int field : fields) {
    const TSqLiteFeld& feld = *Felder.get(w.source[std::size_t(field)]);
    QVariant value;
    // The record test has to come first, or the marker text itself would be stored in place of the
    // record.
    if (isRecordBlob(feld))
      value = recordBytes(length);
    else if (varrec && feld.Name == u"RecSize")
      value = length;  // what Rec holds, whatever the record claimed
    else if (feld.Name == rowIdColumn && feld.Wert.isEmpty())
      value = QVariant();  // no number of its own: SQLite numbers the row
    else
      value = feld.Wert;
    if (named)
      bindings.named.append({w.parameter[std::size_t(field)], std::move(value)});
    else
      bindings.positional.append(std::move(value));
  }
  return bindings;
}

// Forgets what was known about the stored row, so the next Change compares against nothing and
// treats its fields as changed. The cached row counts are dropped only by writes that alter the
// number of rows: Add and Copy pass true, Change and ChangeSQL pass false.
void TSqLiteDriver::afterWrite(bool dropCount) {
  WorkBufferGelesen = false;
  storedRow_ = -1;
  if (dropCount) {
    iusedrecs_i = -1;
    iusedrecs_s.clear();
  }
}

// Inserts the record as a new row and answers whether a row went in. The fields are filled first,
// then the kept INSERT is bound by position and run. When the row id is a key, the new row becomes
// the slot's current one and its number travels back into the record. With schemaOk_ false nothing
// is run and the answer is false.
bool TSqLiteDriver::Add(int worklen, bool Fast) {
  QElapsedTimer timer;
  if (traceWanted()) timer.start();
  const Slot s = slot();
  finalizePRec();
  const WriteText& w = writeText();
  qy::SqlQuery& q = statement(w.insert);
  const bool ok = schemaOk_ && run(q, writeBindings(w.insertFields, writeLength(worklen), false), false);
  const qint64 rows = ok ? q.rowsAffected() : 0;
  // The row count must be checked first: after a failed insert SQLite still reports the number of
  // an earlier one.
  if (rows > 0 && keyed()) {
    const qint64 id = FDConnection->connection().lastInsertRowId();
    aktid[s] = int(id);
    // The new number goes back into the record through the family's
    // mapping, as after reading the row.
    Felder.SetWert(rowIdColumn, QString::number(id));
    // For a new row 57 both the row id field and the auto key field now hold "57", and the mapping
    // carries that into WorkBuffer.
    if (Felder.FeldIndexAutoKey > 0) {
      Felder.SetWert(Felder.FeldIndexAutoKey, QString::number(id));
      try {
        if (FelderZuordnen) FelderZuordnen(WorkBuffer.data(), &Felder, true, this);
      } catch (const std::exception& e) {
        // The row is already stored at this point, so a failing mapping is reported but does not
        // turn the answer into false.
        fail(QString::fromUtf8(e.what()));
      }
    }
  }
  afterWrite(true);
  if (traceWanted()) {
    if (Fast)
      SQLMonitorZeile(QStringLiteral("add fast (%1)").arg(s),
                      QString::number(rows) + QStringLiteral(": ") + TabelleName +
                          QStringLiteral(" - ") + paramstr + QStringLiteral(" #") +
                          QString::number(aktid[s]) + u'/' + QString::number(elapsedMs(timer)));
    else
      SQLMonitorZeile(QStringLiteral("add std (%1)").arg(s),
                      QString::number(rows) + QStringLiteral(": ") + TabelleName);
  }
  return rows > 0;
}

// Picks the numbers of the fields that an UPDATE of this row has to assign. The auto key and the
// row id are left out, since a new number is handled by Change itself, and so are blobs other than
// the record. With nurSatzSchreiben_ only the record and, for variable records, RecSize remain.
std::vector<int> TSqLiteDriver::changedFields(qint64 row) const {
  // The kept values count only if they belong to this very row and fit the present number of
  // fields. Otherwise nothing is known about the row and each field that passes the filters below
  // is written.
  const bool known =
      row == storedRow_ && storedValues_.size() == std::size_t(Felder.getLen()) + 1;
  std::vector<int> changed;
  for (int i = 1; i <= Felder.getLen(); ++i) {
    const TSqLiteFeld& feld = *Felder.get(i);
    if (feld.Feldtyp == autoKeyType || feld.Name == rowIdColumn) continue;
    if (feld.Feldtyp == blobType && !isRecordBlob(feld)) continue;
    if (nurSatzSchreiben_ && !isRecordBlob(feld) && !(varrec && feld.Name == u"RecSize")) continue;
    if (!known || storedValues_[std::size_t(i)] != feld.Wert) changed.push_back(i);
  }
  return changed;
}

// Updates one row from the record and answers whether that row exists. The fields are filled, the
// target row is chosen, the fields to assign are picked, and the UPDATE is put together with its
// bindings. After a successful write the rows already held and the remembered values are brought
// up to date, so that less has to be read or written next time.
bool TSqLiteDriver::Change(int worklen, bool Fast) {
  QElapsedTimer timer;
  if (traceWanted()) timer.start();
  const Slot s = slot();
  finalizePRec();
  // The row written: with Fast the one the record was read from (never
  // another slot's), else the slot's current row.
  const QString fastId = Fast ? Felder.getWert(rowIdColumn) : QString();
  if (Fast && fastId.isEmpty()) return fail(QStringLiteral("no row to change"));
  if (!Fast && aktid[s] == -1) return fail(QStringLiteral("no current row to change"));
  const qint64 target = Fast ? fastId.toLongLong() : aktid[s];
  // Checked for both ways of choosing the row, before any SQL is built. Leeretabelle empties this
  // set once the rows themselves are gone.
  if (damagedRows_.contains(target))
    return fail(QStringLiteral("row %1 is damaged and is not overwritten").arg(target));
  // The record's auto key is the row's number: a changed one renumbers the
  // row. No row has the number 0, which a record without one holds.
  std::optional<QString> renumbered;
  // With Fast there is nothing to compare: finalizePRec has just filled the row id field from the
  // auto key, so the two agree.
  if (!Fast) {
    const QString number =
        Felder.FeldIndexAutoKey > 0 ? Felder.getWert(Felder.FeldIndexAutoKey) : QString();
    // With target 12, an auto key of "40" gives "SET ...,hrowID=:hrowID WHERE hrowID=:aktid" with
    // 40 and 12 bound. An empty key, "0" or "12" leaves the number alone.
    if (!number.isEmpty() && number != u"0" && number.toLongLong() != target) renumbered = number;
  }
  // Columns still holding the values they were read with are left alone;
  // with none changed the row is only found, so the answer still says
  // whether it exists.
  const std::vector<int> fields = changedFields(target);
  QStringList assignments;
  for (const int i : fields)
    assignments.append(Felder.get(i)->Name + QStringLiteral("=:") + Felder.get(i)->Name);
  // UPDATE needs at least one assignment, and SQLite counts a matched row as changed even when its
  // values stay the same. Setting the row id to itself therefore gives 1 for an existing row and 0
  // for a missing one.
  if (assignments.isEmpty()) assignments.append(rowIdColumn + u'=' + rowIdColumn);
  qy::SqlBindings bindings = writeBindings(fields, writeLength(worklen), true);
  QString sql =
      QStringLiteral("UPDATE ") + TabelleName + QStringLiteral(" SET ") + assignments.join(u',');
  if (Fast) {
    sql += QStringLiteral(" WHERE hrowID=:hrowID");
    bindings.named.append({QStringLiteral(":hrowID"), fastId});
  } else {
    if (renumbered) {
      sql += QStringLiteral(",hrowID=:hrowID");
      bindings.named.append({QStringLiteral(":hrowID"), *renumbered});
    }
    sql += QStringLiteral(" WHERE hrowID=:aktid");
    bindings.named.append({QStringLiteral(":aktid"), aktid[s]});
  }
  qy::SqlQuery& q = statement(sql);
  // Has to be read before the UPDATE runs: keepHeldRow uses it to tell whether the held rows were
  // still current just before this write.
  const quint64 serialBefore = FDConnection->writeSerial();
  const bool ok = schemaOk_ && run(q, bindings, false);
  const qint64 rows = ok ? q.rowsAffected() : 0;
  // The slot follows the row to its new number; otherwise the next Change would look for a row
  // that is no longer there.
  if (rows > 0 && renumbered) aktid[s] = renumbered->toInt();
  if (rows > 0 && !renumbered) keepHeldRow(target, fields, bindings, serialBefore);
  // Must come before the block below, because it resets storedRow_, which that block then sets
  // again.
  afterWrite(false);
  if (rows > 0) {
    // The row now holds what was written.
    if (storedValues_.size() != std::size_t(Felder.getLen()) + 1)
      storedValues_.assign(std::size_t(Felder.getLen()) + 1, std::nullopt);
    for (const int i : fields) storedValues_[std::size_t(i)] = Felder.get(i)->Wert;
    storedRow_ = renumbered ? renumbered->toLongLong() : target;
  }
  if (traceWanted())
    SQLMonitorZeile(
        (Fast ? QStringLiteral("change fast (%1)") : QStringLiteral("change std (%1)")).arg(s),
        QString::number(rows) + u'/' + QString::number(elapsedMs(timer)) + QStringLiteral(": ") +
            TabelleName + (Fast ? QStringLiteral(" - ") + paramstr : QString()));
  return rows > 0;
}

// A walk that changes the row it stands on (a recount, say) would otherwise
// read every following row anew: the write makes the held rows count as
// stale. When the slot holds the written row as its current one and the
// change touched no column that orders or selects rows, the held copy takes
// the written values and the held rows stay current. Writes of any other
// kind, or of anyone else, still make them stale.
void TSqLiteDriver::keepHeldRow(qint64 row, const std::vector<int>& fields,
                                const qy::SqlBindings& written, quint64 serialBefore) {
  qy::SqlQuery& q = query();
  Selection& sel = selection_[slot()];
  // Only rows opened at the serial taken just before this write can be kept. A different serial
  // means an earlier write had already made them stale, and patching one row would not cure that.
  if (!q.hasRow() || rowIdOf(q, q.recNo()) != row || q.writeSerialAtOpen() != serialBefore) return;
  for (const int i : fields)
    if (isKeyColumn(i) || qy::mentionsName(sel.where, Felder.get(i)->Name)) return;
  // The values written come first in `written`, in the order of `fields`.
  const FieldLayout& layout = layoutOf(q);
  for (std::size_t k = 0; k < fields.size(); ++k) {
    // The layout translates a table field into its column in the held result. A negative number
    // means that the selection did not read this column, so there is no copy to update.
    const int field = layout.field[std::size_t(fields[k])];
    if (field >= 0) q.setValueAt(q.recNo(), field, written.named[qsizetype(k)].second);
  }
  q.adoptWrite(serialBefore);
  // The write moved the change counter on by one; more means that another
  // connection wrote meanwhile.
  if (sel.stamped && sel.changeStamp + 1 == changeCounter()) ++sel.changeStamp;
}

// Answers whether a field is named in one of the sort keys. The flags for all fields are worked
// out in one go when their number does not fit the table, and keepHeldRow then only looks them up.
// Entry 0 is unused and stays false.
bool TSqLiteDriver::isKeyColumn(int field) {
  if (keyColumns_.size() != std::size_t(Felder.getLen()) + 1) {
    const QString keys = sortkeys.join(u',');
    keyColumns_.assign(std::size_t(Felder.getLen()) + 1, false);
    for (int i = 1; i <= Felder.getLen(); ++i)
      keyColumns_[std::size_t(i)] = qy::mentionsName(keys, Felder.get(i)->Name);
  }
  return keyColumns_[std::size_t(field)];
}

bool TSqLiteDriver::ChangeSQL(int index, const QString& where, const qy::SqlFragment& setsql) {
  return ChangeSQL(index, splitKey(index, where), setsql);
}

// Updates the rows that match the parts of a key. A given setsql supplies the assignments and its
// own positional values. An empty one means that the record supplies them, without auto key, row
// id and blobs other than the record. True is returned only when at least one row was hit.
bool TSqLiteDriver::ChangeSQL(int index, const qy::KeyParts& where, const qy::SqlFragment& setsql) {
  const Slot s = slot();
  if (!validKey(index)) return fail(QStringLiteral("no key ") + QString::number(index));
  finalizePRec();
  const QString w = AufbauWhere(index, where, true, QStringLiteral("="), true);
  qy::SqlBindings bindings = elementBindings(s);
  QString assignments = setsql.text;
  if (setsql.isEmpty()) {
    QStringList parts;
    try {
      for (int i = 1; i <= Felder.getLen(); ++i) {
        const TSqLiteFeld& feld = *Felder.get(i);
        if (feld.Feldtyp == autoKeyType || feld.Name == rowIdColumn) continue;
        if (isRecordBlob(feld)) {
          // The marker text serves as the parameter, giving "name=:Rec", and the bytes are bound
          // under that same name. The length 0 lets writeLength take the size from RecSize for
          // variable records and the full size for others.
          parts.append(feld.Name + u'=' + feld.Wert);
          bindings.named.append({feld.Wert, recordBytes(writeLength(0))});
        } else if (feld.Feldtyp != blobType) {
          parts.append(feld.Name + u'=' + oStrings->QuotedStr(feld.Wert));
        }
      }
    } catch (const qy::ConversionError& e) {
      // A value that cannot be converted ends the call before the UPDATE is prepared, so no row is
      // changed.
      return fail(e.message());
    }
    assignments = parts.join(u',');
  }
  bindings.positional = setsql.values;
  const QString sql =
      QStringLiteral("UPDATE ") + TabelleName + QStringLiteral(" SET ") + assignments + w;
  qy::SqlQuery& q = statement(sql);
  const bool ok = run(q, bindings, false);
  // The update may have hit the row whose values are remembered, so they must not be trusted any
  // longer. The number of rows is unchanged and the counts stay.
  afterWrite(false);
  traceSlot("changesql", [&] { return QString::number(aktqref[s]) + QStringLiteral(": ") + sql; });
  return ok && q.rowsAffected() > 0;
}

// Adds the row that T2 holds in its slot 0 to this table as a new row. Wer names how columns are
// matched by position, with plain one-to-one copying for any other text. Zusatz supplies values by
// column name in the form "name:value;name:value".
bool TSqLiteDriver::Copy(TSqLiteDriver* T2, const QString& Wer, const QString& Zusatz) {
  const Slot s = slot();
  if (!T2) return false;
  altsqltext[s].clear();
  RowSource source = T2->rowOfSlot(0);
  // The held result may have read only some of the columns, while the mappings below count
  // positions in a full row. In that case the row is read again whole by its number.
  if (source.query && T2->lacksColumns(*source.query)) source = T2->wholeRow(T2->aktid[0]);
  if (!source.query) return fail(QStringLiteral("no row to copy from ") + T2->TabelleName);
  const qy::SqlQuery& from = *source.query;
  const auto src = [&](int field) { return from.valueAt(source.row, field); };

  // Returns no rows and serves only to learn the column names in the table's real order, which the
  // positions below refer to.
  qy::SqlQuery& layout = statement(QStringLiteral("SELECT * FROM ") + TabelleName +
                                   QStringLiteral(" WHERE 1=0 LIMIT 1;"));
  if (!run(layout, {}, true)) return false;
  const QStringList fields = layout.fieldNames();
  const int n = int(fields.size());

  QList<std::pair<QString, QString>> extra;
  for (const QString& pair : Zusatz.split(u';', Qt::SkipEmptyParts)) {
    // Only the first colon separates, so "Time:12:30" gives the value "12:30". A piece without a
    // colon is ignored.
    const qsizetype colon = pair.indexOf(u':');
    if (colon >= 0) extra.append({pair.left(colon), pair.mid(colon + 1)});
  }
  const auto extraValue = [&](const QString& name) -> std::optional<QString> {
    for (const auto& [field, value] : extra)
      if (field.compare(name, Qt::CaseInsensitive) == 0) return value;
    return std::nullopt;
  };

  // An entry without a value means that the column is left out of the INSERT and gets its default.
  // That differs from a null QVariant, which is written as NULL.
  std::vector<std::optional<QVariant>> values(static_cast<std::size_t>(n));
  const int sourceRowId = from.fieldIndex(QStringLiteral("hRowID"));
  for (int i = 0; i < n; ++i) {
    auto& value = values[std::size_t(i)];
    if (const auto given = extraValue(fields[i])) {
      value = *given;
    } else if (Wer == u"QSO" || Wer == u"LOG2DIP") {
      // Columns 0 to 41 match, column 42 takes the source's row id, and the rest are shifted by
      // one: target 43 comes from source 42.
      value = i < 42 ? src(i) : i == 42 ? src(sourceRowId) : src(i - 1);
    } else if (Wer == u"LOG2DIPEBG") {
      // Targets 28 to 30 repeat sources 24 to 26, and 31 to 44 come from 28 to 41. Target 45 takes
      // the source's row id, after which 46 continues with source 42.
      value = i < 28    ? src(i)
              : i <= 30 ? src(i - 4)
              : i <= 44 ? src(i - 3)
              : i == 45 ? src(sourceRowId)
                        : src(i - 4);
    } else if (Wer == u"DIP2DIPEBG") {
      // Targets 28 to 30 have no counterpart and stay without a value; target 31 goes on with
      // source 28.
      if (i < 28) value = src(i);
      if (i > 30) value = src(i - 3);
    } else if (Wer == u"DIPEBG2DIP") {
      if (i < 28) value = src(i);
      if (i > 30) values[std::size_t(i - 3)] = src(i);
    } else {
      value = src(i);
    }
  }

  QStringList columns;
  qy::SqlBindings bindings;
  for (int i = 0; i < n; ++i) {
    // A keyed row id is not copied, so the new row gets a number of its own.
    if (!values[std::size_t(i)] || (fields[i] == rowIdColumn && keyed())) continue;
    columns.append(fields[i]);
    bindings.positional.append(*values[std::size_t(i)]);
  }
  const QString sql = QStringLiteral("INSERT INTO ") + TabelleName + u'(' + columns.join(u',') +
                      QStringLiteral(") VALUES (") +
                      QStringList(columns.size(), QStringLiteral("?")).join(u',') + u')';
  qy::SqlQuery& q = statement(sql);
  const bool ok = run(q, bindings, false) && q.rowsAffected() > 0;
  if (ok && keyed()) aktid[s] = int(FDConnection->connection().lastInsertRowId());
  afterWrite(true);
  traceSlot("copy",
            [&] { return QString::number(ok ? 1 : 0) + QStringLiteral(": ") + TabelleName; });
  return ok;
}

// Deletes the slot's current row. With naechste and a key index it then moves to the row that
// followed, and the result says whether such a row was read; otherwise it says whether a row was
// deleted.
bool TSqLiteDriver::Loesche(bool naechste, int index) {
  const Slot s = slot();
  const int id = aktid[s];
  const QString sql = naechste ? QStringLiteral("DELETE FROM ") + TabelleName +
                                     QStringLiteral(" WHERE hrowID='") + QString::number(id) + u'\''
                               : QStringLiteral("DELETE FROM ") + TabelleName +
                                     QStringLiteral(" WHERE hrowID=:hrowID");
  altsqltext[s].clear();
  qy::SqlQuery& q = statement(sql);
  qy::SqlBindings bindings;
  if (!naechste) bindings.named.append({QStringLiteral(":hrowID"), id});
  const bool ok = run(q, bindings, false);
  const qint64 rows = ok ? q.rowsAffected() : 0;
  bool result = rows > 0;

  // Where the deleted row stood in its selection: the following row moves
  // up into that place.
  const qy::SqlQuery& held = query();
  // A copy, not a reference: all that is needed of the old selection has to be taken before
  // Clear() below.
  const Selection sel = selection_[s];
  const bool inSelection = sel.pageable && held.hasRow() && rowIdOf(held, held.recNo()) == id;
  // Rows count from 0. If the page starts at 100 and the deleted row was the fourth held one, the
  // offset is 103, which is where the row formerly at 104 now stands.
  const int offset = inSelection ? sel.base + held.recNo() : 0;
  Clear();
  QString last = sql;
  if (ok && naechste && index > 0) {
    Selection next = sel;
    // Without a place in a pageable selection there is nothing to continue from, so a new
    // selection in the order of the key starts at offset 0.
    if (!inSelection) {
      next = Selection();
      next.pageable = true;
      next.indexed = AufbauOrder(index, QString(), true, false);
      next.where = aktwhere;
      next.order = AufbauOrder(index, QString(), true, true);
    }
    next.base = offset;
    last = pageStatement(next, offset, cacheLimit);
    result = select(last, next.bindings, next, cacheLimit, false) && takeRow(0);
    aktqref[s] = result ? selection_[s].high : 0;
  }
  traceSlot("loesche", [&] { return QString::number(rows) + QStringLiteral(": ") + last; });
  return result;
}

// The condition is put into the statement as it is, with its values bound by position. An empty
// condition leaves "WHERE ;", which is a syntax error, so it deletes nothing instead of emptying
// the table.
bool TSqLiteDriver::LoescheSQL(const qy::SqlFragment& where) {
  const QString sql =
      QStringLiteral("DELETE FROM ") + TabelleName + QStringLiteral(" WHERE ") + where.text + u';';
  altsqltext[slot()].clear();
  qy::SqlQuery& q = statement(sql);
  qy::SqlBindings bindings;
  bindings.positional = where.values;
  const bool ok = run(q, bindings, false);
  const qint64 rows = ok ? q.rowsAffected() : 0;
  Clear();
  traceSlot("loeschesql", [&] { return QString::number(rows) + QStringLiteral(": ") + sql; });
  return rows > 0;
}

// Deletes all rows, restarts the numbering and, with loeschen, drops the table as well. Each step
// runs only if the ones before it succeeded.
bool TSqLiteDriver::Leeretabelle(bool loeschen) {
  auto& connection = FDConnection->connection();
  const auto exec = [&](const QString& sql) { return execOwn(sql) || fail(connection.lastError()); };
  bool ok;
  {
    // Emptying and restarting the numbers belong together; inside a batch
    // this is a savepoint, and the batch stays open.
    qy::sqlite::Transaction transaction(connection);
    ok = (transaction.begin() || fail(connection.lastError())) &&
         exec(QStringLiteral("DELETE FROM ") + TabelleName + u';');
    // SQLite creates sqlite_sequence only once a table with AUTOINCREMENT exists. Updating it
    // without this test would fail in a database that has none.
    qy::SqlQuery& sequence = statement(QStringLiteral(
        "SELECT 1 FROM sqlite_master WHERE type='table' AND name='sqlite_sequence';"));
    if (ok && run(sequence, {}, true) && !sequence.isEmpty())
      ok = exec(QStringLiteral("UPDATE SQLITE_SEQUENCE SET SEQ=0 WHERE (NAME=") +
                oStrings->QuotedStr(TabelleName) + QStringLiteral(");"));
    ok = ok && (transaction.commit() || fail(connection.lastError()));
  }
  // Numbers start again from the beginning, so a remembered damaged number would otherwise block
  // Change on a new, sound row.
  if (ok) damagedRows_.clear();
  // Runs after the commit: if the drop fails, the table remains but is already empty.
  if (ok && loeschen) ok = exec(QStringLiteral("DROP TABLE ") + TabelleName + u';');
  FDConnection->noteWrite();
  Clear();
  traceSlot("leeretabelle", [&] { return TabelleName; });
  return ok;
}

// Runs the given SQL with a semicolon added and returns the number of affected rows. 0 stands both
// for a failure and for a statement that hit nothing. The count is taken before Clear().
int TSqLiteDriver::DoExecuteSQL(const qy::SqlFragment& sqlzusatz) {
  const Slot s = slot();
  const QString sql = sqlzusatz.text + u';';
  altsqltext[s] = sql;
  qy::SqlQuery& q = statement(sql);
  qy::SqlBindings bindings;
  bindings.positional = sqlzusatz.values;
  const int rows = run(q, bindings, false) ? int(q.rowsAffected()) : 0;
  Clear();
  traceSlot("doexecutesql",
            [&] { return QString::number(aktqref[s]) + QStringLiteral(": ") + sql; });
  return rows;
}
