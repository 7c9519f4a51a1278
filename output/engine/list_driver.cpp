// The QSO list driver: totals, column widths, then head, lines and end in
// the target's format, for the whole log, one band, or band by band.

#include "contest/records/contest_rec.h"
#include "contest/points/prefix_heute.h"
#include "contest/tables/db_contest.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/strings/vqstrings.h"
#include "output/engine/contest_types.h"
#include "output/engine/drivers.h"
#include "output/engine/kept_qsos.h"
#include "output/engine/qso_walk.h"
#include "refdata/prefix/call_analyser.h"

namespace {

// One run of the list driver: what its steps share.
class ListRun {
 public:
  ListRun(const TContestRec& rec, const TZeitraumVonBis& zvb, TdbContest* kopf, TdbContest* kopfZus,
          const TEdiStationTexts& edi)
      : e_(*oAlleRout),
        rec_(rec),
        zvb_(zvb),
        kopf_(kopf),
        kopfZus_(kopfZus),
        edi_(edi),
        qso_(kopf->GetQSOTyp(), kopf->getRecKopf().Nummer) {}

  TdbContest* qso() { return &qso_; }

  // The column widths over the whole log; the lines are then written from
  // the contacts this walk keeps.
  void widths() {
    e_.Liste_GetSpaltenbreiten(rec_, &qso_, &kept_);
    widthsWalked_ = true;
  }
  void setSchweiz(bool schweiz) { schweiz_ = schweiz; }

  // The head of the target, from the top of the page.
  void head(QChar band) {
    e_.SetTopXY();
    switch (e_.Drucker) {
      case ePrinterContest_STF:
        e_.Liste_DruckeKopf_STF(QString(), rec_, kopf_, kopfZus_);
        break;
      case ePrinterContest_ADIF:
        e_.Liste_DruckeKopf_ADIF(rec_);
        break;
      case ePrinterContest_Cabrillo:
        e_.Liste_DruckeKopf_Cabrillo(QString(), rec_, kopf_, kopfZus_, &qso_);
        break;
      case ePrinterContest_EDI:
        e_.Liste_DruckeKopf_EDI(rec_, kopf_, edi_.edoktext, edi_.ebandtext, edi_.epwrtext, edi_.etrxtext,
                                edi_.eanttext, edi_.eeinmannitemindex, band, mitdok_);
        break;
      case ePrinterContest_CSV_UKW:
        e_.Liste_DruckeKopf_CSV_UKW(rec_, kopf_, schweiz_);
        break;
      case ePrinterContest_Papier:
      case ePrinterContest_ELog:
      case ePrinterContest_CSV:
        e_.Liste_DruckeKopf_Papier(rec_, kopf_, band);
        break;
      default:
        break;
    }
  }

  // The lines of the contacts inside the scoring period (of the band when
  // one is given), then the end lines of the target.
  void lines(QChar band, bool alleBaender) {
    if (e_.Drucker == ePrinterContest_ADIF) askForReports();
    if (e_.TestSeitenende()) head(band);
    const auto visit = [&] {
      if (e_.TestSeitenende()) head(band);
      if (!TAlleRout::inzeit(qso_.clZeit(), qso_.clDatum(), zvb_)) return;
      if (!band.isNull() && qso_.clBandcode() != band) return;
      // A list's "Nr" is the contact's own number in the log, the same in
      // the whole log, a band's list or a scoring period.
      const QString line = lineOf(qso_.clNummer());
      e_.StrOut(line, true, true);
      longest_ = std::max(longest_, int(oStrings->trim(line).size()));
    };
    if (widthsWalked_)
      kept_.walk(qso_, visit);
    else
      qy::walkQsos(&qso_, qy::keyDatumZeit, visit);
    if (e_.Drucker == ePrinterContest_STF) e_.Liste_DruckeEnde_STF();
    if (e_.Drucker == ePrinterContest_Cabrillo) e_.Liste_DruckeEnde_Cabrillo();
    const bool papierOderELog = e_.Drucker == ePrinterContest_Papier || e_.Drucker == ePrinterContest_ELog;
    if (papierOderELog && !alleBaender) {
      if (e_.TestSeitenende()) head(band);
      e_.Liste_DruckeEnde_Papier_ELog(longest_, rec_, kopf_, kopfZus_);
    }
  }

  // Between two bands: a new page on paper, four lines in an E-Log file.
  void bandSeparator() {
    if (e_.Drucker == ePrinterContest_Papier) {
      e_.newPage();
    } else if (e_.Drucker == ePrinterContest_ELog) {
      for (int i = 0; i < 4; ++i) e_.StrOut(QStringLiteral(" "), true, true);
    }
  }

 private:
  QString lineOf(int lfdnr) {
    switch (e_.Drucker) {
      case ePrinterContest_STF:
        return e_.Liste_GetZeile_STF(rec_, kopf_, &qso_);
      case ePrinterContest_ADIF:
        return e_.Liste_GetZeile_ADIF(nurRST_, rec_, kopf_, &qso_);
      case ePrinterContest_Cabrillo:
        return e_.Liste_GetZeile_Cabrillo(rec_, kopf_, &qso_);
      case ePrinterContest_EDI:
        return e_.Liste_GetZeile_EDI(rec_, kopf_, &qso_, mitdok_);
      case ePrinterContest_CSV_UKW:
        return e_.Liste_GetZeile_CSV_UKW(rec_, kopf_, &qso_, schweiz_);
      default:
        return e_.Liste_GetZeile_Papier_ELog_CSV(lfdnr, rec_, kopf_, &qso_);
    }
  }

  // Asked once per run: whether the report fields take only the report.
  void askForReports() {
    if (asked_) return;
    asked_ = true;
    const std::uint8_t typ = qy::contestType(kopf_);
    if (typ == qy::ctyp::dtc || typ == qy::ctyp::kulturerbeCW) return;
    nurRST_ = oMessages->vqJaNeinFrage(QStringLiteral("Export"), QString(),
                                       QStringLiteral("Von der Kontrollnummer nur RS(T) exportieren?"), true);
  }

  TAlleRout& e_;
  const TContestRec& rec_;
  const TZeitraumVonBis& zvb_;
  TdbContest* kopf_;
  TdbContest* kopfZus_;
  const TEdiStationTexts& edi_;
  TdbContest qso_;
  qy::KeptQsos kept_;
  bool widthsWalked_ = false;
  bool schweiz_ = false;
  bool asked_ = false;
  bool nurRST_ = true;
  bool mitdok_ = false;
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
  // ADIF, EDI and the VHF CSV file have no columns to size.
  if (e.Drucker != ePrinterContest_ADIF && e.Drucker != ePrinterContest_EDI && e.Drucker != ePrinterContest_CSV_UKW)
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
