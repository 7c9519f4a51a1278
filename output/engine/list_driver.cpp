// The QSO list driver: totals, column widths, then head, lines and end in
// the target's format, for the whole log, one band, or band by band.

#include "contest/points/prefix_heute.h"
#include "contest/records/contest_rec.h"
#include "contest/tables/db_contest.h"
#include "foundation/strings/vqstrings.h"
#include "output/engine/contest_types.h"
#include "output/engine/drivers.h"
#include "output/engine/kept_qsos.h"
#include "output/engine/list_writer.h"
#include "output/engine/qso_walk.h"
#include "refdata/prefix/call_analyser.h"

namespace {

// One run of the list driver: the writer of the target and what its steps
// share.
class ListRun {
 public:
  ListRun(const TContestRec& rec, const TZeitraumVonBis& zvb, TdbContest* kopf, TdbContest* kopfZus,
          const TEdiStationTexts& edi)
      : e_(*oAlleRout),
        writer_(qy::listWriter(e_.target().Drucker)),
        zvb_(zvb),
        qso_(kopf->GetQSOTyp(), kopf->getRecKopf().Nummer),
        c_{e_, rec, kopf, kopfZus, &qso_, edi} {}

  TdbContest* qso() { return &qso_; }

  // The column widths over the whole log, where the format has columns;
  // the lines are then written from the contacts this walk keeps.
  void widths() {
    if (!writer_.sizesColumns) return;
    e_.Liste_GetSpaltenbreiten(c_.rec, &qso_, &kept_);
    widthsWalked_ = true;
  }
  void setSchweiz(bool schweiz) { c_.schweiz = schweiz; }

  // The head of the target, from the top of the page.
  void head(QChar band) {
    e_.SetTopXY();
    writer_.head(c_, band);
  }

  // The lines of the contacts inside the scoring period (of the band when
  // one is given), then the end lines of the target.
  void lines(QChar band, bool alleBaender) {
    if (writer_.beforeLines) writer_.beforeLines(c_);
    if (e_.TestSeitenende()) head(band);
    const auto visit = [&] {
      if (e_.TestSeitenende()) head(band);
      if (!TAlleRout::inzeit(qso_.clZeit(), qso_.clDatum(), zvb_)) return;
      if (!band.isNull() && qso_.clBandcode() != band) return;
      ++c_.lfdnr;
      const QString line = writer_.line(c_);
      e_.StrOut(line, true, true);
      if (withTotals_) longest_ = std::max(longest_, int(oStrings->trim(line).size()));
    };
    if (widthsWalked_)
      kept_.walk(qso_, visit);
    else
      qy::walkQsos(&qso_, qy::keyDatumZeit, visit);
    if (writer_.end) writer_.end(c_);
    if (withTotals_ && !alleBaender) {
      if (e_.TestSeitenende()) head(band);
      e_.Liste_DruckeEnde_Papier_ELog(longest_, c_.rec, c_.kopf, c_.kopfZus);
    }
  }

  // Between two bands: a new page on paper, four lines in an E-Log file.
  void bandSeparator() {
    if (e_.target().Drucker == ePrinterContest_Papier) {
      e_.newPage();
    } else if (e_.target().Drucker == ePrinterContest_ELog) {
      for (int i = 0; i < 4; ++i) e_.StrOut(QStringLiteral(" "), true, true);
    }
  }

 private:
  TAlleRout& e_;
  const qy::ListWriter& writer_;
  const TZeitraumVonBis& zvb_;
  TdbContest qso_;
  qy::ListContext c_;
  qy::KeptQsos kept_;
  bool widthsWalked_ = false;
  // A paper or E-Log list of the log or one band ends with its totals,
  // right-aligned to its longest line.
  const bool withTotals_ =
      e_.target().Drucker == ePrinterContest_Papier || e_.target().Drucker == ePrinterContest_ELog;
  int longest_ = 0;
};

// A station of the generic VHF/UHF contest outside Germany that has asked
// for it, whose own call lies in Switzerland.
bool stationInSwitzerland(TdbContest* kopf) {
  const TContestKopf k = kopf->getRecKopf();
  if (!k.stdInsideDL_ukwndlDOK || qy::contestType(kopf) != qy::ctyp::ukw) return false;
  const QString call = oPrefix->CallAusCall(qy::shortText(k.Call), false, nullptr);
  return qy::dxccToday(call, nullptr, nullptr, nullptr, nullptr) == QStringLiteral("HB9");
}

}  // namespace

bool DruckeListe(const TContestRec& contestRec, const TZeitraumVonBis& zvb, TdbContest* dbContestKopf,
                 TdbContest* dbContestKopfZus, const TEdiStationTexts& edi, bool alleBaender, QChar band) {
  TAlleRout& e = *oAlleRout;
  e.Deckblatt_ZaehleGesamt(contestRec, dbContestKopf, dbContestKopfZus);
  ListRun run(contestRec, zvb, dbContestKopf, dbContestKopfZus, edi);
  if (zvb.zv1 > 0 && zvb.zb1 > 0) e.Deckblatt_ZaehlePunkte_im_Wertungszeitraum(zvb, run.qso());
  run.widths();
  run.setSchweiz(stationInSwitzerland(dbContestKopf));

  if (!alleBaender) {
    run.head(band);
    run.lines(band, false);
    return false;
  }
  bool erstes = true;
  for (int i = 1; i <= 100; ++i) {
    const QChar b = contestRec.BandArray[i];
    if (b.isNull()) continue;
    if (!erstes) run.bandSeparator();
    erstes = false;
    run.head(b);
    run.lines(b, true);
  }
  return true;
}

bool DruckeListeAlleBaender(const TContestRec& contestRec, const TZeitraumVonBis& zvb, TdbContest* dbContestKopf,
                            TdbContest* dbContestKopfZus) {
  return DruckeListe(contestRec, zvb, dbContestKopf, dbContestKopfZus, TEdiStationTexts(), true, QChar());
}
