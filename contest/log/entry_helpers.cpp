// The log window's helpers that need no control: the clock of the entry,
// the QSL-sent toggle, the list caption of the two modes, the stored
// column widths of the log list, the note file and the remembered place of
// the correction window.

#include <QtEndian>

#include "contest/log/cont_log_alle.h"
#include "contest/notes/note_file.h"
#include "contest/rules/contest_fkt.h"
#include "contest/tables/db_contest.h"
#include "foundation/dates/vqdates.h"
#include "foundation/records/record_types.h"
#include "settings/setups.h"

namespace {

const QString escHinweis = QStringLiteral(" (ESC: zurück zur Eingabe)");
// Column slots of the header: 20 signed 16-bit numbers.
constexpr int spaltenSlots = 20;
// Key "wagNummer": the contacts in the order of their running numbers.
constexpr int keyLfdNummerNotiz = 13;

}  // namespace

// Reads the UTC clock once, so date and time belong to the same moment even around midnight. The
// date follows DatumAuto alone, the time ZeitAuto or zeitauto. The flags in uhr tell the caller
// which texts were filled.
TContLogAlle::EingabeUhr TContLogAlle::alleZeitTimer(TdbContest& dbContestKopf, TdbContest& dbContestQSO,
                                                     bool zeitauto) {
  EingabeUhr uhr;
  const TContestKopf kopf = dbContestKopf.getRecKopf();
  std::int32_t datum = 0;
  std::int32_t zeit = 0;
  oDates->CurrentDateAndTimeUTC(datum, zeit);
  if (kopf.DatumAuto) {
    dbContestQSO.setclDatum(datum);
    uhr.datum = true;
    uhr.datumText = oDates->DateToDateString(datum, DefaultDatePicture);
  }
  if (kopf.ZeitAuto || zeitauto) {
    dbContestQSO.setclZeit(zeit);
    uhr.zeit = true;
    uhr.zeitEdit = oDates->TimeToTimeString(zeit, QStringLiteral("hh:mm"));
    uhr.zeitLabel = oDates->TimeToTimeString(zeit, DefaultTimePicture);
  }
  return uhr;
}

// J, S and Y in either case count as yes and become N; anything else becomes Y. The returned
// caption describes the new state: 'j' turns into 'N' with "nein", the next click into 'Y' with
// "ja".
QString TContLogAlle::lQSLsClick(QChar& aktqsls) {
  const QChar c = aktqsls.toUpper();
  if (c == u'J' || c == u'S' || c == u'Y') {
    aktqsls = u'N';
    return QStringLiteral("&QSL senden: nein");
  }
  aktqsls = u'Y';
  return QStringLiteral("&QSL senden: ja");
}

// Looks for the hint before adding or cutting it, so repeated calls with the same mode leave the
// caption unchanged.
QString TContLogAlle::listenCaption(const QString& caption, bool en) {
  if (en) return caption.endsWith(escHinweis) ? caption.chopped(escHinweis.size()) : caption;
  return caption.endsWith(escHinweis) ? caption : caption + escHinweis;
}

void TContLogAlle::speicherLogSpalten(const QList<int>& breiten, bool sonderLayout, bool zoomVorgemerkt,
                                      TdbContest& dbContestKopf) {
  if (sonderLayout || zoomVorgemerkt) return;
  TContestKopf kopf = dbContestKopf.getRecKopf();
  // Column i occupies bytes 2*i and 2*i+1, low byte first: width 300 (0x012C) is stored as 2C 01.
  // Columns beyond the slots are dropped, and slots without a given width keep their old value.
  for (int i = 0; i < breiten.size() && i < spaltenSlots; ++i)
    qToLittleEndian(static_cast<std::int16_t>(breiten[i]), kopf.KopfSpalten_ + 2 * i);
  oSetups->setLayout(*oSetups->getLayout());
  dbContestKopf.setRec(kopf);
  // Only a head with a positive number is written back.
  if (kopf.Nummer > 0)
    dbContestKopf.Change(eDBChangeStd);
  else
    dbContestKopf.Clear();
}

// Here i counts from 1, while the saving loop counts from 0: i = 1 reads bytes 0 and 1, i = 20
// bytes 38 and 39. Outside that range the answer is 0.
int TContLogAlle::gespeicherteLogSpalte(const TContestKopf& kopf, int i) {
  if (i < 1 || i > spaltenSlots) return 0;
  return qFromLittleEndian<std::int16_t>(kopf.KopfSpalten_ + 2 * (i - 1));
}

// Returns true when the call was empty and dbContestQSO was therefore moved to the last contact by
// running number; the caller's current record is then a different one.
bool TContLogAlle::btnNotizClick(TdbContest& dbContestKopf, TdbContest& dbContestQSO) {
  bool positioniert = false;
  if (dbContestQSO.clCALL().isEmpty()) {
    dbContestQSO.Letzte(keyLfdNummerNotiz, eDBLimit1);
    positioniert = true;
  }
  const int ref = dbContestKopf.getWorkRefNr();
  oContestFkt->ZeigeContestNotiz(qy::noteFileName(qy::shortText(dbContestKopf.getRecKopf().Name)), dbContestKopf,
                                 dbContestQSO);
  // The note call was handed this same table, so the head is loaded again by the reference taken
  // beforehand.
  dbContestKopf.reloadRef(ref);
  return positioniert;
}

void TContLogAlle::merkeKorrekturPosition(const FensterPosition& p) {
  poskorrx = p.left;
  poskorry = p.top;
  poskorrwidth = p.width;
  poskorrheight = p.height;
}
