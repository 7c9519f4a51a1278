#pragma once
// The writes of a contest log's contacts, counted by every program and
// tool that writes them: three triggers on the log's table (after an
// insert, an update and a delete of a row) move a count that stands in
// the file's "sqlite_sequence" under the name "qy_judge " followed by the
// log's table. A kept answer (the judge's mark, the counts it leaves) that
// carries the count it was made at stands only while the count stands.
//
// The triggers write to nothing another tool can take away: SQLite keeps
// "sqlite_sequence" for the log's own numbering and refuses to drop it,
// and a count emptied by another tool is started again by the next write,
// at a number drawn at random, so that no count an answer carries comes
// back. A write of the contacts therefore never fails because of the
// triggers, whatever other tables of the program another tool drops or
// empties.

#include <QChar>
#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <optional>

class TdbContest;

namespace qy {

// The names of the triggers on the log's table.
QString writeTriggerName(const QString& logTable, QChar event);

// Inside a write transaction on the log: the triggers made where they are
// missing or are not the ones made here (an older version's); false where
// they could not be made.
bool keepWriteTriggers(TdbContest& log);
// The log as it stands: the writes counted on it (none where the
// triggers do not stand as made here, or nothing was counted yet) and its
// contacts, read in one statement; none where the log cannot be read.
struct LogState {
  std::optional<qint64> writes;
  std::int32_t contacts = 0;
};
std::optional<LogState> logStateOf(TdbContest& log);

}  // namespace qy
