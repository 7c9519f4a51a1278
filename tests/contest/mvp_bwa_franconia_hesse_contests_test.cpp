/*
 * Checks the rule records of contest types 86, 66, 70 and 71, first against a golden text and then
 * for what is preset when the header has no DOK. The header is filled before load() is called,
 * because the assertions expect the loaded record to reflect the DOK and the category.
 */
#include <gtest/gtest.h>

#include "tests/contest/golden_rules_fixture.h"

namespace qy::test {
namespace {

using MvpBwaFranconiaHesseContests = GoldenRulesTest;

TEST_F(MvpBwaFranconiaHesseContests, RecordsAsWrittenInTheRules) {
  expectGoldenText("mvp_bwa_franconia_hesse_contests.txt", {{86, 9}, {66, 5}, {70, 6}, {71, 7}});
}


TEST_F(MvpBwaFranconiaHesseContests, WithoutHeaderDokTheStationSendsNM) {
  setShortText(header.DOK, QString());
  struct Case {
    char16_t typ;
    std::uint8_t teilnahmeart;
    // The member pointer names the field that must hold the preset: type 86 in category 1 expects
    // it in sDrittRSTs, the other rows in sZweitRSTs.
    vqstring255 TContestRec::*preset;
  };
  for (const Case c : {Case{86, 1, &TContestRec::sDrittRSTs}, Case{86, 4, &TContestRec::sZweitRSTs},
                       Case{66, 1, &TContestRec::sZweitRSTs}, Case{66, 2, &TContestRec::sZweitRSTs},
                       Case{70, 3, &TContestRec::sZweitRSTs}, Case{71, 5, &TContestRec::sZweitRSTs}}) {
    header.Teilnahmeart = c.teilnahmeart;
    EXPECT_EQ(shortText(load(c.typ).*c.preset), QStringLiteral("NM")) << int(c.typ) << " " << int(c.teilnahmeart);
  }

  // The listener category of the BWA contest presets nothing, and without
  // a DOK of its own every DOK counts.
  header.Teilnahmeart = 4;
  load(66);
  EXPECT_TRUE(shortText(rec.sZweitRSTs).isEmpty());
  EXPECT_TRUE(shortText(rec.sDrittRSTs).isEmpty());
  EXPECT_TRUE(rec.DOKMultiNichtErlaubt.isEmpty());
}

}  // namespace
}  // namespace qy::test
