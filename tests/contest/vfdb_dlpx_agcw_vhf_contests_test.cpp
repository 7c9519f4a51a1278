/*
 * Compares four contests with their golden text, then tests a listener rule and a multiplier rule
 * on their own.
 */
#include <gtest/gtest.h>

#include "tests/contest/golden_rules_fixture.h"

namespace qy::test {
namespace {

using VfdbDlpxAgcwVhfContests = GoldenRulesTest;

TEST_F(VfdbDlpxAgcwVhfContests, RecordsAsWrittenInTheRules) {
  expectGoldenText("vfdb_dlpx_agcw_vhf_contests.txt", {{89, 7}, {111, 5}, {33, 5}, {56, 7}});
}

TEST_F(VfdbDlpxAgcwVhfContests, VfdbContestListenerByTheHeaderNumberAlone) {
  for (std::uint8_t t : {0, 1, 3, 6, 7}) {
    header.Teilnahmeart = t;
    // Number 2 makes a listener and 1 does not, whatever the category; loading both in turn shows
    // the flag is reset.
    header.ODX = 2;
    EXPECT_TRUE(load(89).SWLMode) << int(t);
    header.ODX = 1;
    EXPECT_FALSE(load(89).SWLMode) << int(t);
  }
}

TEST_F(VfdbDlpxAgcwVhfContests, DlpxCallMultipliersOnlyWithACallListInTheSettings) {
  // The list is empty here.
  setCallList(33, {});
  load(33);
  EXPECT_EQ(rec.MultiSet, qy::ByteSet{22});
  EXPECT_TRUE(rec.CallMultiErlaubtArray[1].isEmpty());
}

}  // namespace
}  // namespace qy::test
