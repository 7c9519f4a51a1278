/*
 * Loads the rule records of contests that exchange club or member numbers and checks what the
 * header and files put into them. A test sets up the header, call list or station text first and
 * then calls load, which returns the record and also leaves it in rec. A later change of the input
 * shows only after another load.
 */
#include <gtest/gtest.h>

#include "tests/contest/golden_rules_fixture.h"

namespace qy::test {
namespace {

using ClubNumberContests = GoldenRulesTest;

TEST_F(ClubNumberContests, RecordsAsWrittenInTheRules) {
  expectGoldenText("club_number_contests.txt",
                   {{52, 2}, {98, 5}, {107, 2}, {110, 7}, {112, 5}, {118, 3}, {105, 6}});
}

TEST_F(ClubNumberContests, MemberNumberFromTheHeader) {
  // Zero and a negative number both mean that there is no member number, so the field stays empty.
  for (std::int32_t odx : {0, -1}) {
    header.ODX = odx;
    EXPECT_TRUE(shortText(load(52).sZweitRSTs).isEmpty()) << odx;
    EXPECT_TRUE(shortText(load(110).sZweitRSTs).isEmpty()) << odx;
  }
  header.ODX = 1234;
  EXPECT_EQ(shortText(load(52).sZweitRSTs), QStringLiteral("1234"));
  EXPECT_EQ(shortText(load(110).sZweitRSTs), QStringLiteral("1234"));
  // The QCWA party sends the member number in the third field while the
  // second carries the club number kind.
  load(107);
  EXPECT_EQ(shortText(rec.sDrittRSTs), QStringLiteral("1234"));
  EXPECT_TRUE(shortText(rec.sZweitRSTs).isEmpty());
  EXPECT_EQ(rec.ZweitRSTs, 19);
}

TEST_F(ClubNumberContests, QcwaCallMultipliersOnlyWithACallListInTheSettings) {
  setCallList(107, {});
  load(107);
  EXPECT_EQ(rec.MultiSet, (qy::ByteSet{2, 3, 14, 19}));
  EXPECT_TRUE(rec.CallMultiErlaubtArray[1].isEmpty());
}

TEST_F(ClubNumberContests, DswStationWithoutClubNumberSendsNoSecondField) {
  setShortText(header.ODXLoc, QString());
  for (std::uint8_t t : {0, 1, 2, 3}) {
    header.Teilnahmeart = t;
    EXPECT_EQ(load(112).ZweitRSTs, 0) << int(t);
    EXPECT_FALSE(rec.SWLMode) << int(t);
  }
  // These checks read the record of the loop's last pass, participation 3.
  EXPECT_EQ(rec.DrittRSTs, 6);
  EXPECT_EQ(rec.RST3caption, QStringLiteral(" Loc"));
  EXPECT_EQ(rec.MultiSet, (qy::ByteSet{5, 19}));
  // Participation 4 brings the second field back, though the header still has no club number.
  header.Teilnahmeart = 4;
  EXPECT_EQ(load(112).ZweitRSTs, 19);
  EXPECT_TRUE(rec.SWLMode);
}

TEST_F(ClubNumberContests, MrrSendsTheRigOfTheStationText) {
  header.Nummer = 7;
  EXPECT_TRUE(shortText(load(118).sDrittRSTs).isEmpty());
  // The number from the header is part of the file name, with the spaces before it. A missing file
  // and an empty one both leave the field empty.
  ASSERT_TRUE(data.write("mrr     7.STN", ""));
  EXPECT_TRUE(shortText(load(118).sDrittRSTs).isEmpty());
  // Only the start of the first line is sent: "Watt" is dropped and the second line is not used.
  ASSERT_TRUE(data.write("mrr     7.STN", "Eigenbau 100 Watt\r\nDipol\r\n"));
  EXPECT_EQ(shortText(load(118).sDrittRSTs), QStringLiteral("Eigenbau 100"));
  ASSERT_TRUE(data.write("mrr     7.STN", "FT-817\r\n"));
  EXPECT_EQ(shortText(load(118).sDrittRSTs), QStringLiteral("FT-817"));
}

}  // namespace
}  // namespace qy::test
