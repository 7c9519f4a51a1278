// Routines of the window's later features (multipliers, score panel, band
// change, recount and renumbering, the CW keyer bar) in the least form the
// entry needs until those features are built: no multipliers are counted
// or shown, no score panel is drawn, the numbering stays as stored, and a
// band change changes the band and its serial number only.

#include "contest/log/cont_log_alle.h"
#include "contest/tables/db_contest.h"
#include "logwindow/model/contest_log_model.h"
#include "refdata/bands/baender.h"

namespace qy {

using namespace Qt::StringLiterals;

void ContestLogModel::ZaehleAktMulties() {}

void ContestLogModel::AktualisiereMultiesUndPunkteImEditor(bool /*erzwingen*/) {}

void ContestLogModel::ZeigePunkte() {}

void ContestLogModel::NeuNummerierung(bool /*erzwingen*/, bool /*cmultianpassen*/) {}

void ContestLogModel::BerechneAlleMultiesUndAnzQSO() {}

void ContestLogModel::btnkeyingbClick() { c(u"panelButtonsC"_s).visible = false; }

void ContestLogModel::WechsleBand(QChar was, bool /*mitMulti*/) {
  aktBand = was;
  wagBand = oBaender->Code2BandName(aktBand, false);
  std::int32_t lfd = 0;
  std::int32_t nrAufMode = 0;
  contlogalle->_prim_get_Maxnummern(false, aktBand, aktMode, lfd, aktnraufband, nrAufMode, dbContestQSO.get());
  view().zeigeLetzteZeile();
  lastfreq = 0;
  dbContestQSO->setclBandcode(aktBand);
  dbContestQSO->setclNrAufBand(aktnraufband);
  punkteZeilenCaptions();
}

}  // namespace qy
