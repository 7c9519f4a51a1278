/*
 * Reads the current contact of a table into the record the point rules work on, and tells whether
 * another contact already has its DOK.
 */
#include "contest/points/contact_from_table.h"

#include <memory>

#include "contest/tables/db_contest.h"

namespace qy {

ScoredContact scoredContact(const TdbContest& t) {
  ScoredContact c;
  c.clistdoppelt = t.clistdoppelt();
  c.clCALL = t.clCALL();
  c.clDOK = t.clDOK();
  c.clDXCC = t.clDXCC();
  c.clCont = t.clCont();
  c.clWAE = t.clWAE();
  c.clMode = t.clMode();
  c.clBandcode = t.clBandcode();
  c.clkm = t.clkm();
  c.clLOC = t.clLOC();
  c.clRSTr = t.clRSTr();
  c.clName = t.clName();
  c.clQTH = t.clQTH();
  c.clDatum = t.clDatum();
  c.clNummer = t.clNummer();
  return c;
}

}  // namespace qy

bool DOKSchonGearbeitet(TdbContest& dbContestQSO, TdbContest* zweite) {
  // Declared outside the if so that a table opened here lives until the search below is done.
  std::unique_ptr<TdbContest> eigene;
  if (zweite == nullptr) {
    eigene = std::make_unique<TdbContest>(dbContestQSO.GetTyp(), dbContestQSO.GetLogNummer(), eTreiberSQLite);
    zweite = eigene.get();
  }
  // The search can hit the current contact itself, so a find counts only under a different number.
  return zweite->FindeDOK(dbContestQSO.clDOK()) && zweite->clNummer() != dbContestQSO.clNummer();
}
