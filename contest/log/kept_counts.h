#pragma once
// The counts of a log as the judge keeps them: the figures the window
// shows and the header takes, with whether they stand for the log as it
// is, the value lists made with them, and the form in which they stand
// beside the log for the other programs on it (StoredCounts).
//
// Counts stand for the log at the change stamp they were counted or taken
// at, and no longer. Those left beside the log carry what they were
// counted from: the number of contacts and the log's write count (the
// triggers of the log count every write of a contact, by any program,
// log_writes.h); they are taken only where the log still agrees, so that
// counts written back by another tool from an earlier state of the log,
// or counts that missed a contact, are counted anew.

#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "contest/multipliers/multi_arrays.h"
#include "contest/tables/stored_counts.h"
#include "foundation/records/one_based_array.h"

class TdbContest;

namespace qy {

// The counts of a log, as the window shows them and the header keeps them.
struct LogCounts {
  // Per band slot (GetBandIndex): points and contacts; per multiplier slot:
  // multipliers.
  TArrLongint255 points{};
  TArrLongint255 qso{};
  TArrLongint255 multipliers{};
  // The band of the last contact in number order (null in an empty log).
  QChar lastBand;
  // Per entry i of the contest's band list: the multipliers (entry 1 alone
  // when they count once over all bands), the contacts and the counts of
  // the three multiplier columns.
  struct BandCounts {
    std::int32_t qso = 0;
    std::int16_t m1 = 0, m2 = 0, m3 = 0;
  };
  OneBasedArray<std::int32_t, 100> bandMulti{};
  OneBasedArray<BandCounts, 100> bandCounts{};
  // The contacts counted: every contact of the log, on a band of the
  // contest or not.
  std::int32_t contacts = 0;
};

// The worked values of every kind on a band (and in a mode, by its code,
// where multipliers count per band and mode), as fillLists gives them: each
// entry of the value lists (TMultiesArray) that holds a value.
struct ValueLists {
  QChar band;
  QString mode;
  std::vector<std::pair<int, QString>> entries;
};

class KeptCounts {
 public:
  // The counts of the log of the QSO table object log, which outlives
  // this object.
  explicit KeptCounts(TdbContest& log);

  LogCounts& counts() { return counts_; }

  // Whether counts were made (counted, taken or carried on by a change)
  // and stand for the log at stamp.
  bool counted() const { return counted_; }
  bool currentAt(quint64 stamp) const { return counted_ && at_ != 0 && at_ == stamp; }
  bool countedAt(quint64 stamp) const { return counted_ && at_ == stamp; }
  // The counts were made for the log as it stands (at stamp, where it is
  // known).
  void made() { counted_ = true; }
  void madeAt(quint64 stamp) {
    counted_ = true;
    at_ = stamp;
  }
  // The counts stand for nothing: a change wrote the log without them.
  void lost() { counted_ = false; }
  // The next count counts the log, whatever counts stand beside it.
  void forget() {
    counted_ = false;
    countAnew_ = true;
    lists_.reset();
  }
  // Whether the log is to be counted anew (once).
  bool countAnew() { return std::exchange(countAnew_, false); }

  // The counts left beside the log by rules, at the log as it stands
  // (contacts, writes): taken, with the value lists left with them, as
  // the log's at stamp. False where none stand for it.
  bool take(const QString& rules, std::int32_t contacts, qint64 writes, quint64 stamp);
  // Inside a write transaction on the log, its mark written: the counts
  // beside it, as the log will be committed (writes), withLists the value
  // lists made last.
  void leave(const QString& rules, qint64 writes, bool withLists);
  // Inside a write transaction on the log: the table of the counts as the
  // judge keeps it.
  void keepTable() { stored_.keep(); }

  // The value lists made last, where they stand for the log at stamp.
  const ValueLists* listsAt(quint64 stamp) const;
  void keepLists(ValueLists lists, quint64 stamp);
  // After the commit of a change that left the log at stamp left: the
  // counts stand for it, and the value lists where listsStood.
  void committed(quint64 left, bool listsStood);
  // Whether the value lists made last stand for the log at stamp.
  bool listsStandAt(quint64 stamp) const { return listsAt(stamp) != nullptr; }

 private:
  StoredCounts stored_;
  LogCounts counts_;
  // The stamp the counts were taken at (0: not known).
  quint64 at_ = 0;
  bool counted_ = false;
  bool countAnew_ = false;
  std::optional<ValueLists> lists_;
  quint64 listsAt_ = 0;
};

}  // namespace qy
