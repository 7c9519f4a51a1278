/*
 * Loads the rules for one contest code after another and checks what ends up in the contest record
 * and in the header. A load first puts the record back to its defaults, then applies the block of
 * rules found for the code, if there is one. The header is input and output at once: its
 * participation kind steers the rules, and a load may switch on its NutzeZus. The last test checks
 * the table of blocks itself, without loading anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "contest/rules/contest_blocks.h"
#include "contest/rules/module_titles.h"
#include "tests/contest/rule_loader_fixture.h"

namespace qy::test {
namespace {

const qy::ByteSet kDefaultOutputs{1, 2, 3, 4, 5, 6, 7};

TEST_F(RuleLoaderTest, CodeWithoutRulesKeepsTheFrameDefaultsAndTheHeader) {
  header.Teilnahmeart = 2;
  header.ODX = 1234;
  // The whole header is compared byte by byte further down, so a change in a field not named here
  // is noticed too.
  const TContestKopf before = header;

  load(9);

  EXPECT_EQ(rec.Drucken, kDefaultOutputs);
  EXPECT_TRUE(rec.DruckEmpfohlen.empty());
  EXPECT_EQ(rec.MultiProAbweichendMulti4, 4);
  EXPECT_FALSE(rec.LfdNr000);
  EXPECT_EQ(rec.UTCVersatz, -1);
  EXPECT_EQ(rec.Callbegrenzung, CallBegrenzungKeine);
  EXPECT_TRUE(rec.Druckcaption.isEmpty());
  EXPECT_TRUE(rec.imgtitelcaption.isEmpty());
  EXPECT_TRUE(rec.ModeArray[1].isEmpty());
  EXPECT_EQ(rec.BandArray[1], QChar(0));
  EXPECT_TRUE(rec.MultiSet.empty());
  EXPECT_EQ(std::memcmp(&header, &before, sizeof header), 0);
}

TEST_F(RuleLoaderTest, GenericVhfContestGetsOnlyTheTitles) {
  load(48);
  EXPECT_EQ(rec.imgtitelcaption, moduleShortTitle());
  EXPECT_EQ(rec.Progname, moduleTitle());
  EXPECT_EQ(rec.copyrightcaption, moduleTitleLine2());
  EXPECT_TRUE(rec.Druckcaption.isEmpty());
  EXPECT_EQ(rec.BandArray[1], QChar(0));
  EXPECT_EQ(rec.Drucken, kDefaultOutputs);
  EXPECT_FALSE(header.NutzeZus);
}

TEST_F(RuleLoaderTest, UtcOffsetInWholeHoursTruncatedTowardZero) {
  struct Case {
    int utcOffsetSeconds;
    std::int32_t utcVersatz;
  };
  // The sign is turned round and the fraction dropped: 19800 s is 5.5 h and gives -5, -12600 s is
  // -3.5 h and gives 3.
  for (const Case c : {Case{3600, -1}, Case{19800, -5}, Case{0, 0}, Case{-18000, 5}, Case{-12600, 3}}) {
    setUtcOffsetSeconds(c.utcOffsetSeconds);
    EXPECT_EQ(load(9).UTCVersatz, c.utcVersatz) << c.utcOffsetSeconds;
  }
}

TEST_F(RuleLoaderTest, WieZeroSwitchesTheHeaderExtraOnForEveryCode) {
  load(9, 0);
  EXPECT_EQ(header.NutzeZus.b, 255);

  // Without clearing, the 255 of the previous load would satisfy the next check by itself.
  zeroRecord(header);
  load(65, 0);  // a contest whose rules leave NutzeZus alone
  EXPECT_EQ(header.NutzeZus.b, 255);

  zeroRecord(header);
  // The same code with 1 instead of 0 leaves the switch off, so the 255 above came from the second
  // argument.
  load(65, 1);
  EXPECT_EQ(header.NutzeZus.b, 0);
}

TEST_F(RuleLoaderTest, SecondLoadLeavesNoTraceOfTheFirst) {
  // With kind 4, code 102 sets SWLMode, which gives the second load something to clear.
  header.Teilnahmeart = 4;
  header.ODX = 1234;
  load(102);
  ASSERT_TRUE(rec.SWLMode);
  rec.DOKMultiNichtErlaubt = QStringLiteral("B36");  // as a caller may leave it

  // Code 48 sets little beyond the titles, so anything left over from 102 would show in the fields
  // below.
  load(48);
  EXPECT_FALSE(rec.SWLMode);
  EXPECT_TRUE(rec.Druckcaption.isEmpty());
  EXPECT_TRUE(rec.DOKMultiNichtErlaubt.isEmpty());
  EXPECT_TRUE(rec.Kategorien[1].s.isEmpty() && rec.Kategorien[1].sdatei.isEmpty());
  EXPECT_TRUE(rec.ModeArray[1].isEmpty());
  EXPECT_EQ(rec.BandArray[1], QChar(0));
  EXPECT_TRUE(rec.MultiSet.empty());
  EXPECT_EQ(rec.Drucken, kDefaultOutputs);
  EXPECT_EQ(rec.ZweitRSTr, 0);
  EXPECT_EQ(rec.DrittRSTs, 0);
  EXPECT_TRUE(shortText(rec.sDrittRSTs).isEmpty());
  EXPECT_TRUE(rec.cMultiName.isEmpty() && rec.CabrilloName.isEmpty() && rec.CabrilloPower.isEmpty());
  EXPECT_EQ(rec.Callbegrenzung, CallBegrenzungKeine);
  EXPECT_EQ(rec.Hilfeindex, 0);
}

TEST(ContestBlocks, EachCodeHasAtMostOneBlockAndOnlyCodesWithRulesHaveOne) {
  // 23 codes listed here, 9 digits, and 25 each of the upper and lower case letters make the 82
  // checked below; 77 and 120 are left out.
  std::set<char16_t> withRules{2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 33, 46, 48};
  for (char16_t c = 49; c <= 57; ++c) withRules.insert(c);
  for (char16_t c = 65; c <= 90; ++c)
    if (c != 77) withRules.insert(c);
  for (char16_t c = 97; c <= 122; ++c)
    if (c != 120) withRules.insert(c);
  ASSERT_EQ(withRules.size(), 82u);

  const std::vector<char16_t> codes = contestBlockCodes();
  // The set drops repeats, so a smaller size than the list means some code was registered twice.
  const std::set<char16_t> distinct(codes.begin(), codes.end());
  EXPECT_EQ(distinct.size(), codes.size()) << "a code with two blocks";
  // This runs one way only: a block needs a code from the list, but a listed code without a block
  // does not fail here.
  for (char16_t c : codes) EXPECT_TRUE(withRules.contains(c)) << int(c);

  for (char16_t c : {48, 102, 65, 10, 54, 115, 119}) EXPECT_NE(contestBlock(QChar(c)), nullptr) << int(c);
  for (char16_t c : {0, 9, 13, 77, 120, 255}) EXPECT_EQ(contestBlock(QChar(c)), nullptr) << int(c);
}

}  // namespace
}  // namespace qy::test
