/*
 * Loads the contest types 90 and 55 and checks presets that follow the header: a set of flags for
 * 90, the number in ODX for 55.
 */
#include <gtest/gtest.h>

#include "tests/contest/golden_rules_fixture.h"

namespace qy::test {
namespace {

using IparcDigContests = GoldenRulesTest;

TEST_F(IparcDigContests, RecordsAsWrittenInTheRules) {
  expectGoldenText("iparc_dig_contests.txt", {{90, 7}, {55, 7}});
}

TEST_F(IparcDigContests, MembersOfTheClubSendItsKeyword) {
  header.stdeigenbau_ukwrstsnichtsperren.setRaw(255);
  EXPECT_EQ(shortText(load(90).sDrittRSTs), QStringLiteral("IPA"));
  // With no flag set the keyword must be gone again, although the load before had filled it.
  header.stdeigenbau_ukwrstsnichtsperren.setRaw(0);
  EXPECT_TRUE(shortText(load(90).sDrittRSTs).isEmpty());
}

TEST_F(IparcDigContests, DigPartySendsTheMemberNumber) {
  struct Case {
    std::int32_t odx;
    const char* sent;
  };
  // Positive numbers are sent as plain digits; 0 and -1 leave the text empty.
  for (const Case c : {Case{4711, "4711"}, Case{7, "7"}, Case{0, ""}, Case{-1, ""}}) {
    header.ODX = c.odx;
    EXPECT_EQ(shortText(load(55).sZweitRSTs), QString::fromLatin1(c.sent)) << c.odx;
  }
}

}  // namespace
}  // namespace qy::test
