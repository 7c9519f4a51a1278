#pragma once
// The rows of a QSO table held in memory for a full count of the log.
//
// Counting the multipliers of every kind on every band walks the table once
// per kind and band, each walk in the kind's per-band key order. While a
// HeldRows lives, those counts on its table walk the rows read once here
// instead: each band's rows in the order the key gives them (the key's
// column values, then the row number, as the table orders equal keys), each
// record put into the table object's record as the walk reaches it. The
// rules then see the same records in the same order, so every count stays
// what the table walk gives.
//
// The rows are read when the object is made: it serves counts, made while
// nothing else writes to the table, and the point recount of the same
// table object, which writes the points alone. Tables of the ISAM driver
// are not held (usable() is false) and are walked as before.

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

class TContLogAlle;
class TdbContest;
struct TContestRec;

namespace qy::multipliers {

// The per-band key (contest_keys.h) that the count of kind multi walks; 0
// for a kind that is not counted.
int perBandKey(std::uint8_t multi);
// Kind multi takes part in the count under rules rec (with mitZaehlen: in
// the full count, where the DXCC walk counts the contacts).
bool counted(std::uint8_t multi, const TContestRec& rec, bool mitZaehlen);
// The value of kind multi that the count reads from contact q under rules
// rec; empty for a kind that is not counted.
QString countedValue(std::uint8_t multi, const TdbContest& q, const TContestRec& rec);

class HeldRows {
 public:
  // Reads every row of qso's table with the columns of the per-band keys of
  // those kinds that rec counts, and makes log's counts on qso walk them
  // until destroyed. qso's position moves; its record is cleared when the
  // object goes.
  HeldRows(TContLogAlle& log, TdbContest* qso, const TContestRec& rec,
           const std::vector<std::uint8_t>& kinds);
  ~HeldRows();
  HeldRows(const HeldRows&) = delete;
  HeldRows& operator=(const HeldRows&) = delete;

  // The table object whose counts these rows serve.
  TdbContest* table() const { return qso_; }
  bool usable() const { return usable_; }
  // The rows of band in the order of key (a per-band key read here);
  // germanOnly: only rows whose DXCC column holds "DL". Null when the key
  // was not read.
  const std::vector<int>* bandOrder(int key, QChar band, bool germanOnly);
  // Puts the record of row i into the table object's record.
  void load(int i) const;
  // The number of rows held.
  int size() const { return int(rows_.size()); }

 private:
  void read();

  struct Row {
    qint64 id = 0;
    int at = 0;    // where the record's bytes begin in records_
    int size = 0;  // how many there are
  };

  TContLogAlle& log_;
  TdbContest* qso_;
  bool usable_ = false;
  std::vector<Row> rows_;
  QByteArray records_;
  // The columns read beside the record (the band's first, the entity's
  // second), how each compares, and their values per row.
  enum class Collation { binary, noCase, unknown };
  QStringList columns_;
  std::vector<Collation> collations_;
  std::vector<std::vector<QString>> values_;
  // Built on first use, per key, band and whether only German rows count.
  std::map<std::tuple<int, QChar, bool>, std::vector<int>> orders_;
};

}  // namespace qy::multipliers
