/*
 * Compares six contests with their golden text, then checks the presets and file names that depend
 * on header, settings and clock.
 */
#include <gtest/gtest.h>

#include "tests/contest/golden_rules_fixture.h"

namespace qy::test {
namespace {

using WestphalianMobileTrainingContests = GoldenRulesTest;

TEST_F(WestphalianMobileTrainingContests, RecordsAsWrittenInTheRules) {
  expectGoldenText("westphalian_mobile_training_contests.txt",
                   {{50, 2}, {51, 3}, {99, 2}, {121, 3}, {109, 2}, {12, 6}});
}

TEST_F(WestphalianMobileTrainingContests, PresetsFromHeaderNumberAndLocator) {
  struct Case {
    std::int32_t odx;
    const char* sent;
  };
  // The number is padded to five digits, so 42 becomes 00042; zero and negative numbers send
  // nothing.
  for (const Case c : {Case{42, "00042"}, Case{0, ""}, Case{-3, ""}}) {
    header.ODX = c.odx;
    EXPECT_EQ(shortText(load(109).sZweitRSTs), QString::fromLatin1(c.sent)) << c.odx;
  }

  // The WNQAC sends the first four characters of the locator, a shorter
  // one whole, and "NM" without a DOK.
  setShortText(header.DOK, QString());
  oSetups->getEigDaten()->EigLoc = QStringLiteral("JO3");
  load(50);
  EXPECT_EQ(shortText(rec.sDrittRSTs), QStringLiteral("JO3"));
  EXPECT_EQ(shortText(rec.sZweitRSTs), QStringLiteral("NM"));
}

TEST_F(WestphalianMobileTrainingContests, TrainingContestFileNamesCarryTheMonthOfLoading) {
  // The clock must be set before the load. Its January 2027 appears as 202701 in the file name,
  // while the contest date stays in August 2024.
  setClockSource([] { return QDateTime(QDate(2027, 1, 31), QTime(23, 0), Qt::OffsetFromUTC, 3600); });
  load(12);
  EXPECT_EQ(rec.Kategorien[1].sdatei, QStringLiteral("DN-202701-DL1ABC_P_VHF"));
  EXPECT_EQ(rec.DatumVon, QStringLiteral("25.08.2024"));
}

}  // namespace
}  // namespace qy::test
