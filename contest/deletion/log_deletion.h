#pragma once
// The header extra of a contest log, and deleting a whole contest log.

class TdbContest;

namespace qy {

// Makes sure the header extra of a header exists: of the header with
// reference Ref, or of the header object's current record for Ref 0 or
// less. A missing extra is added, empty but for the header's Nummer.
// False when it is missing and cannot be added.
bool ensureKopfZus(int Ref, TdbContest& dbContestKopf, TdbContest& dbContestKopfZus);

// Asks twice (default No each time) and then deletes the contest log of
// the header with reference Ref: every QSO of its QSO table (the table
// stays), its header extra and the header. The header object is left on
// its first header. True when the log was deleted; false when there is no
// header Ref, the operator said No, or a step failed (a failure is reported by the table
// layer, and the steps after it are not taken, so the header stays while
// any of its data does).
bool deleteContestLog(TdbContest& dbContestKopf, TdbContest& dbContestKopfZus, int Ref);

}  // namespace qy
