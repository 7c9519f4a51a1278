/*
 * Compares seven contests with two golden texts, then checks what the station's own exchange and
 * continent change in the record.
 */
#include <gtest/gtest.h>

#include "tests/contest/golden_rules_fixture.h"

namespace qy::test {
namespace {

using WorldWideContests = GoldenRulesTest;

TEST_F(WorldWideContests, ZoneAndIslandRecordsAsWrittenInTheRules) {
  expectGoldenText("world_wide_zone_island_contests.txt", {{7, 9}, {2, 15}, {15, 4}, {21, 4}});
}

TEST_F(WorldWideContests, PrefixAndContinentRecordsAsWrittenInTheRules) {
  expectGoldenText("world_wide_prefix_continent_contests.txt", {{5, 11}, {3, 10}, {4, 11}});
}

// The header's DOK field holds the station's own exchange.
TEST_F(WorldWideContests, OwnExchangeFromTheHeader) {
  setShortText(header.DOK, QString());
  // Without an own exchange these four contests preset a dash instead of leaving the field empty.
  for (char16_t typ : {7, 2, 5, 4}) EXPECT_EQ(shortText(load(typ).sZweitRSTs), QStringLiteral("-")) << int(typ);
  load(15);  // a station without state or zone sends a serial number
  EXPECT_EQ(rec.ZweitRSTs, 7);
  EXPECT_TRUE(shortText(rec.sZweitRSTs).isEmpty());
  // The filled field switches the same contest from type 7 to type 99, and the text itself becomes
  // the preset.
  setShortText(header.DOK, QStringLiteral("CA"));
  load(15);
  EXPECT_EQ(rec.ZweitRSTs, 99);
  EXPECT_EQ(shortText(rec.sZweitRSTs), QStringLiteral("CA"));
}

TEST_F(WorldWideContests, WaedcMultipliersByTheOwnContinent) {
  struct Case {
    const char* continent;
    qy::ByteSet multiSet;
    const char* name;
  };
  // The comparison is exact: lower case, a trailing blank and an empty field all get the
  // multipliers of a station outside EU.
  for (const Case& c : {Case{"EU", {2, 23}, "DXCC"}, Case{"eu", {2, 3, 9, 14}, "WAE"},
                        Case{"AF", {2, 3, 9, 14}, "WAE"}, Case{"", {2, 3, 9, 14}, "WAE"},
                        Case{"EU ", {2, 3, 9, 14}, "WAE"}}) {
    setShortText(header.ODXLoc, QString::fromLatin1(c.continent));
    load(3);
    // The quotes make the empty text and the trailing blank visible in a failure message.
    EXPECT_EQ(rec.MultiSet, c.multiSet) << '"' << c.continent << '"';
    EXPECT_EQ(rec.cMultiName, QString::fromLatin1(c.name)) << '"' << c.continent << '"';
  }
}

}  // namespace
}  // namespace qy::test
