#pragma once
// A contest log stored for tests that run the program in processes of their
// own: a header of contest type x, its extras, and its contact table.

#include <memory>

#include "contest/tables/db_contest.h"

namespace qy::test {

// With the services running; answers the log's number, 0 when a store
// failed.
inline std::int32_t storeLog() {
  TdbContest kopf(eContestKopf, 0);
  kopf.Clear();
  TContestKopf k = kopf.getRecKopf();
  k.typ = 'x';
  kopf.setRec(k);
  if (!kopf.Add()) return 0;
  const std::int32_t log = kopf.getRecKopf().Nummer;
  TdbContest zus(eContestKopfZus, 0);
  zus.Clear();
  auto z = std::make_unique<TContestKopfZus>(zus.getRecKopfZus());
  z->Nummer = log;
  zus.setRec(*z);
  if (!zus.Add()) return 0;
  // The contact table exists before the processes start.
  TdbContest qso(kopf.GetQSOTyp(), log);
  return log;
}

}  // namespace qy::test
