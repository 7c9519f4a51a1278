/*
 * Stamps a log's note file, opens it in the installed editor and carries the window position
 * between the log header and the editor. The header keeps left, top, width and height, the editor
 * uses inclusive corners, and two helpers convert between them. The caller passes a copy of the
 * header and stores it afterwards.
 */
#include "contest/notes/show_note.h"

#include <cstdint>

#include "contest/notes/memo_editor.h"
#include "contest/notes/note_file.h"
#include "contest/rules/contest_fkt.h"
#include "contest/tables/db_contest.h"
#include "foundation/messages/vqmessage.h"

namespace qy {
namespace {

WindowRect noteWindow(const TContestKopf& kopf) {
  // Without a stored width the rectangle is all zero; its bottom is then not above 0, which tells
  // the editor to ignore it.
  if (kopf.notizwidth <= 0) return {};
  return {kopf.notizleft, kopf.notiztop, kopf.notizleft + kopf.notizwidth - 1,
          kopf.notiztop + kopf.notizheight - 1};
}

// An editor that was never placed hands back no rectangle; the stored
// position then stays.
void keepNoteWindow(TContestKopf& kopf, const WindowRect& r) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  kopf.notizleft = std::int16_t(r.left);
  kopf.notiztop = std::int16_t(r.top);
  // The 1 added here undoes the 1 taken off in noteWindow: left 100 and width 300 give right 399,
  // and 399 - 100 + 1 is 300 again.
  kopf.notizwidth = std::int16_t(r.right - r.left + 1);
  kopf.notizheight = std::int16_t(r.bottom - r.top + 1);
}

}  // namespace

void showContestNote(const QString& name, TContestKopf& kopf, const QString& call) {
  const QString path = noteFilePath(name);
  QString stamp = noteStampLine(call);
  if (!prependNoteLine(path, stamp)) {
    oMessages->vqFehler(QStringLiteral("Die Notizdatei ") + path + QStringLiteral(" kann nicht geschrieben werden."));
    return;
  }
  WindowRect position = noteWindow(kopf);
  Hook<MemoEditor>::get().EingabeMemo(QStringLiteral("Notiz"), nullptr, stamp, path, true, true, false, QString(), &position,
                           QString());
  keepNoteWindow(kopf, position);
}

}  // namespace qy

void TContestFkt::ZeigeContestNotiz(const QString& Dateiname, TdbContest& dbContestKopf,
                                    TdbContest& dbContestQSO) {
  TContestKopf kopf = dbContestKopf.getRecKopf();
  qy::showContestNote(Dateiname, kopf, dbContestQSO.clCALL());
  // This also runs when the note could not be written; kopf then still holds the values just read.
  dbContestKopf.setRec(kopf);
  dbContestKopf.Change(eDBChangeStd);
}
