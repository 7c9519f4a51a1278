/*
 * Takes a copy of the current header, has the rule loader fill the record and adjust that copy,
 * then hands the copy back and stores it on request.
 */
#include "contest/rules/contest_fkt.h"

#include "contest/rules/contest_rule_loader.h"
#include "contest/tables/db_contest.h"

TContestFkt* oContestFkt = nullptr;

void TContestFkt::InitContestRec(TContestRec& contestrec, TdbContest& dbContestKopf, QChar contesttyp,
                                 bool mitchange, std::uint8_t wie) {
  TContestKopf kopf = dbContestKopf.getRecKopf();
  qy::fillContestRec(contestrec, kopf, contesttyp, wie);

  // The conditions stop at the first false one, so without mitchange or with a Nummer of 0 the
  // table is never repositioned.
  const bool store = mitchange && kopf.Nummer > 0 && dbContestKopf.FindByRef(kopf.Nummer);
  dbContestKopf.setRec(kopf);
  if (store) dbContestKopf.Change(eDBChangeStd);
}
