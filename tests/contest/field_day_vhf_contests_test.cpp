/*
 * Compares the rule records of seven contest codes with their golden text, then checks a header
 * without a DOK and the days of the Nord contest windows, which need values of their own beside
 * that text.
 */
#include <gtest/gtest.h>

#include "tests/contest/golden_rules_fixture.h"

namespace qy::test {
namespace {

using FieldDayVhfContests = GoldenRulesTest;

TEST_F(FieldDayVhfContests, RecordsAsWrittenInTheRules) {
  expectGoldenText("field_day_vhf_contests.txt",
                   {{57, 8}, {14, 2}, {103, 3}, {101, 3}, {17, 11}, {18, 4}, {106, 4}});
}

TEST_F(FieldDayVhfContests, NorthSeaAndNordContestSendNoDokWithoutOne) {
  // The fixture's constructor puts "B36" here, so it has to be emptied before the load.
  setShortText(header.DOK, QString());
  for (char16_t typ : {103, 101}) {
    load(typ);
    EXPECT_EQ(rec.ViertRSTs, 4) << int(typ);
    EXPECT_TRUE(shortText(rec.sViertRSTs).isEmpty()) << int(typ);
    EXPECT_EQ(rec.DOKPunkteArray, rec.DOKMultiErlaubtArray) << int(typ);
    EXPECT_EQ(rec.DistriktPunkteArray, rec.DistriktMultiErlaubtArray) << int(typ);
  }
}

TEST_F(FieldDayVhfContests, NordContestWindowsFollowItsDay) {
  load(101);
  // Both windows must open on the record's own first day.
  for (int w : {1, 2}) EXPECT_EQ(rec.BandBisZeit[w].Datumvon, rec.DatumVon) << w;
}

}  // namespace
}  // namespace qy::test
