/*
 * Compares the loaded records of contests 49, 22 and 23 with a golden text, and checks what is
 * preset when the header has no DOK.
 */
#include <gtest/gtest.h>

#include "tests/contest/golden_rules_fixture.h"

namespace qy::test {
namespace {

using Darc10mRttyBeginnerContests = GoldenRulesTest;

TEST_F(Darc10mRttyBeginnerContests, RecordsAsWrittenInTheRules) {
  expectGoldenText("darc_10m_rtty_beginner_contests.txt", {{49, 10}, {22, 3}, {23, 4}});
}

TEST_F(Darc10mRttyBeginnerContests, StationsWithoutDokSendNoDok) {
  setShortText(header.DOK, QString());
  header.Teilnahmeart = 3;
  load(49);
  // The two sides differ here: DrittRSTs is 0 while DrittRSTr is 4.
  EXPECT_EQ(rec.DrittRSTs, 0);
  EXPECT_EQ(rec.DrittRSTr, 4);
  EXPECT_TRUE(shortText(rec.sDrittRSTs).isEmpty());

  load(22);
  EXPECT_EQ(rec.ZweitRSTs, 4);
  EXPECT_TRUE(shortText(rec.sZweitRSTs).isEmpty());
}

}  // namespace
}  // namespace qy::test
