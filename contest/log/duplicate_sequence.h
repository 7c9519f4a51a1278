#pragma once
// The duplicate checks of a typed call as the contest log window runs
// them: the six checks of TContLogAlle in their fixed order, stopping at the
// first refusal. The window shows "SCHON GEARBEITET" with the description
// of the earlier contact whenever the outcome is a refusal or a mark.

#include <QChar>
#include <QString>
#include <cstdint>

#include "contest/records/contest_rec.h"

class TContLogAlle;
class TdbContest;

namespace qy {

struct DuplicateOutcome {
  bool refused = false;  // the contact may not be logged
  bool marked = false;   // the contact stays and is marked as a duplicate
  QString meldungkurz;   // the earlier contact, when one was found
};

// Checks in this order: band and mode, band, day (withDays; each while
// nothing was refused), mode group, band and day of the rule CallSpecial,
// anywhere. A check answering 2 or 3 sets the duplicate mark of the contact
// being entered (dbContestQSO's current record), which the later checks
// see.
DuplicateOutcome checkDuplicate(TContLogAlle& log, const QString& Call, QChar band,
                                const QString& mode, std::int32_t datum, PContestRec contestRec,
                                TdbContest* dbContestQSO, QChar typ, bool withDays = true);

}  // namespace qy
