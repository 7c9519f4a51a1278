/*
 * Loads the contest types 72, 69, 78 and 86 and checks what a load takes from its surroundings or
 * changes there: the global Sprache, the clock and the name in oSetups.
 */
#include <gtest/gtest.h>

#include "foundation/trace/language.h"
#include "tests/contest/golden_rules_fixture.h"

namespace qy::test {
namespace {

using HolylandSchoolNordicContests = GoldenRulesTest;

TEST_F(HolylandSchoolNordicContests, RecordsAsWrittenInTheRules) {
  expectGoldenText("holyland_school_nordic_contests.txt", {{72, 9}, {69, 4}, {78, 4}});
}

TEST_F(HolylandSchoolNordicContests, HolylandTurnsTheTextsEnglishForGood) {
  // Starts from 1 so that the switch to 0 by load(72) can be seen.
  Sprache = 1;
  load(72);
  EXPECT_EQ(Sprache, 0);
  load(86);  // another contest does not switch back
  EXPECT_EQ(Sprache, 0);
  EXPECT_EQ(TextDeutschEnglisch(QStringLiteral("Ja"), QStringLiteral("Yes")), QStringLiteral("Yes"));
}

TEST_F(HolylandSchoolNordicContests, NordicActivityContestLastsTheDayOfLoading) {
  setClockSource([] { return QDateTime(QDate(2026, 5, 12), QTime(18, 30), Qt::OffsetFromUTC, 3600); });
  load(78);
  EXPECT_EQ(rec.DatumVon, QStringLiteral("12.05.2026"));
  EXPECT_EQ(rec.Datumbis, QStringLiteral("12.05.2026"));
  // A later clock and a second load give the new day, so the date is read at loading and not kept.
  setClockSource([] { return QDateTime(QDate(2026, 6, 9), QTime(18, 30), Qt::OffsetFromUTC, 3600); });
  load(78);
  EXPECT_EQ(rec.DatumVon, QStringLiteral("09.06.2026"));
  EXPECT_EQ(rec.Datumbis, QStringLiteral("09.06.2026"));
}

TEST_F(HolylandSchoolNordicContests, SchoolStationsSendTheFirstName) {
  // The name is cut at the blank after its first word; a leading blank is skipped and does not
  // give an empty text.
  for (const char* name : {"Anna Maria", "Anna", " Anna Maria"}) {
    oSetups->getEigDaten()->Name_ = QString::fromLatin1(name);
    EXPECT_EQ(shortText(load(69).sDrittRSTs), QStringLiteral("Anna")) << name;
  }
}

}  // namespace
}  // namespace qy::test
