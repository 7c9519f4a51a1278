// The counting steps of the cover sheet: the totals of the log from the
// header's per-band counters, the points inside the scoring period, the
// best contact with the distinct locator fields and countries, and the
// prepared texts and arrays of two contests.

#include <QSet>

#include "contest/records/contest_rec.h"
#include "contest/score/distance_summary.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "output/engine/alle_rout.h"
#include "output/engine/contest_types.h"
#include "output/engine/qso_walk.h"

// Fills totals_ and the values the cover sheet prints beside it, partly from counters kept in the
// header records and partly by walking the contacts. Deckblatt_ZaehleGesamt sets the totals from
// the header; Deckblatt_ZaehlePunkte_im_Wertungszeitraum then replaces pktges alone, so it has to
// run second. scoreCounts turns the result into the input of the score and leaves totals_
// unchanged. The remaining steps hand their results back through reference parameters.
void TAlleRout::Deckblatt_ZaehleGesamt(const TContestRec&, TdbContest* dbContestKopf,
                                       TdbContest* dbContestKopfZus) {
  const TContestKopf k = dbContestKopf->getRecKopf();
  if (!k.NutzeZus) {
    // The first header layout keeps bands 6 and 7 in fields of their own, so they start the sums
    // and the loop adds bands 1 to 5.
    totals_.multges = k.wagKopf1_6_2 + k.wagKopf1_7_2;
    totals_.pktges = k.wagKopf2_6 + k.wagKopf2_7;
    totals_.qsoges = k.wagKopf1_6_1 + k.wagKopf1_7_1;
    totals_.zcmultiges = k.zcmultiKopf1_6 + k.zcmultiKopf1_7;
    totals_.zcmulti2ges = k.zcmultiKopf2_6 + k.zcmultiKopf2_7;
    for (int i = 0; i < 5; ++i) {
      // wagKopf1 holds contacts in places 0 to 4 and multipliers in 5 to 9: band 3 (i = 2) has its
      // contacts in wagKopf1[2] and its multipliers in wagKopf1[7].
      totals_.multges += k.wagKopf1[5 + i];
      totals_.pktges += k.wagKopf2[i];
      totals_.qsoges += k.wagKopf1[i];
      totals_.zcmultiges += k.zcmultiKopf1[i];
      totals_.zcmulti2ges += k.zcmultiKopf2[i];
    }
    totals_.zcmulti3ges = 0;
  } else {
    const TContestKopfZus z = dbContestKopfZus->getRecKopfZus();
    totals_.multges = totals_.pktges = totals_.qsoges = totals_.zcmultiges = totals_.zcmulti2ges =
        totals_.zcmulti3ges = 0;
    for (int i = 0; i < 100; ++i) {
      totals_.multges += z.datzusMulti[i];
      totals_.pktges += z.datzusPunkte[i];
      totals_.qsoges += z.datzusQSO[i];
      totals_.zcmultiges += z.datzuscmulti1[i];
      totals_.zcmulti2ges += z.datzuscmulti2[i];
      totals_.zcmulti3ges += z.datzuscmulti3[i];
    }
    // When weighedMultipliers yields a value from the first five band counters, it replaces the
    // plain sum of all 100; without a value the sum stands.
    if (const auto weighed = qy::weighedMultipliers(std::uint8_t(k.typ), {z.datzusMulti[0], z.datzusMulti[1],
                                                                          z.datzusMulti[2], z.datzusMulti[3],
                                                                          z.datzusMulti[4]}))
      totals_.multges = std::int32_t(*weighed);
  }
  // The contacts of a log that scores the distance carry no points: its
  // points are those of the distance worked, in either layout.
  totals_.pktges = std::int32_t(qy::scoreCountsOf(k, {totals_.pktges, 0, {}, 0}).points);
}

