// The log's answers for the contact being entered follow another writer,
// and a batch carries its own contacts.

#include <gtest/gtest.h>

#include "contest/log/log_judge.h"
#include "contest/records/multi_typ.h"
#include "tests/fixtures/prefix_fixture.h"
#include "tests/logwindow/multiplier_test_fixture.h"

namespace qy::test {
namespace {

namespace mt = multiTyp;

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

  // On the band and in the mode of the contact being typed.
  addContact(u"DL1AAA"_s, qso().clBandcode(), qso().clMode(), 7);
  m.setText(Control::eDatumD, u"15.01.2024"_s);
  m.setText(Control::eZeitD, u"10:05"_s);
  m.setText(Control::eCall, u"OK1AB"_s);
  m.holdTimerTick();
  m.TimerCallChangeTimer();
  ASSERT_TRUE(m.btnSpeichernaClick());
  TdbContest t(module.kopf.GetQSOTyp(), logNumber);
  ASSERT_TRUE(t.FindeCall(u"OK1AB"_s));
  EXPECT_EQ((std::tuple{t.cllfdNummer(), t.clNrAufBand(), int(t.clNrAufMode())}), (std::tuple{8, 8, 8}));
  EXPECT_EQ(m.contact().aktlfdnummer, 9);
}

// In a batch the numbers of the next contact follow from the contact just
// stored without a search, while a value it carried counts as worked for
// the contact after it. The contacts show no news on their way: each one is
// tested as it is stored.
TEST_F(LogAnswersTest, ABatchCarriesItsOwnContacts) {
  ASSERT_TRUE(loadPrefixFixture());
  TContestRec r = rules(u"bc"_s, {mt::dxcc});
  r.ZweitRSTs = mt::serialOverLog;
  ContestLogModel& m = openWith(u'x', r, {});
  // Stores the call; the values its save found new.
  const auto store = [&](const QString& call) {
    m.setText(Control::eDatumD, u"15.01.2024"_s);
    m.setText(Control::eZeitD, u"10:05"_s);
    m.setText(Control::eCall, call);
    m.TimerCallChangeTimer();
    EXPECT_EQ(m.multipliers().NeuMulties[mt::dxcc].trimmed(), QString());
    QStringList news;
    if (!m.btnSpeichernaClick(true)) return QStringList{u"not stored"_s};
    for (const MultiplierNews& n : m.judge().storedNews())
      if (n.isNew) news << n.value;
    return news;
  };
  ContestLogModel::BatchScope batch(m);
  EXPECT_EQ(store(u"F5AAA"_s), QStringList{u"F"_s});
  EXPECT_EQ(m.contact().aktlfdnummer, 2);
  EXPECT_EQ(store(u"F6ZZZ"_s), QStringList{});
  EXPECT_EQ(store(u"G4AAA"_s), QStringList{u"G"_s});
  EXPECT_EQ(store(u"G3XYZ"_s), QStringList{});
  TdbContest t(module.kopf.GetQSOTyp(), logNumber);
  ASSERT_TRUE(t.FindeCall(u"G4AAA"_s));
  EXPECT_EQ((std::tuple{t.cllfdNummer(), t.clNrAufBand(), int(t.clNrAufMode())}), (std::tuple{3, 3, 3}));
}

}  // namespace
}  // namespace qy::test
