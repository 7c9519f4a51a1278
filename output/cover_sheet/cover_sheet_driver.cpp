// The cover-sheet driver: counts, then the head, totals, scoring period,
// band table, final score, extras and declaration in the sheet's order.

#include "contest/records/contest_rec.h"
#include "contest/records/count_mode.h"
#include "contest/tables/db_contest.h"
#include "output/engine/contest_types.h"
#include "output/engine/drivers.h"

// Prints the whole cover sheet through the global engine oAlleRout, which must exist before the
// call. The contacts are walked first, for values that the extras and the naval table need later;
// then the head goes out, and the totals are counted before the table and the final score read
// them. The result is false on every path.
bool DruckeDeckblatt(const TContestRec& contestRec, const TZeitraumVonBis& zvb, TdbContest* dbContestKopf,
                     TdbContest* dbContestKopfZus) {
  TAlleRout& e = *oAlleRout;
  e.SetTopXY();
  TdbContest qso(dbContestKopf->GetQSOTyp(), dbContestKopf->getRecKopf().Nummer);
  const std::uint8_t typ = qy::contestType(dbContestKopf);

  std::int32_t gesodx = 0, gesloc = 0, gesdxcc = 0;
  QString gesodxs, sdokk;
  TInt255 arrqsoanz{}, arrmulti{}, arrpts{};
  // These three steps walk the same table object one after the other and fill the locals passed on
  // further down.
  e.Deckblatt_Get_GesODX_Loc_DXCC(gesodx, gesloc, gesdxcc, gesodxs, dbContestKopf, &qso);
  e.Deckblatt_Vorbereitung_VFDBTage(sdokk, dbContestKopf, &qso);
  e.Deckblatt_Vorbereitung_Naval(arrqsoanz, arrmulti, arrpts, dbContestKopf, &qso);

  // The order of the head matters beyond its look: Deckblatt_Drucke_Nummern leaves bold switched
  // on, and Deckblatt_Drucke_KopfWeitere switches it off.
  e.Deckblatt_Drucke_Adresse(dbContestKopf);
  e.Deckblatt_Drucke_Titel(contestRec, dbContestKopf);
  e.Deckblatt_Drucke_Nummern(contestRec, dbContestKopf);
  e.Deckblatt_Drucke_Teilnahmeart(QString(), contestRec, dbContestKopf);
  e.Deckblatt_Drucke_KopfWeitere(contestRec, dbContestKopf);

  e.Deckblatt_ZaehleGesamt(contestRec, dbContestKopf, dbContestKopfZus);
  // At least one start time and one end time must be set; otherwise the points from the header's
  // counters stay in totals_.
  if (zvb.zv1 + zvb.zv2 + zvb.zv3 + zvb.zv4 > 0 && zvb.zb1 + zvb.zb2 + zvb.zb3 + zvb.zb4 > 0) {
    e.Deckblatt_ZaehlePunkte_im_Wertungszeitraum(zvb, &qso);
    e.Deckblatt_DruckeWertungszeitraum(zvb);
  }

  if (qy::countsPerBand(contestRec) || typ == qy::ctyp::naval) {
    e.Deckblatt_DruckeTabelle_Titelzeile(contestRec, dbContestKopf);
    // The loop covers every place of the band list; places without a band print nothing.
    for (int i = 1; i <= 100; ++i)
      e.Deckblatt_DruckeTabelle_Bandzeile(i, contestRec, arrqsoanz, arrpts, arrmulti, dbContestKopf,
                                          dbContestKopfZus);
    e.Deckblatt_DruckeLinie(contestRec, dbContestKopf);
    // Where each band is scored by itself, the table closes without a sum line.
    if (!contestRec.MultiMalPunkteProBand) {
      e.Deckblatt_DruckeSummenzeile(contestRec, dbContestKopf);
      e.Deckblatt_DruckeLinie(contestRec, dbContestKopf);
    }
  }

  e.Deckblatt_DruckeEndergebnis(contestRec, dbContestKopf, dbContestKopfZus, &qso);
  e.Deckblatt_DruckeLinie(contestRec, dbContestKopf);
  e.StrOut(QStringLiteral(" "), true, true);
  e.Deckblatt_DruckeZusatz(contestRec, gesdxcc, gesloc, gesodxs, sdokk, dbContestKopf);
  e.Deckblatt_DruckeErklaerung(contestRec, dbContestKopf);
  return false;
}
