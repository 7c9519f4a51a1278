#pragma once
// The multiplier kinds a correction is judged again for without a rebuild,
// the value of such a kind that the count of the log reads from a contact,
// and whether the rebuild keeps the contacts' numbers.

#include <QString>
#include <cstdint>

#include "contest/records/contest_rec.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"

namespace qy {

inline bool quickKind(std::uint8_t k) {
  namespace mt = multiTyp;
  return k == mt::dxcc || k == mt::prefix || k == mt::dok || k == mt::locator4 || k == mt::locator6;
}

// Empty for the other kinds.
inline QString countedValue(std::uint8_t k, TdbContest& q) {
  namespace mt = multiTyp;
  switch (k) {
    case mt::dxcc:
      return q.clDXCC();
    case mt::prefix:
      return q.clPrefix();
    case mt::dok:
      return q.clDOK();
    case mt::locator4:
      return q.clLOC().left(4);
    case mt::locator6:
      return q.clLOC().left(6);
    default:
      return {};
  }
}

// Whether the log sends a serial number counted over the whole log: its
// contacts keep their numbers through a rebuild, which otherwise numbers
// them 1, 2, 3 ... in the order they were made.
inline bool sendsSerialOverLog(const TContestRec& rec) {
  namespace mt = multiTyp;
  return rec.ZweitRSTs == mt::serialOverLog || rec.DrittRSTs == mt::serialOverLog ||
         rec.ViertRSTs == mt::serialOverLog;
}

}  // namespace qy