qy::ScoreCounts TAlleRout::scoreCounts(const TContestRec& contestRec, TdbContest* dbContestKopf,
                                       TdbContest* dbContestKopfZus) const {
  const TContestKopf kopf = dbContestKopf->getRecKopf();
  const std::uint8_t typ = qy::contestType(dbContestKopf);
  qy::ScoreCounts counts{totals_.pktges, totals_.multges, {}, 0};
  // The per-band figures are filled only for contests that score band by band; a null
  // dbContestKopfZus leaves them empty.
  if (contestRec.MultiMalPunkteProBand && dbContestKopfZus)
    counts.bands = qy::extraBands(dbContestKopfZus->getRecKopfZus());
  if (contestRec.MultiSet.empty() && qy::multipliesByLocatorFields(typ, kopf.Teilnahmeart)) {
    // The contact table is not among the parameters, so the method opens its own from the header's
    // type and number.
    TdbContest qso(dbContestKopf->GetQSOTyp(), kopf.Nummer);
    counts.locatorFields = qy::workedLocatorFields(qso);
  }
  return qy::scoreCountsOf(kopf, counts);
}

void TAlleRout::Deckblatt_ZaehlePunkte_im_Wertungszeitraum(const TZeitraumVonBis& zvb, TdbContest* dbContestQSO) {
  totals_.pktges = 0;
  qy::walkQsos(dbContestQSO, qy::keyDatumZeit, [&] {
    // Contacts outside the period lose only their points here; contact and multiplier totals still
    // cover the whole log.
    if (inzeit(dbContestQSO->clZeit(), dbContestQSO->clDatum(), zvb)) totals_.pktges += dbContestQSO->clPkt();
  });
}

void TAlleRout::Deckblatt_Get_GesODX_Loc_DXCC(std::int32_t& gesodx, std::int32_t& gesloc, std::int32_t& gesdxcc,
                                              QString& gesodxs, TdbContest*, TdbContest* dbContestQSO) {
  gesodx = 0;
  gesodxs.clear();
  // Both lists compare without regard to case; an empty value is one entry.
  QSet<QString> dxccs, locs;
  TdbContest& q = *dbContestQSO;
  qy::walkQsos(&q, qy::keyDatumZeit, [&] {
    dxccs.insert(q.clDXCC().toLower());
    // Four characters decide: JO31AB and jo31cd both become jo31 and count once.
    locs.insert(q.clLOC().left(4).toLower());
    // The strict comparison keeps the first of several equal contacts in walk order. With no
    // contact above 0 points, gesodxs stays empty.
    if (q.clPkt() > gesodx) {
      gesodx = q.clPkt();
      gesodxs = q.clCALL() + u';' + q.clLOC() + u';' + QString::number(q.clPkt());
    }
  });
  gesloc = std::int32_t(locs.size());
  gesdxcc = std::int32_t(dxccs.size());
}

void TAlleRout::Deckblatt_Vorbereitung_VFDBTage(QString& sdokk, TdbContest* dbContestKopf, TdbContest* dbContestQSO) {
  // For other contest types sdokk is left as the caller passed it.
  if (qy::contestType(dbContestKopf) != qy::ctyp::vfdbTage) return;
  sdokk.clear();
  qy::walkQsos(dbContestQSO, qy::keyCMulti, [&] {
    const QString multi = dbContestQSO->clMulti();
    if (!multi.isEmpty()) sdokk += multi + u' ';
  });
}

void TAlleRout::Deckblatt_Vorbereitung_Naval(TInt255& arrqsoanz, TInt255& arrmulti, TInt255& arrpts,
                                             TdbContest* dbContestKopf, TdbContest* dbContestQSO) {
  if (qy::contestType(dbContestKopf) != qy::ctyp::naval) return;
  arrqsoanz.fill(0);
  arrmulti.fill(0);
  arrpts.fill(0);
  TdbContest& q = *dbContestQSO;
  qy::walkQsos(&q, qy::keyDatumZeit, [&] {
    // The low byte of the band code is the index, and Deckblatt_DruckeTabelle_Bandzeile must read
    // the arrays with the same one.
    const std::size_t b = q.clBandcode().unicode() & 0xFF;
    ++arrqsoanz[b];
    arrpts[b] += q.clPkt();
    if (!q.clMulti().isEmpty()) ++arrmulti[b];
  });
}
