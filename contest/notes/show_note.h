#pragma once
// Opening the note file of a contest log for the operator.

#include <QString>

#include "contest/records/contest_kopf.h"

class TdbContest;

namespace qy {

// Adds the stamp line for call at the top of the note file name (in the
// data folder; created when missing) and opens the file in the notes
// editor ("Notiz") at the note window position of kopf. Afterwards kopf
// holds where the editor was left, whatever the operator chose. When the
// note file cannot be written the operator is told and nothing opens.
void showContestNote(const QString& name, TContestKopf& kopf, const QString& call);

// The same for the current header of dbContestKopf and the call of the
// current QSO of dbContestQSO; the header is stored afterwards.
void showContestNote(const QString& name, TdbContest& dbContestKopf, TdbContest& dbContestQSO);

}  // namespace qy
