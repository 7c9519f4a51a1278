// The evaluation charts opened from the log window: the party chart of
// contacts per membership age and the hour chart of the 24-hour contest.
// A picture of each chart goes to <build>/screens/.

#include "contest/tables/db_contest.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/vqpanel.h"
#include "logwindow/window/evaluation_charts.h"
#include "platform/widgets/check_box.h"
#include "tests/fixtures/logwindow/log_window_fixture.h"
#include "tests/logwindow/timed_contact.h"

namespace qy::test {
namespace {

class EvaluationChartTest : public LogWindowTest {
 protected:
  void contactRec(std::int32_t dateValue, int hour, int minute, const QString& rstr, int scorePoints = 1,
                  const QString& multi = QString()) {
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    addTimedContact(t, u"DL%1AA"_s.arg(++counter_), dateValue, hour, minute, rstr, scorePoints, multi);
  }
  // The height of the bar named name on the chart, 0 when there is none.
  static int bar(TAuswertungsdiagramm* d, const QString& name) {
    auto* b = find<TControl>(d, name);
    return b ? b->Height() : 0;
  }
  static QString text(TAuswertungsdiagramm* d, const QString& name) {
    auto* l = find<TControl>(d, name);
    return l ? l->Caption().trimmed() : QString();
  }
  // Opens the window on a log of type contestType starting on start.
  TContestLogStd& log(char16_t contestType) {
    return openLogWindow(contestType, [&](TContestKopf& k) { k.DatumVon = start; });
  }

  std::int32_t start = oDates->DMYtoDate(6, 4, 2024);
  int counter_ = 0;
};

TEST_F(EvaluationChartTest, WithoutAStartDateThereIsOnlyAMessage) {
  for (char16_t contestType : {u'P', u'W'}) {
    TContestLogStd& w = openLogWindow(contestType, [](TContestKopf& k) { k.DatumVon = 0; });
    attentions();
    find(&w, u"btnauswertunga"_s)->Click();
    EXPECT_EQ(attentions(),
              QStringList{u"Eingabedaten unvollständig! | Der Beginn des Contestes wurde nicht angegeben."_s});
    EXPECT_EQ(pendingModalWaits(), 0);
    window_->Free();
    window_ = nullptr;
  }
}

// Seven "XX" contacts at age 1 and one at 95 under "90 und mehr": the
// scale is 10; in five-year steps age 1 counts under "0-4".
TEST_F(EvaluationChartTest, ThePartyChart) {
  log(u'P');
  for (int i = 0; i < 7; ++i) contactRec(start, 10, i, u"599XX"_s);
  contactRec(start, 11, 0, u"59995"_s);
  contactRec(start, 11, 1, u"59930"_s, 0);
  contactRec(start, 11, 2, u"599-4"_s);
  whenFormShows<Tpartyauswertungform>([&](Tpartyauswertungform* d) {
    EXPECT_EQ(d->Caption(), u"Übersicht"_s);
    EXPECT_EQ(text(d, u"lTitel"_s), u"Anzahl QSO pro Alter der DARC-Mitgliedschaft"_s);
    EXPECT_EQ(text(d, u"skala10"_s), u"10"_s);
    EXPECT_EQ(text(d, u"skala5"_s), u"5"_s);
    EXPECT_EQ(bar(d, u"balken1"_s), 140);
    EXPECT_EQ(bar(d, u"balken90"_s), 20);
    EXPECT_EQ(bar(d, u"balken30"_s), 0);
    EXPECT_EQ(text(d, u"alter90"_s), u"90 und mehr"_s);
    EXPECT_EQ(text(d, u"alter15"_s), u"15"_s);
    saveScreen(d, u"evaluation_party"_s);
    click(d->r5);
    EXPECT_EQ(text(d, u"lTitel"_s), u"Anzahl QSO pro Alter der DARC-Mitgliedschaft (5-Jahres-Schritte)"_s);
    EXPECT_EQ(bar(d, u"balken0"_s), 140);
    EXPECT_EQ(bar(d, u"balken1"_s), 0);
    EXPECT_EQ(text(d, u"alter0"_s), u"0-4"_s);
    saveScreen(d, u"evaluation_party_5"_s);
    pressKey(d, Qt::Key_Escape);
  });
  click(ctl(u"btnauswertunga"_s));
  EXPECT_EQ(pendingModalWaits(), 0);
}

TEST_F(EvaluationChartTest, APartyLogWithoutScoredContacts) {
  log(u'5');
  contactRec(start, 10, 0, u"59930"_s, 0);
  whenFormShows<Tpartyauswertungform>([&](Tpartyauswertungform* d) {
    EXPECT_EQ(text(d, u"lLeer"_s), u"keine gültigen QSO im Log"_s);
    EXPECT_EQ(find<TControl>(d, u"skala10"_s), nullptr);
    click(d->btnOK);
  });
  ctl(u"btnauswertunga"_s)->Click();
  EXPECT_EQ(pendingModalWaits(), 0);
}

// 14:59 on the start date is skipped and reported; 15:00 counts in the
// first cell, 14:30 the next day in the last; 15:00 the next day ends the
// count. 23 contacts in one hour give the scale 30.
TEST_F(EvaluationChartTest, TheHourChart) {
  log(u'W');
  contactRec(start, 14, 59, u"599"_s);
  contactRec(start, 15, 0, u"599"_s, 1, u"B"_s);
  for (int i = 0; i < 22; ++i) contactRec(start, 20, i, u"599"_s, 1, i < 5 ? u"X"_s : QString());
  contactRec(start + 1, 14, 30, u"599"_s);
  contactRec(start + 1, 15, 0, u"599"_s);
  whenFormShows<Twagauswertungform>([&](Twagauswertungform* d) {
    EXPECT_EQ(d->Caption(), u"Auswertung / Contest-Strategie"_s);
    EXPECT_EQ(text(d, u"skala10"_s), u"30"_s);
    // A bar's top lies 200 (m - c) / m pixels, cut to whole pixels, below
    // the top of the scale.
    EXPECT_EQ(bar(d, u"balkenQSO1"_s), 7);
    EXPECT_EQ(bar(d, u"balkenMulti1"_s), 7);
    EXPECT_EQ(bar(d, u"balkenQSO6"_s), 147);
    EXPECT_EQ(bar(d, u"balkenMulti6"_s), 34);
    EXPECT_EQ(bar(d, u"balkenQSO24"_s), 7);
    EXPECT_EQ(bar(d, u"balkenQSO2"_s), 0);
    saveScreen(d, u"evaluation_hours"_s);
    click(d->btnOK);
  });
  attentions();
  click(ctl(u"btnauswertunga"_s));
  EXPECT_EQ(pendingModalWaits(), 0);
  EXPECT_EQ(attentions(),
            (QStringList{u" | 1 QSO wurden vor Beginn des Contestes geführt und werden deshalb nicht angezeigt!"_s,
                         u" | Ein oder mehrere QSO wurden nach Ende des Contestes geführt und werden deshalb nicht "
                         u"angezeigt!"_s}));
}

}  // namespace
}  // namespace qy::test
