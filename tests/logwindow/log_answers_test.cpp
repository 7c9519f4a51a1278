// The log's answers remembered for the contact being entered: they hold
// while the log stands still, are forgotten when it changes, and are carried
// over the window's own save, raised by the contact it stored.

#include <gtest/gtest.h>

#include "contest/records/multi_typ.h"
#include "logwindow/model/log_answers.h"
#include "tests/fixtures/prefix_fixture.h"
#include "tests/logwindow/multiplier_test_fixture.h"

namespace qy::test {
namespace {

namespace mt = multiTyp;

TEST(LogAnswers, HoldWhileTheStampStandsStill) {
  LogAnswers a;
  a.remember(5, u"lfd"_s, 12);
  a.remember(5, u"band|b"_s, 3);
  EXPECT_EQ(a.find(5, u"lfd"_s), 12);
  EXPECT_EQ(a.find(5, u"mode|CW"_s), std::nullopt);
  // Another stamp: everything is forgotten, also when the stamp comes back.
  EXPECT_EQ(a.find(6, u"lfd"_s), std::nullopt);
  EXPECT_EQ(a.find(5, u"lfd"_s), std::nullopt);
  // A log that cannot tell its changes keeps nothing.
  a.remember(0, u"lfd"_s, 1);
  EXPECT_EQ(a.find(0, u"lfd"_s), std::nullopt);
}

TEST(LogAnswers, CarriedOverOwnWrites) {
  LogAnswers a;
  a.remember(5, u"lfd"_s, 12);
  a.remember(5, u"band|b"_s, 3);
  a.remember(5, u"worked|dok"_s, 0);
  a.carryForward(5, 9, {{u"lfd"_s, 20}, {u"band|b"_s, 2}, {u"mode|CW"_s, 4}});
  // Raised to the stored contact's next number, never lowered.
  EXPECT_EQ(a.find(9, u"lfd"_s), 20);
  EXPECT_EQ(a.find(9, u"band|b"_s), 3);
  // Not asked before: still unknown; not named: forgotten.
  EXPECT_EQ(a.find(9, u"mode|CW"_s), std::nullopt);
  EXPECT_EQ(a.find(9, u"worked|dok"_s), std::nullopt);

  // Answers the writes cannot have touched hold on as they are.
  a.remember(9, u"band|c"_s, 5);
  a.carryForward(9, 10, {{u"band|b"_s, 4}}, [](const QString& question) { return question.startsWith(u"band|"); });
  EXPECT_EQ(a.find(10, u"band|c"_s), 5);
  EXPECT_EQ(a.find(10, u"band|b"_s), 4);
  EXPECT_EQ(a.find(10, u"lfd"_s), std::nullopt);

  // Answers of another stamp than the one the writes started from are
  // not carried.
  a.carryForward(7, 11, {{u"band|c"_s, 21}});
  EXPECT_EQ(a.find(11, u"band|c"_s), std::nullopt);
}

class LogAnswersTest : public MultiplierTest {};

// A contact that another table object stores while one is being typed
// changes what the log answers: the verdict on the multiplier and the
// numbers of the save follow it.
TEST_F(LogAnswersTest, AnotherWriterIsSeen) {
  ASSERT_TRUE(loadPrefixFixture());
  TContestRec r = rules(u"bc"_s, {mt::dxcc});
  r.ZweitRSTs = mt::serialOverLog;
  ContestLogModel& m = openWith(u'x', r, {{u"G4AAA"_s, u'c', u"CW"_s, u"G"_s}});
  ASSERT_EQ(m.contact().aktlfdnummer, 1);

  typeCall({u"F5AAA"_s, u'b', u"CW"_s, u"F"_s});
  typeCall({u"F5AAA"_s, u'b', u"CW"_s, u"F"_s});
  EXPECT_EQ(m.multipliers().NeuMulties[mt::dxcc].trimmed(), u"F"_s);

  store({{u"F6ZZZ"_s, u'b', u"CW"_s, u"F"_s}});
  typeCall({u"F5AAA"_s, u'b', u"CW"_s, u"F"_s});
  EXPECT_EQ(m.multipliers().NeuMulties[mt::dxcc].trimmed(), QString());

  addContact(u"DL1AAA"_s, m.bandMode().aktBand, m.bandMode().aktMode, 7);
  m.setText(Control::eDatumD, u"15.01.2024"_s);
  m.setText(Control::eZeitD, u"10:05"_s);
  m.setText(Control::eCall, u"OK1AB"_s);
  m.TimerCallChangeTimer();
  ASSERT_TRUE(m.btnSpeichernaClick());
  TdbContest t(module.kopf.GetQSOTyp(), logNumber);
  ASSERT_TRUE(t.FindeCall(u"OK1AB"_s));
  EXPECT_EQ((std::tuple{t.cllfdNummer(), t.clNrAufBand(), int(t.clNrAufMode())}), (std::tuple{8, 8, 8}));
  EXPECT_EQ(m.contact().aktlfdnummer, 9);
}

// In a batch the numbers of the next contact follow from the contact just
// stored without a search, while a value it carried counts as worked for
// the contact after it.
TEST_F(LogAnswersTest, ABatchCarriesItsOwnContacts) {
  ASSERT_TRUE(loadPrefixFixture());
  TContestRec r = rules(u"bc"_s, {mt::dxcc});
  r.ZweitRSTs = mt::serialOverLog;
  ContestLogModel& m = openWith(u'x', r, {});
  const auto store = [&](const QString& call) {
    m.setText(Control::eDatumD, u"15.01.2024"_s);
    m.setText(Control::eZeitD, u"10:05"_s);
    m.setText(Control::eCall, call);
    m.TimerCallChangeTimer();
    return m.btnSpeichernaClick(true);
  };
  ContestLogModel::BatchScope batch(m);
  ASSERT_TRUE(store(u"F5AAA"_s));
  EXPECT_EQ(m.contact().aktlfdnummer, 2);
  typeCall({u"F6ZZZ"_s, m.bandMode().aktBand, m.bandMode().aktMode, u"F"_s});
  EXPECT_EQ(m.multipliers().NeuMulties[mt::dxcc].trimmed(), QString());
  typeCall({u"G4AAA"_s, m.bandMode().aktBand, m.bandMode().aktMode, u"G"_s});
  EXPECT_EQ(m.multipliers().NeuMulties[mt::dxcc].trimmed(), u"G"_s);
  ASSERT_TRUE(store(u"G4AAA"_s));
  typeCall({u"G3XYZ"_s, m.bandMode().aktBand, m.bandMode().aktMode, u"G"_s});
  EXPECT_EQ(m.multipliers().NeuMulties[mt::dxcc].trimmed(), QString());
  TdbContest t(module.kopf.GetQSOTyp(), logNumber);
  ASSERT_TRUE(t.FindeCall(u"G4AAA"_s));
  EXPECT_EQ((std::tuple{t.cllfdNummer(), t.clNrAufBand(), int(t.clNrAufMode())}), (std::tuple{2, 2, 2}));
}

}  // namespace
}  // namespace qy::test
