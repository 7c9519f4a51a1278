#pragma once
// Walking a log's QSO table: from the first record in the order of a key,
// with all rows fetched, to the last. The walk reads only the columns the
// records are made of, which is all the writers take from a contact.

#include "contest/multipliers/multiplier_rules.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"

namespace qy {

template <class Visit>
void walkQsos(TdbContest* q, int key, Visit&& visit) {
  const multipliers::RecordColumnsOnly columns(q);
  for (bool found = q->Erste(key, eDBLimitAll); found; found = q->Naechste(true, true)) visit();
}

}  // namespace qy
