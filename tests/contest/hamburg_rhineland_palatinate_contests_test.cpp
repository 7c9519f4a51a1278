#include <gtest/gtest.h>

#include "tests/contest/golden_rules_fixture.h"

namespace qy::test {
namespace {

using HamburgRhinelandPalatinateContests = GoldenRulesTest;

TEST_F(HamburgRhinelandPalatinateContests, RecordsAsWrittenInTheRules) {
  expectGoldenText("hamburg_rhineland_palatinate_contests.txt", {{74, 6}, {82, 5}, {104, 7}});
}

TEST_F(HamburgRhinelandPalatinateContests, WithoutHeaderDokTheStationSendsNM) {
  setShortText(header.DOK, QString());
  for (char16_t typ : {74, 82, 104}) {
    header.Teilnahmeart = 1;
    EXPECT_EQ(shortText(load(typ).sZweitRSTs), QStringLiteral("NM")) << int(typ);
  }
  // The week's file name part joins the call and the DOK, which is empty.
  EXPECT_EQ(rec.Kategorien[1].sdatei, QStringLiteral("DL1ABC/P-"));
}

TEST_F(HamburgRhinelandPalatinateContests, CallMultipliersOnlyWithACallListInTheSettings) {
  // Without calls in the settings every call would count: kind 10 is left
  // out while the list is empty.
  for (char16_t typ : {82, 104}) {
    setCallList(typ, {});
    header.Teilnahmeart = 1;
    load(typ);
    EXPECT_EQ(rec.MultiSet, qy::ByteSet{4}) << int(typ);
    EXPECT_TRUE(rec.CallMultiErlaubtArray[1].isEmpty()) << int(typ);
    EXPECT_EQ(rec.cmulti2name, QStringLiteral("Callmulti")) << int(typ);
  }

  // Blank entries are skipped and the calls trimmed; more than 100 are cut.
  QStringList calls{" DL0AA ", "", "  ", "DK0XY"};
  for (int i = 0; i < 120; ++i) calls << QStringLiteral("DL%1X").arg(i);
  setCallList(82, calls);
  load(82);
  EXPECT_EQ(rec.MultiSet, (qy::ByteSet{4, 10}));
  EXPECT_EQ(rec.CallMultiErlaubtArray[1], QStringLiteral("DL0AA"));
  EXPECT_EQ(rec.CallMultiErlaubtArray[2], QStringLiteral("DK0XY"));
  EXPECT_EQ(rec.CallMultiErlaubtArray[100], QStringLiteral("DL97X"));

  // Each code reads its own list.
  setCallList(104, {"DF0RPW"});
  EXPECT_EQ(load(104).CallMultiErlaubtArray[1], QStringLiteral("DF0RPW"));
  EXPECT_TRUE(rec.CallMultiErlaubtArray[2].isEmpty());
}

}  // namespace
}  // namespace qy::test
