#include <gtest/gtest.h>

#include "tests/contest/golden_rules_fixture.h"

namespace qy::test {
namespace {

using NordrheinSaarWagTrainingKasselContests = GoldenRulesTest;

TEST_F(NordrheinSaarWagTrainingKasselContests, RecordsAsWrittenInTheRules) {
  expectGoldenText("nordrhein_saar_wag_training_kassel_contests.txt",
                   {{97, 9}, {100, 8}, {87, 10}, {117, 4}, {8, 6}});
}

// Whether the own station counts as German is read from the header's call
// and DOK, as the log's own station checks do.
TEST_F(NordrheinSaarWagTrainingKasselContests, StationsAbroadChangeExchangeAndMultipliers) {
  struct Case {
    char16_t typ;
    const char* call;
    const char* dok;
    std::uint8_t teilnahmeart;
    int zweitRSTr;
    int zweitRSTs;
    const char* preset;
    qy::ByteSet multiSet;
    const char* cMultiName;
    std::uint8_t multiPro;
    bool swl;
  };
  const Case cases[]{
      // Worked All Germany: a German participant sends nothing of its own in
      // the mixed categories and counts countries.
      {87, "DL1ABC", "B36", 5, 7, 0, "B36", {2, 3, 14}, "DXCC", 0, false},
      {87, "DL1ABC", "B36", 6, 7, 0, "B36", {2, 3, 14}, "DXCC", 2, false},
      {87, "DL1ABC", "B36", 8, 7, 0, "B36", {2, 3, 14}, "DXCC", 2, false},
      {87, "DL1ABC", "", 1, 7, 4, "NM", {2, 3, 14}, "DXCC", 0, false},
      // ... a station abroad receives DOKs and counts districts.
      {87, "F5ABC", "", 1, 4, 4, "", {18, 21}, "Distrikt", 0, false},
      {87, "F5ABC", "", 5, 4, 7, "", {18, 21}, "Distrikt", 0, false},
      // ... the listener category counts districts for everyone.
      {87, "F5ABC", "", 9, 4, 7, "", {18}, "Distrikt", 2, true},
      {87, "DL1ABC", "B36", 9, 4, 7, "B36", {18}, "Distrikt", 2, true},
      // FUNK.TAG Kassel: without DOK a German participant sends "NM",
      // another station a serial number.
      {8, "F5ABC", "", 1, 4, 7, "", {18, 21, 22}, "Distrikt", 0, false},
      {8, "DL1ABC", "", 1, 4, 4, "NM", {1, 18, 21}, "Distrikt", 0, false},
      {8, "F5ABC", "B36", 1, 4, 4, "B36", {1, 18, 21}, "Distrikt", 0, false},  // a German DOK
      // The training contest: stations abroad send a serial number.
      {117, "F5ABC", "", 3, 4, 7, "", {2, 3, 14, 18}, "Distrikt", 0, false},
  };
  for (const Case& c : cases) {
    setShortText(header.Call, QString::fromLatin1(c.call));
    setShortText(header.DOK, QString::fromLatin1(c.dok));
    header.Teilnahmeart = c.teilnahmeart;
    load(c.typ);
    const std::string label = std::to_string(c.typ) + " " + c.call + " \"" + c.dok + "\" " +
                              std::to_string(c.teilnahmeart);
    EXPECT_EQ(rec.ZweitRSTr, c.zweitRSTr) << label;
    EXPECT_EQ(rec.ZweitRSTs, c.zweitRSTs) << label;
    EXPECT_EQ(shortText(rec.sZweitRSTs), QString::fromLatin1(c.preset)) << label;
    EXPECT_EQ(rec.MultiSet, c.multiSet) << label;
    EXPECT_EQ(rec.cMultiName, QString::fromLatin1(c.cMultiName)) << label;
    EXPECT_EQ(rec.MultiPro, c.multiPro) << label;
    EXPECT_EQ(rec.SWLMode, c.swl) << label;
  }
}

}  // namespace
}  // namespace qy::test
