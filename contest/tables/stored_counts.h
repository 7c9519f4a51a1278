#pragma once
// The counts of a contest log as the judge that last judged it left them,
// in the table "qy_counts" of the log's own file: one row a log (its
// table), the rules it was counted by, and the counts as the judge writes
// them (bytes this class does not read). The bytes carry what the log was
// when they were counted, by which the judge tells whether they still
// stand for it (kept_counts.h): a row is never taken away, and no trigger
// writes the table, so that another tool that drops or empties it stops
// nothing but the taking of the counts. The table is made where it is
// missing, and nothing is written where a table of the name is another's.

#include <QByteArray>
#include <QString>
#include <optional>

class TdbContest;

namespace qy {

class StoredCounts {
 public:
  // The counts of the log of the QSO table object log, which outlives
  // this object.
  explicit StoredCounts(TdbContest& log);

  // The counts stored for the log and counted by rules; none when there
  // are none, or another program's rules counted them.
  std::optional<QByteArray> read(const QString& rules);
  // Inside a write transaction on the log, before its first write of a
  // contact: the trigger an older version kept on the judge's marks to
  // take the counts away removed, which would fail every write of a
  // contact where another tool dropped this table.
  void keep();
  // Inside a write transaction on the log, after its mark was written:
  // the counts of the log as it will be committed.
  bool write(const QString& rules, const QByteArray& counts);

 private:
  // The table made where it is missing: false where it is another's.
  bool keepTable();

  TdbContest& log_;
};

}  // namespace qy
