#include "contest/multipliers/held_rows.h"

#include <algorithm>
#include <cstring>

#include "contest/log/cont_log_alle.h"
#include "contest/tables/contest_columns.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/dat_contest.h"
#include "contest/tables/db_contest.h"
#include "foundation/records/tagged_record.h"
#include "storage/database/sqlite_felder.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/datbase.h"
#include "storage/table/dbtreiber.h"

namespace qy::multipliers {
namespace {

// Text columns compare by character code, those declared "COLLATE NOCASE"
// with the ASCII letters folded as that collation folds them.
char16_t foldedAscii(QChar c) {
  const char16_t u = c.unicode();
  return u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
}

int compareText(const QString& a, const QString& b, bool noCase) {
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t x = noCase ? foldedAscii(a[i]) : a[i].unicode();
    const char16_t y = noCase ? foldedAscii(b[i]) : b[i].unicode();
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The bytes a table object's record is kept as, by the table's record form.
QByteArray recordBytes(const TdbContest& t) {
  switch (t.GetTyp()) {
    case eContestQSOVar:
    case eContestQSOVarTemp:
      return qy::tagged::storedBytes(t.neuRecContestQSOVar);
    case eContestQSO:
    case eContestQSOTemp:
      return QByteArray(reinterpret_cast<const char*>(&t.neuRecContestQSO), sizeof t.neuRecContestQSO);
    case eContestQSO99:
      return QByteArray(reinterpret_cast<const char*>(&t.neuRecContestQSO99), sizeof t.neuRecContestQSO99);
    default:
      return {};
  }
}

void putRecord(TdbContest& t, QByteArrayView bytes) {
  switch (t.GetTyp()) {
    case eContestQSOVar:
    case eContestQSOVarTemp:
      qy::tagged::readStoredBytes(bytes, reinterpret_cast<unsigned char*>(&t.neuRecContestQSOVar));
      break;
    case eContestQSO:
    case eContestQSOTemp:
      std::memcpy(&t.neuRecContestQSO, bytes.data(), sizeof t.neuRecContestQSO);
      break;
    case eContestQSO99:
      std::memcpy(&t.neuRecContestQSO99, bytes.data(), sizeof t.neuRecContestQSO99);
      break;
    default:
      break;
  }
}

// The columns of a key, none when it orders any of them downwards.
QStringList keyColumns(enumContest typ, int key) {
  const QStringList columns = qy::contestKeys(typ).value(key - 1).sql.split(u',', Qt::SkipEmptyParts);
  const bool downwards = std::any_of(columns.begin(), columns.end(),
                                     [](const QString& c) { return c.contains(u' '); });
  return downwards ? QStringList() : columns;
}

}  // namespace

HeldRows::HeldRows(TContLogAlle& log, TdbContest* qso, const TContestRec& rec,
                   const std::vector<std::uint8_t>& kinds)
    : log_(log), qso_(qso) {
  columns_ = {QStringLiteral("Bandcode"), QStringLiteral("DXCC")};
  for (const std::uint8_t kind : kinds) {
    const int key = perBandKey(kind);
    if (key == 0 || !counted(kind, rec, true)) continue;
    for (const QString& column : keyColumns(qso->GetTyp(), key))
      if (!columns_.contains(column)) columns_.append(column);
  }
  read();
  if (usable_) log_.heldRows_ = this;
}

HeldRows::~HeldRows() {
  if (log_.heldRows_ == this) log_.heldRows_ = nullptr;
  // The table object stands past its last row: its record is no row's.
  if (usable_) qso_->Clear();
}

void HeldRows::read() {
  TdbTreiber* treiber = qso_->getDB();
  if (!treiber || !treiber->sqlite()) return;  // the ISAM driver's tables
  const TSqliteFelder& felder = treiber->sqlite()->fields();
  values_.assign(std::size_t(columns_.size()), {});
  std::vector<int> fields;
  for (const QString& column : std::as_const(columns_)) {
    fields.push_back(felder.indexOf(column));
    const TSqLiteFeld* feld = felder.get(fields.back());
    // The column's SQL type, or the SQL type of the field definition it is made from.
    QString type = feld ? feld->Feldtyp.toUpper() : QString();
    if (!type.startsWith(QStringLiteral("VARCHAR"))) type = qy::sqlColumnType(type).toUpper();
    // Columns of numbers or blobs would order otherwise: no walk over them.
    collations_.push_back(!type.startsWith(QStringLiteral("VARCHAR")) ? Collation::unknown
                          : type.contains(QStringLiteral("NOCASE")) ? Collation::noCase
                                                                      : Collation::binary);
  }
  const int idField = felder.indexOf(qy::rowIdColumn);
  qso_->LeseSpalten(qy::contestRecordColumns + u',' + columns_.join(u','));
  bool ok = true;
  for (bool found = qso_->Erste(qy::keyNummer, eDBLimitCache); found && ok;
       found = qso_->Naechste(true, true)) {
    const QByteArray bytes = recordBytes(*qso_);
    Row row;
    row.id = felder.getWert(idField).toLongLong(&ok);
    row.at = int(records_.size());
    row.size = int(bytes.size());
    ok = ok && !bytes.isEmpty();
    records_.append(bytes);
    rows_.push_back(row);
    for (std::size_t c = 0; c < fields.size(); ++c) values_[c].push_back(felder.getWert(fields[c]));
  }
  qso_->LeseSpalten(QString());
  // Without every row's number the order of equal keys is not known.
  usable_ = ok;
}

const std::vector<int>* HeldRows::bandOrder(int key, QChar band, bool germanOnly) {
  const auto [at, fresh] = orders_.try_emplace({key, band, germanOnly});
  std::vector<int>& order = at->second;
  if (!fresh) return &order;
  std::vector<std::size_t> keyColumnsAt;
  for (const QString& column : keyColumns(qso_->GetTyp(), key)) {
    const qsizetype c = columns_.indexOf(column);
    if (c < 0 || collations_[std::size_t(c)] == Collation::unknown) {
      orders_.erase(at);
      return nullptr;
    }
    keyColumnsAt.push_back(std::size_t(c));
  }
  if (keyColumnsAt.empty() || collations_[0] == Collation::unknown || collations_[1] == Collation::unknown) {
    orders_.erase(at);
    return nullptr;
  }
  const auto compare = [&](std::size_t column, int row, const QString& value) {
    return compareText(values_[column][std::size_t(row)], value, collations_[column] == Collation::noCase);
  };
  // The rows the band's search selects: the band, and for the German
  // prefixes the German stations.
  for (int i = 0; i < int(rows_.size()); ++i)
    if (compare(0, i, QString(band)) == 0 && (!germanOnly || compare(1, i, QStringLiteral("DL")) == 0))
      order.push_back(i);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    for (const std::size_t column : keyColumnsAt)
      if (const int c = compare(column, a, values_[column][std::size_t(b)]); c != 0) return c < 0;
    return rows_[std::size_t(a)].id < rows_[std::size_t(b)].id;
  });
  return &order;
}

void HeldRows::load(int i) const {
  const Row& row = rows_[std::size_t(i)];
  putRecord(*qso_, QByteArrayView(records_.constData() + row.at, row.size));
}

}  // namespace qy::multipliers
