// The counts behind the evaluation charts: the age cells of the QSO
// parties and the hour cells of the 24-hour contest, read from a log.

#include <gtest/gtest.h>

#include "contest/tables/db_contest.h"
#include "logwindow/model/evaluation_counts.h"
#include "tests/logwindow/log_model_fixture.h"
#include "tests/logwindow/timed_contact.h"

namespace qy::test {
namespace {

TEST(PartyAges, EachAgeCountsUnderTheLabelThatNamesIt) {
  struct Fall {
    QString text;
    int step;
    int cell;
  };
  for (const Fall& f : {Fall{u"XX"_s, 1, 1}, Fall{u"07"_s, 1, 7}, Fall{u"7"_s, 1, 7}, Fall{u"95"_s, 1, 90},
                        Fall{u"90"_s, 5, 90}, Fall{u"89"_s, 5, 85}, Fall{u"89"_s, 10, 80}, Fall{u"04"_s, 5, 0},
                        Fall{u"05"_s, 5, 5}, Fall{u"19"_s, 10, 10}, Fall{u"00"_s, 10, 0}, Fall{u"-5"_s, 1, -1},
                        Fall{u"ab"_s, 1, -1}, Fall{u"1a"_s, 1, -1}, Fall{QString(), 1, -1}, Fall{u"+5"_s, 1, -1}}) {
    EXPECT_EQ(partyAgeCell(f.text, f.step), f.cell) << f.text.toStdString() << " step " << f.step;
    // A counted cell always carries a label in its own step.
    if (f.cell >= 0 && f.step > 1) {
      EXPECT_FALSE(partyAgeLabel(f.cell, f.step).isEmpty());
    }
  }
  EXPECT_EQ(partyAgeLabel(85, 5), u"85-89"_s);
  EXPECT_EQ(partyAgeLabel(10, 10), u"10-19"_s);
  EXPECT_EQ(partyAgeLabel(90, 10), u"90 und mehr"_s);
  EXPECT_EQ(partyAgeLabel(15, 1), u"15"_s);
  EXPECT_TRUE(partyAgeLabel(16, 1).isEmpty());
  EXPECT_TRUE(partyAgeLabel(15, 10).isEmpty());
  EXPECT_EQ(partyAgeText(u"599XX"_s), u"XX"_s);
  EXPECT_EQ(partyAgeText(u"59923X"_s), u"23"_s);
}

TEST(ChartScale, RaisedToAtLeastTenAndTheNextTen) {
  for (const auto& [largest, scale] :
       std::vector<std::pair<int, int>>{{0, 0}, {1, 10}, {7, 10}, {10, 10}, {11, 20}, {23, 30}, {40, 40}})
    EXPECT_EQ(chartScale(largest), scale) << largest;
}

class EvaluationCountTest : public LogModelTest {
 protected:
  void SetUp() override {
    nummer = addHeader(u'W');
    addExtras(nummer);
    openLog(nummer);
    start = oDates->DMYtoDate(6, 4, 2024);
  }
  void kontakt(const QString& call, std::int32_t datum, int stunde, int minute, const QString& rstr, int punkte,
               const QString& multi = QString()) {
    TdbContest t(module.kopf.GetQSOTyp(), nummer);
    addTimedContact(t, call, datum, stunde, minute, rstr, punkte, multi);
  }
  TdbContest tabelle() const { return TdbContest(module.kopf.GetQSOTyp(), nummer); }
  std::int32_t start = 0;
};

TEST_F(EvaluationCountTest, PartyCountsScoredContactsWithAnAge) {
  kontakt(u"DL1AA"_s, start, 10, 0, u"599XX"_s, 1);
  kontakt(u"DL1AB"_s, start, 10, 1, u"59995"_s, 1);
  kontakt(u"DL1AC"_s, start, 10, 2, u"59912"_s, 0);  // no points
  kontakt(u"DL1AD"_s, start, 10, 3, u"599-3"_s, 1);  // no age
  kontakt(u"DL1AE"_s, start, 10, 4, u"599ab"_s, 1);
  kontakt(u"DL1AF"_s, start, 10, 5, u"59913"_s, 1);
  TdbContest t = tabelle();
  PartyCounts eins = countPartyAges(t, 1);
  EXPECT_EQ(eins.cells[1], 1);
  EXPECT_EQ(eins.cells[90], 1);
  EXPECT_EQ(eins.cells[12], 0);
  EXPECT_EQ(eins.cells[13], 1);
  EXPECT_EQ(std::accumulate(eins.cells.begin(), eins.cells.end(), 0), 3);
  PartyCounts zehn = countPartyAges(t, 10);
  EXPECT_EQ(zehn.cells[10], 1);
  EXPECT_EQ(zehn.cells[0], 1);
}

// In a log with a contact in every hour, the cells run from 15:00 UTC of
// the start date to 14:59 of the next day; the first contact after that
// ends the count.
TEST_F(EvaluationCountTest, HourCellsFromTheContactsOwnDateAndHour) {
  kontakt(u"DL1AA"_s, start, 14, 59, u"599"_s, 1);
  for (int h = 0; h < 24; ++h)
    kontakt(u"DL2A"_s + QChar(u'A' + h), h < 9 ? start : start + 1, (15 + h) % 24, h == 23 ? 30 : 0, u"599"_s, 1,
            h % 2 == 0 ? u"B36"_s : QString());
  kontakt(u"DL3AA"_s, start + 1, 15, 0, u"599"_s, 1);
  kontakt(u"DL3AB"_s, start + 1, 16, 0, u"599"_s, 1);
  TdbContest t = tabelle();
  const HourCounts c = countContestHours(t, start);
  EXPECT_EQ(c.beforeStart, 1);
  EXPECT_TRUE(c.pastEnd);
  for (int h = 1; h <= 24; ++h) {
    EXPECT_EQ(c.qso[h], 1) << h;
    EXPECT_EQ(c.multi[h], h % 2) << h;
  }
}

// A contact 24 hours after the one before lies a day later, not in the
// same cell.
TEST_F(EvaluationCountTest, AGapOfADayIsNotTheSameHour) {
  EXPECT_EQ(contestHourCell(start, start, 15 * 3600), 1);
  EXPECT_EQ(contestHourCell(start, start + 1, 14 * 3600 + 1800), 24);
  EXPECT_EQ(contestHourCell(start, start + 1, 15 * 3600), 25);
  EXPECT_LT(contestHourCell(start, start, 15 * 3600 - 1), 1);
  EXPECT_LT(contestHourCell(start, start - 3, 20 * 3600), 1);
  kontakt(u"DL1AA"_s, start, 16, 0, u"599"_s, 1);
  kontakt(u"DL1AB"_s, start + 1, 16, 0, u"599"_s, 1);
  TdbContest t = tabelle();
  const HourCounts c = countContestHours(t, start);
  EXPECT_EQ(c.qso[2], 1);
  EXPECT_TRUE(c.pastEnd);
}

}  // namespace
}  // namespace qy::test
