// The header extra of a contest log, and deleting a whole contest log.

#include <QFile>

#include "contest/notes/note_file.h"
#include "contest/rules/contest_fkt.h"
#include "contest/tables/db_contest.h"
#include "foundation/messages/vqmessage.h"

namespace {

bool confirm(const QString& frage) {
  return oMessages->vqJaNeinFrage(QStringLiteral("Löschen"), QStringLiteral("Sicherheitsabfrage"), frage, false);
}

// The note file of a deleted log goes with it, unless another log of the
// same name still writes to it.
void removeNoteFile(const QString& logName) {
  // File names are compared instead of log names, because characters that a file name may not hold
  // are left out of it, so differently named logs can share one note file.
  const QString datei = qy::noteFileName(logName);
  // A table object of its own keeps this scan from moving the caller's header position. The
  // deleted header must be gone by now, or it would match itself and the file would stay.
  TdbContest kopf(eContestKopf, 0);
  for (bool ok = kopf.Erste(1, eDBLimitCache); ok; ok = kopf.Naechste(true, true))
    if (qy::noteFileName(qy::shortText(kopf.getRecKopf().Name)) == datei) return;
  QFile::remove(qy::noteFilePath(datei));
}

}  // namespace

bool TContestFkt::TestKopfZus(int Ref, TdbContest& dbContestKopf, TdbContest& dbContestKopfZus) {
  if (Ref > 0) dbContestKopf.reloadRef(Ref);
  const std::int32_t nummer = dbContestKopf.getRecKopf().Nummer;
  if (dbContestKopfZus.FindeNr(nummer)) return true;
  // Clearing first keeps values of a previously read extra out of the new record.
  dbContestKopfZus.Clear();
  TContestKopfZus zus = dbContestKopfZus.getRecKopfZus();
  zus.Nummer = nummer;
  dbContestKopfZus.setRec(zus);
  return dbContestKopfZus.Add(eDBAddStd);
}

bool TContestFkt::LoescheContest(TdbContest& dbContestKopf, TdbContest& dbContestKopfZus, int Ref) {
  if (!dbContestKopf.reloadRef(Ref)) return false;
  // Copied now, because the note file is looked up by this name after the header record has been
  // deleted.
  const QString name = qy::shortText(dbContestKopf.getRecKopf().Name);
  if (!confirm(QStringLiteral("Logbuch ") + name + QStringLiteral(" löschen?"))) return false;
  if (!confirm(QStringLiteral("Komplettes Logbuch ") + name + QStringLiteral(" unwiederbringlich löschen?")))
    return false;
  if (!TestKopfZus(Ref, dbContestKopf, dbContestKopfZus)) return false;
  const std::int32_t nummer = dbContestKopf.getRecKopf().Nummer;
  {
    // The block ends the life of this table object before the extra and the header are deleted.
    TdbContest qsos(dbContestKopf.GetQSOTyp(), nummer, eTreiberSQLite);
    if (!qsos.LeereTabelle(false)) return false;
  }
  // An extra that is not found counts as done; only a failed deletion stops here.
  if (dbContestKopfZus.FindeNr(nummer) && !dbContestKopfZus.Loesche()) return false;
  // The header goes last, so after a failed earlier step the log can still be selected and deleted
  // again.
  const bool deleted = dbContestKopf.Loesche();
  if (deleted) removeNoteFile(name);
  dbContestKopf.Erste(1, eDBLimit1);
  return deleted;
}
