#pragma once
// Reading the contact to score from a QSO table object, and the one point
// test that searches the log.

#include "contest/points/scored_contact.h"

class TdbContest;

namespace qy {

// The fields the point rules read of the current record of dbContestQSO.
ScoredContact scoredContact(const TdbContest& dbContestQSO);

}  // namespace qy

// Another contact of the log has the DOK of the current record of
// dbContestQSO. The search runs on zweite, a second table object on the same
// log, or, when that is null, on one opened for it, so that dbContestQSO
// keeps its current record.
bool DOKSchonGearbeitet(TdbContest& dbContestQSO, TdbContest* zweite);
