/*
 * Takes one output job from the request to the finished output. runOutputJob prepares a copy of
 * the rules and the run's language, has the engine open printer and file, and leaves the choice of
 * drivers to runDrivers. The drivers write through the shared oAlleRout, so it must be set up
 * before them and wound up after them, even when one throws. The result of runDrivers decides only
 * about the completion message.
 */
#include "output/engine/output_run.h"

#include "contest/records/contest_rec.h"
#include "contest/tables/db_contest.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/trace/language.h"
#include "output/engine/contest_types.h"
#include "output/engine/drivers.h"
#include "refdata/bands/baender.h"

namespace qy {
namespace {

// The drivers of a job; whether the completion message follows.
bool runDrivers(enumDruckContest kind, const TContestRec& rec, const TZeitraumVonBis& zvb, TdbContest* kopf,
                TdbContest* kopfZus, const TEdiStationTexts& edi, QChar band) {
  switch (kind) {
    case eDruckContest_PapierDeckblatt:
    case eDruckContest_ELogDeckblatt:
      DruckeDeckblatt(rec, zvb, kopf, kopfZus);
      return false;
    case eDruckContest_PapierMultiListe:
      DruckeMultiListe(rec, kopf);
      return false;
    case eDruckContest_PapierBandliste:
      DruckeListeAlleBaender(rec, zvb, kopf, kopfZus);
      return false;
    case eDruckContest_PapierListe:
      DruckeListe(rec, zvb, kopf, kopfZus, edi, false, band);
      return false;
    case eDruckContest_PapierKomplett:
      // Every driver begins at the top of the page: each gets a new one.
      DruckeDeckblatt(rec, zvb, kopf, kopfZus);
      oAlleRout->newPage();
      DruckeMultiListe(rec, kopf);
      oAlleRout->newPage();
      DruckeListeAlleBaender(rec, zvb, kopf, kopfZus);
      oAlleRout->newPage();
      DruckeListe(rec, zvb, kopf, kopfZus, edi, false, band);
      return false;
    case eDruckContest_EListe:
    case eDruckContest_STF:
    case eDruckContest_ADIF:
    case eDruckContest_Cabrillo:
    case eDruckContest_CSV:
    case eDruckContest_EDI:
    case eDruckContest_CSV_UKW:
      // The driver's result is turned round: true from DruckeListe suppresses the completion
      // message.
      return !DruckeListe(rec, zvb, kopf, kopfZus, edi, false, band);
    case eDruckContest_EBandliste:
      return !DruckeListeAlleBaender(rec, zvb, kopf, kopfZus);
    case eDruckContest_EGesamt:
      // Cover sheet and list go into the same file, so the sheet must come first; only the list's
      // result counts for the message.
      DruckeDeckblatt(rec, zvb, kopf, kopfZus);
      if (contestType(kopf) == ctyp::naval) return !DruckeListeAlleBaender(rec, zvb, kopf, kopfZus);
      return !DruckeListe(rec, zvb, kopf, kopfZus, edi, false, band);
    case eDruckContest_EMultiListe:
      return !DruckeMultiListe(rec, kopf);
    // EGesamtFunkertag ends here: no driver runs, and InitDatei opens no file for it.
    default:
      return false;
  }
}

}  // namespace

// Covers the pointers runOutputJob dereferences without a further check.
bool outputJobRunnable(const OutputJobRequest& job) {
  return job.contestRec && job.dbContestKopf && job.dbContestKopfZus && oAlleRout;
}

bool runOutputJob(const OutputJobRequest& job, const TZeitraumVonBis& zvb) {
  if (!outputJobRunnable(job)) return false;
  TdbContest* kopf = job.dbContestKopf;
  const TContestKopf k = kopf->getRecKopf();
  const std::uint8_t typ = contestType(kopf);
  // A copy, so that the caption set below stays out of the caller's record.
  TContestRec rec = *job.contestRec;
  TEdiStationTexts edi;
  if (typ == ctyp::ukw) {
    rec.Druckcaption = QStringLiteral("UKW-Contest: ") + shortText(k.Name);
    if (!job.band.isNull()) rec.Druckcaption += u' ' + oBaender->BandCode2Freqname(job.band);
    edi = {shortText(k.DOK), kopf->GetKopfBand(true), shortText(k.PWR), shortText(k.TRX), shortText(k.ANT),
           std::uint8_t(k.EinMann ? 0 : 1)};
  }

  TAlleRout& e = *oAlleRout;
  if (!e.InitDrucker(job.kind)) return false;
  // Must be set before InitDatei, which shows its German hint only when englisch is false. A VHF
  // log of category 'A' is English even when Sprache is 1.
  e.target().englisch = Sprache != 1 || (typ == ctyp::ukw && k.Kategorie == 'A');
  // A cancelled file dialog has begun nothing (paper runs have no file).
  if (!e.InitDatei(job.kind, kopf, rec, job.band)) return false;
  bool fertig = false;
  try {
    fertig = runDrivers(job.kind, rec, zvb, kopf, job.dbContestKopfZus, edi, job.band);
  } catch (...) {
    e.Entferne_Drucker();
    e.Entferne_Datei(rec);
    throw;
  }
  e.Entferne_Drucker();
  // Sets storeFailed_ when storing fails, which FertigMeldung then checks; the order of the two
  // matters.
  e.Entferne_Datei(rec);
  // Told once the file is stored, and only then.
  if (fertig) e.FertigMeldung();
  // Also true when the file could not be stored; Entferne_Datei has reported that itself.
  return true;
}

}  // namespace qy
