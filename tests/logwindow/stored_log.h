#pragma once
// A contest log stored for tests that run the program in processes of their
// own: a header of contest type x, its extras, and its contact table.

#include <memory>

#include "contest/tables/db_contest.h"

namespace qy::test {

// With the services running; answers the log's number, 0 when a store
// failed.
inline std::int32_t storeLog() {
  TdbContest header(eContestKopf, 0);
  header.Clear();
  TContestKopf k = header.getRecKopf();
  k.typ = 'x';
  header.setRec(k);
  if (!header.Add()) return 0;
  const std::int32_t log = header.getRecKopf().Nummer;
  TdbContest zus(eContestKopfZus, 0);
  zus.Clear();
  auto z = std::make_unique<TContestKopfZus>(zus.getRecKopfZus());
  z->Nummer = log;
  zus.setRec(*z);
  if (!zus.Add()) return 0;
  // The contact table exists before the processes start.
  TdbContest qso(header.GetQSOTyp(), log);
  return log;
}

}  // namespace qy::test
