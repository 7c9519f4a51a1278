/*
 * Loads the contest types 83, 84, 76 and 85 and checks the preset taken from the header's DOK,
 * with NM in its place when the DOK is empty.
 */
#include <gtest/gtest.h>

#include "tests/contest/golden_rules_fixture.h"

namespace qy::test {
namespace {

using HswThuringiaRuhrEastBavariaContests = GoldenRulesTest;

TEST_F(HswThuringiaRuhrEastBavariaContests, RecordsAsWrittenInTheRules) {
  expectGoldenText("hsw_thuringia_ruhr_east_bavaria_contests.txt", {{83, 9}, {84, 16}, {76, 10}, {85, 13}});
}

TEST_F(HswThuringiaRuhrEastBavariaContests, WithoutHeaderDokTheStationSendsNM) {
  setShortText(header.DOK, QString());
  struct Case {
    char16_t typ;
    // Points to the field to compare, as type 83 has this preset in sDrittRSTs and the other three
    // in sZweitRSTs.
    vqstring255 TContestRec::*preset;
  };
  for (const Case c : {Case{83, &TContestRec::sDrittRSTs}, Case{84, &TContestRec::sZweitRSTs},
                       Case{76, &TContestRec::sZweitRSTs}, Case{85, &TContestRec::sZweitRSTs}}) {
    header.Teilnahmeart = 1;
    EXPECT_EQ(shortText(load(c.typ).*c.preset), QStringLiteral("NM")) << int(c.typ);
  }
  // A DOK of six characters is sent whole.
  setShortText(header.DOK, QStringLiteral("2025CH"));
  EXPECT_EQ(shortText(load(84).sZweitRSTs), QStringLiteral("2025CH"));
}

}  // namespace
}  // namespace qy::test
