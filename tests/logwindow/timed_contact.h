#pragma once
// Stores a contact with its date, time, received exchange, points and
// first multiplier: what the evaluations of a log read.

#include "contest/tables/db_contest.h"
#include "tests/fixtures/contest/contest_tables_fixture.h"

namespace qy::test {

inline void addTimedContact(TdbContest& t, const QString& call, std::int32_t dateValue, int hour, int minute,
                            const QString& rstr, int scorePoints, const QString& multi = QString()) {
  ContestTablesTest::addQSO(t, [&](TdbContest& q) {
    q.setclCALL(call);
    q.setclDatum(dateValue);
    q.setclZeit(hour * 3600 + minute * 60);
    q.setclRSTr(rstr);
    q.setclPkt(std::uint16_t(scorePoints));
    q.setclMulti(multi);
    q.setclBandcode(u'b');
  });
}

}  // namespace qy::test
