#pragma once
// The numbers of a contest log's contacts as its table gives them: a
// contact's number is its row, and a new contact takes the number after
// the highest the table ever gave (a deleted last contact's included).

#include <QChar>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class TdbContest;
class TSqLiteDriver;

namespace qy {

// The SQLite driver of the log's table; null for a table not kept in
// SQLite.
TSqLiteDriver* sqliteOf(TdbContest& log);

// How the contacts of a log are numbered against the order of time (date,
// time, then number).
enum class Numbering {
  // 1, 2, 3 ... in time order, and the next contact takes the number
  // after the last.
  inTimeOrder,
  // 1, 2, 3 ... in time order, but the table gave higher numbers before
  // (the last contacts were deleted): the next contact would leave a gap.
  lastNumbersFree,
  // A number out of its place in time order, or numbers that cannot be
  // read.
  outOfTimeOrder,
};
// One pass over the index of date and time; a table that is not kept in
// SQLite stands in time order.
Numbering numberingOf(TdbContest& log);
// The rows whose number is not their place in time order, each with the
// number of that place (row, place), in time order: one pass over the
// index of date and time. False when they cannot be read; a table that is
// not kept in SQLite has none.
bool rowsOutOfTimeOrder(TdbContest& log, std::vector<std::pair<int, int>>& moves);
// The number the table gives the next contact; for a table that is not
// kept in SQLite the number after the contacts.
std::int32_t nextContactNumber(TdbContest& log);
// The rows of the log, row except aside, whose contact sends number as its
// serial number of kind serialKind (multiTyp::serialOverLog, serialPerBand
// on band, serialPerMode in mode); none for a table that is not kept in
// SQLite.
std::vector<int> rowsSendingNumber(TdbContest& log, int serialKind, QChar band, const QString& mode,
                                   std::int32_t number, int except);

}  // namespace qy
