#pragma once
// The counts of a contest log as the judge that last judged it left them,
// in the table "qy_counts" of the log's own file: one row a log (its
// table), the rules it was counted by, and the counts as the judge writes
// them (bytes this class does not read).
//
// A row stands for the log only while no contact was written since: a
// trigger on the judge's mark table ("qy_judge") deletes a log's counts
// whenever its mark goes, and every write of a contact, by this program or
// any other, takes the mark away. A program that finds the counts of its
// rules there takes another program's change without counting the log
// again. The table and its trigger are made where they are missing, and
// nothing is written where a table of the name is another's.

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
  // contact: the table made where it is missing and its trigger stands
  // (which would fail every such write), the trigger removed where a table
  // of the name is another's.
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
