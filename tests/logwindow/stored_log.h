#pragma once
// A contest log stored for tests that run the program in processes of their
// own: a header of contest type x, its extras, and its contact table; and
// the rules of a DOK contest on two bands those tests open it with.

#include <functional>
#include <memory>

#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "tests/fixtures/logwindow/log_model_fixture.h"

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

// The same with count contacts, the i-th (1 ... count) as fill makes it;
// 0 when a store failed.
inline std::int32_t storeLog(int count, const std::function<void(int i, TdbContest& q)>& fill) {
  const std::int32_t log = storeLog();
  TdbContest header(eContestKopf, 0);
  if (log <= 0 || !header.FindeNr(log)) return 0;
  TdbContest q(header.GetQSOTyp(), log);
  q.StartCache(false);
  for (int i = 1; i <= count; ++i) {
    q.Clear();
    fill(i, q);
    if (!q.Add()) return 0;
  }
  return q.EndCache(true) ? log : 0;
}

// A contest on 80 and 40 m in CW that sends a serial number over the log
// and counts countries once over all bands.
inline TContestRec serialNumberContest() {
  TContestRec r;
  r.BandArray[1] = u'b';
  r.BandArray[2] = u'c';
  r.ModeArray[1] = QStringLiteral("CW");
  r.ZweitRSTs = multiTyp::serialOverLog;
  r.MultiSet.include(multiTyp::dxcc);
  r.MultiProAbweichendMulti4 = 4;
  return r;
}

// A DOK contest on 80 and 40 m in CW, DOKs and prefixes counted.
inline TContestRec twoBandDokContest() {
  TContestRec r;
  r.BandArray[1] = u'b';
  r.BandArray[2] = u'c';
  r.ModeArray[1] = QStringLiteral("CW");
  r.MultiProAbweichendMulti4 = 4;
  dokAndPrefixRules(r);
  return r;
}

}  // namespace qy::test
