#pragma once
// Opening the note file of a contest log for the operator
// (TContestFkt::ZeigeContestNotiz does it for the log's tables).

#include <QString>

#include "contest/records/contest_kopf.h"

namespace qy {

// Adds the stamp line for call at the top of the note file name (in the
// data folder; created when missing) and opens the file in the notes
// editor ("Notiz") at the note window position of kopf. Afterwards kopf
// holds where the editor was left, whatever the operator chose. When the
// note file cannot be written the operator is told and nothing opens.
void showContestNote(const QString& name, TContestKopf& kopf, const QString& call);

}  // namespace qy
