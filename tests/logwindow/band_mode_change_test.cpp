// Band and mode change of the entry: the lists, serial numbers, reports and
// frequency of the new band or mode, and the typed contact kept.

#include "contest/records/multi_typ.h"
#include "refdata/bands/baender.h"
#include "tests/logwindow/multiplier_test_fixture.h"

namespace qy::test {
namespace {

namespace mt = multiTyp;
using BandModeTest = MultiplierTest;

// The band list opens on the current band, the button moves it on and
// wraps; Escape closes it and gives the focus back; Enter takes the band
// and keeps the typed call.
TEST_F(BandModeTest, BandList) {
  ContestLogModel& m = open(u'x', regeln(u"bcd"_s, {}));
  ASSERT_EQ(m.listband.size(), 3);
  m.WechsleBand(u'c', true);
  m.aktivesFeld = u"eRSTr2"_s;
  m.btnBanda1Click();
  EXPECT_TRUE(c(u"listband"_s).visible);
  EXPECT_EQ(m.listbandIndex, 1);
  m.btnBanda1Click();
  EXPECT_EQ(m.listbandIndex, 2);
  m.btnBanda1Click();
  EXPECT_EQ(m.listbandIndex, 0);
  m.listSchliessen(u"listband"_s);
  EXPECT_FALSE(c(u"listband"_s).visible);
  EXPECT_EQ(view.fokus.last(), u"eRSTr2"_s);
  EXPECT_EQ(m.aktBand, u'c');

  m.setText(u"eCall"_s, u"DL1XYZ"_s);
  m.lastfreq = 3.5f;
  m.btnBanda1Click();
  m.btnBanda1Click();
  m.listbandDblClick();
  EXPECT_EQ(m.aktBand, u'd');
  EXPECT_EQ(c(u"eCall"_s).text, u"DL1XYZ"_s);
  EXPECT_EQ(m.lastfreq, 0.0f);
  EXPECT_FALSE(c(u"listband"_s).visible);
}

// A mode change: the next number of a serial-per-mode contest in the sent
// exchange, default reports, "-01" for FT8, the frequency of type 'u'.
TEST_F(BandModeTest, ModeChange) {
  TContestRec r = regeln(u"bc"_s, {});
  r.ZweitRSTs = mt::serialPerMode;
  open(u'x', r);
  for (int i = 1; i <= 6; ++i) addContact(u"G4A"_s + QChar(u'A' + i), u'b', u"CW"_s, i);
  model.reset();
  create(0);
  ContestLogModel& m = *model;
  m.WechsleMode(u"SSB"_s);
  EXPECT_EQ(qso().clRSTs(), u"59 001"_s);
  m.WechsleMode(u"CW"_s);
  EXPECT_EQ(qso().clRSTs(), u"599007"_s);
  EXPECT_EQ(qso().clRSTr(), u"599"_s);
  EXPECT_EQ(qso().clNrAufMode(), 7);

  m.c(u"emode"_s).visible = true;
  m.c(u"emode"_s).text = u"FT8"_s;
  m.WechsleMode(u"DIGI"_s);
  EXPECT_EQ(qso().clRSTs().left(3), u"-01"_s);
  EXPECT_EQ(qso().clRSTr(), u"-01"_s);
  model.reset();

  ContestLogModel& u = open(u'u', regeln(u"bc"_s, {}));
  u.WechsleBand(u'b', true);
  u.WechsleMode(u"SSB"_s);
  EXPECT_DOUBLE_EQ(qso().clfreq(), 3.7);
  u.WechsleBand(u'c', true);
  u.WechsleMode(u"CW"_s);
  EXPECT_NEAR(qso().clfreq(), 7.1, 1e-6);
}

// A band change takes back the tentative multiplier of the typed contact,
// counts the new band and tests the contact there.
TEST_F(BandModeTest, BandChangeTestsTheContactAgain) {
  ContestLogModel& m = oeffneMit(u'x', regeln(u"bc"_s, {mt::dxcc}), {{u"F5AAA"_s, u'c', u"CW"_s, u"F"_s}});
  // The log opens on the band of its last contact.
  EXPECT_EQ(m.aktBand, u'c');
  m.WechsleBand(u'b', true);
  tippe({u"F6BBB"_s, u'b', u"CW"_s, u"F"_s});
  EXPECT_EQ(m.arrMulties[u'b'], 1);
  m.WechsleBand(u'c', true);
  EXPECT_EQ(m.arrMulties[u'b'], 0);
  EXPECT_EQ(m.arrMulties[u'c'], 1);
  EXPECT_EQ(m.wagMulti, 1);
  EXPECT_EQ(c(u"leinmulti"_s).text, u"Multi bereits vorhanden:  F"_s);
}

}  // namespace
}  // namespace qy::test
