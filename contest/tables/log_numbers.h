#pragma once
// The numbers of a contest log's contacts as its table gives them: a
// contact's number is its row, and a new contact takes the number after
// the highest the table ever gave (a deleted last contact's included).

#include <cstdint>

class TdbContest;

namespace qy {

// Whether the contacts of the log are numbered 1, 2, 3 ... in the order of
// time (date, time, then number) and the next contact takes the number
// after the last: one pass over the index of date and time. False when it
// cannot be read; true for a table that is not kept in SQLite.
bool numberedInTimeOrder(TdbContest& log);
// The number the table gives the next contact; for a table that is not
// kept in SQLite the number after the contacts.
std::int32_t nextContactNumber(TdbContest& log);

}  // namespace qy
