// The counts behind the evaluation charts: the age cells of the QSO
// parties and the hour cells of the 24-hour contest, read from a log.

#include <gtest/gtest.h>

#include "contest/tables/db_contest.h"
#include "logwindow/model/evaluation_counts.h"
#include "tests/fixtures/logwindow/log_model_fixture.h"
#include "tests/logwindow/timed_contact.h"

namespace qy::test {
namespace {

TEST(PartyAges, EachAgeCountsUnderTheLabelThatNamesIt) {
  struct Case {
    QString text;
    int step;
    int cell;
  };
  for (const Case& f : {Case{u"XX"_s, 1, 1}, Case{u"07"_s, 1, 7}, Case{u"7"_s, 1, 7}, Case{u"95"_s, 1, 90},
                        Case{u"90"_s, 5, 90}, Case{u"89"_s, 5, 85}, Case{u"89"_s, 10, 80}, Case{u"04"_s, 5, 0},
                        Case{u"05"_s, 5, 5}, Case{u"19"_s, 10, 10}, Case{u"00"_s, 10, 0}, Case{u"-5"_s, 1, -1},
                        Case{u"ab"_s, 1, -1}, Case{u"1a"_s, 1, -1}, Case{QString(), 1, -1}, Case{u"+5"_s, 1, -1}}) {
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
    logNumber = addHeader(u'W');
    addExtras(logNumber);
    openLog(logNumber);
    start = oDates->DMYtoDate(6, 4, 2024);
  }
  void contactRec(const QString& call, std::int32_t dateValue, int hour, int minute, const QString& rstr,
                  int scorePoints, const QString& multi = QString()) {
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    addTimedContact(t, call, dateValue, hour, minute, rstr, scorePoints, multi);
  }
  TdbContest table() const { return TdbContest(module.kopf.GetQSOTyp(), logNumber); }
  std::int32_t start = 0;
};

TEST_F(EvaluationCountTest, PartyCountsScoredContactsWithAnAge) {
  contactRec(u"DL1AA"_s, start, 10, 0, u"599XX"_s, 1);
  contactRec(u"DL1AB"_s, start, 10, 1, u"59995"_s, 1);
  contactRec(u"DL1AC"_s, start, 10, 2, u"59912"_s, 0);  // no points
  contactRec(u"DL1AD"_s, start, 10, 3, u"599-3"_s, 1);  // no age
  contactRec(u"DL1AE"_s, start, 10, 4, u"599ab"_s, 1);
  contactRec(u"DL1AF"_s, start, 10, 5, u"59913"_s, 1);
  TdbContest t = table();
  PartyCounts one = countPartyAges(t, 1);
  EXPECT_EQ(one.cells[1], 1);
  EXPECT_EQ(one.cells[90], 1);
  EXPECT_EQ(one.cells[12], 0);
  EXPECT_EQ(one.cells[13], 1);
  EXPECT_EQ(std::accumulate(one.cells.begin(), one.cells.end(), 0), 3);
  PartyCounts tenCalls = countPartyAges(t, 10);
  EXPECT_EQ(tenCalls.cells[10], 1);
  EXPECT_EQ(tenCalls.cells[0], 1);
}

// In a log with a contact in every hour, the cells run from 15:00 UTC of
// the start date to 14:59 of the next day; the first contact after that
// ends the count.
TEST_F(EvaluationCountTest, HourCellsFromTheContactsOwnDateAndHour) {
  contactRec(u"DL1AA"_s, start, 14, 59, u"599"_s, 1);
  for (int h = 0; h < 24; ++h)
    contactRec(u"DL2A"_s + QChar(u'A' + h), h < 9 ? start : start + 1, (15 + h) % 24, h == 23 ? 30 : 0, u"599"_s, 1,
               h % 2 == 0 ? u"B36"_s : QString());
  contactRec(u"DL3AA"_s, start + 1, 15, 0, u"599"_s, 1);
  contactRec(u"DL3AB"_s, start + 1, 16, 0, u"599"_s, 1);
  TdbContest t = table();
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
  contactRec(u"DL1AA"_s, start, 16, 0, u"599"_s, 1);
  contactRec(u"DL1AB"_s, start + 1, 16, 0, u"599"_s, 1);
  TdbContest t = table();
  const HourCounts c = countContestHours(t, start);
  EXPECT_EQ(c.qso[2], 1);
  EXPECT_TRUE(c.pastEnd);
}

}  // namespace
}  // namespace qy::test
