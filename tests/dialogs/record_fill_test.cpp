#include <gtest/gtest.h>

#include "contest/records/multi_typ.h"
#include "contest/rules/contest_fkt.h"
#include "foundation/dates/clock.h"
#include "foundation/dates/vqdates.h"
#include "tests/fixtures/dialogs/configuration_fixture.h"
#include "tests/fixtures/prefix_fixture.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

using RecordFill = ConfigurationTest;

TEST_F(RecordFill, ANewLogIsPresetFromTheOwnStationAndTheRules) {
  module.rec.DatumVon = u"12.06.2026"_s;
  module.rec.Datumbis = u"13.06.2026"_s;
  module.rec.zeitvon = u"13:00:00"_s;
  module.rec.zeitbis = u"12:59:00"_s;
  module.kopf.Clear();
  TContestKopf old = module.kopf.getRecKopf();
  setShortText(old.Name, u"ein anderes Log"_s);
  module.kopf.setRec(old);  // whatever the table object held before

  const TEingContStdCtrlRec R = filled(102, 0);
  const TContestKopf k = module.kopf.getRecKopf();
  EXPECT_EQ(shortText(k.MLOC), u"JO62QM"_s);
  EXPECT_EQ(shortText(k.Call), u"DL1ABC"_s);
  EXPECT_TRUE(k.EinMann);
  EXPECT_EQ(k.PunktepKm, 1);
  EXPECT_EQ(k.typ, char(102));
  EXPECT_TRUE(k.DatumAuto && k.ZeitAuto);
  EXPECT_EQ(k.Kategorie, 'D');
  EXPECT_TRUE(k.stdInsideDL_ukwndlDOK);
  EXPECT_EQ(std::int32_t{k.Nummer}, 0);

  EXPECT_EQ(R.eName_s, QString());
  EXPECT_EQ(R.eCall_s, u"DL1ABC"_s);
  EXPECT_EQ(R.edatumvon_s, u"12.06.2026"_s);
  EXPECT_EQ(R.edatumbis_s, u"13.06.2026"_s);
  EXPECT_EQ(R.ezeitvon_s, u"13:00"_s);
  EXPECT_EQ(R.ezeitbis_s, u"12:59"_s);
  EXPECT_FALSE(R.rZeitOrt_c || R.rZeitUTC_c);  // the operator must choose
  EXPECT_EQ(R.eLoc_s, u"JO62QM"_s);
  EXPECT_EQ(R.eplz_s, u"10115"_s);
  EXPECT_EQ(R.eort_s, u"Berlin"_s);
  EXPECT_EQ(R.edok_s, u"D01"_s);  // the own DOK without blanks
  EXPECT_EQ(R.leDOK_s, u"DOK"_s);
  EXPECT_EQ(R.eSWL_s, u"DE1234"_s);
  EXPECT_EQ(R.btnstart_s, u"Contest starten"_s);
  EXPECT_TRUE(R.btnStart_v);
  EXPECT_FALSE(R.btnDruck_v);  // nothing to put out yet
  EXPECT_FALSE(R.eCallSuffix_v);
}

// A new log takes its period from the contest's definitions, which carry
// the dates of the year they were written for, moved into the year the
// contest's title names: a Brisvale log begun in 2026 is the "Brisvale-
// Contest 2026" of 1 January 2026. A title naming a year of its own keeps
// its period, a category's window moves alike.
TEST_F(RecordFill, ANewLogsPeriodLiesInTheYearItsTitleNames) {
  setClockSource([] { return QDateTime(QDate(2026, 5, 10), QTime(9, 0), Qt::UTC); });
  const struct {
    char16_t typ;
    QString title, von, bis;
  } cases[] = {
      {102, u"Brisvale-Contest 2026"_s, u"01.01.2026"_s, u"01.01.2026"_s},
      {119, u"AGCW-DL QRP Contest 2024"_s, u"09.03.2024"_s, u"09.03.2024"_s},  // the title's own year
      {66, u"BWA-Contest 2026"_s, u"30.03.2026"_s, u"30.03.2026"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.typ));
    module.kopf.Clear();
    oContestFkt->InitContestRec(module.rec, module.kopf, QChar(c.typ), false, 1);
    EXPECT_EQ(module.rec.Druckcaption, c.title);
    const TEingContStdCtrlRec R = filled(c.typ, 0);
    EXPECT_EQ(R.edatumvon_s, c.von);
    EXPECT_EQ(R.edatumbis_s, c.bis);
  }
  // Category 1 of type 66 runs in the window of 8 April 2023.
  TEingContStdCtrl ctrl{QChar(66)};
  QString dok, von, bis, zeitvon, zeitbis;
  ctrl.Anpassung_nach_AuswahlTeilnahmeArt(0, dok, von, bis, zeitvon, zeitbis, false);
  EXPECT_EQ(von, u"08.04.2026"_s);
  EXPECT_EQ(bis, u"08.04.2026"_s);
  setClockSource({});
}

TEST_F(RecordFill, AVhfLogOffersItsBandsAndNoDokExchange) {
  TEingContStdCtrlRec R = filled(48, 0);
  EXPECT_FALSE(module.kopf.getRecKopf().stdInsideDL_ukwndlDOK);
  EXPECT_TRUE(R.checkdok_b);
  EXPECT_EQ(R.punktepkm_i, 1);
  ASSERT_GT(R.tsukwbaender.size(), 1);
  EXPECT_EQ(R.tsukwbaender.first(), u"MIXED"_s);

  // The stored band is shown as the band choice names it.
  openLog(addHeader(48, [](TContestKopf& k) { setShortText(k.BandS, u"145MHz"_s); }));
  R = filled(48, 1);
  EXPECT_EQ(R.eband_s, u"145 MHz"_s);
  EXPECT_TRUE(R.tsukwbaender.contains(R.eband_s));
}

TEST_F(RecordFill, RegionCaptionFollowsTheRulesInOrder) {
  namespace mt = multiTyp;
  struct Case {
    char16_t typ;
    ByteSet multis;
    const char16_t* caption;
    const char16_t* region;  // from the own station: VDOK "D 01", VLDK "B"
  };
  const Case cases[] = {
      {102, {mt::dok}, u"DOK", u"D01"},
      {102, {mt::area}, u"Area", u"D01"},
      {102, {mt::area, mt::ldk}, u"LDK", u"B"},
      {65, {}, u"LDK", u"B"},
      {52, {}, u"DOK", u"B"},
      {4, {}, u"EUR", u""},  // keeps the header's (empty) region
      {15, {}, u"State US,VE,XE", u"D01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.typ));
    module.rec = TContestRec{};
    module.rec.MultiSet = c.multis;
    const TEingContStdCtrlRec R = filled(c.typ, 0);
    EXPECT_EQ(R.leDOK_s, QString::fromUtf16(c.caption));
    EXPECT_EQ(R.edok_s, QString::fromUtf16(c.region));
  }
}

TEST_F(RecordFill, ZoneContestsTakeZoneContinentAndEntityOfTheOwnCall) {
  ASSERT_TRUE(loadPrefixFixture());
  TEingContStdCtrlRec R = filled(7, 0);
  EXPECT_EQ(R.leDOK_s, u"ITU/HQ"_s);
  EXPECT_EQ(R.edok_s, u"28"_s);
  EXPECT_EQ(shortText(module.kopf.getRecKopf().ODXLoc), u"EU"_s);
  EXPECT_EQ(shortText(module.kopf.getRecKopf().ANT), QString());

  R = filled(2, 0);
  EXPECT_EQ(R.leDOK_s, u"CQ-Z."_s);
  EXPECT_EQ(R.edok_s, u"14"_s);
  EXPECT_EQ(shortText(module.kopf.getRecKopf().ANT), u"DL"_s);

  // A zone the header names already stays.
  const std::int32_t nr = addHeader(7, [](TContestKopf& k) { setShortText(k.DOK, u"HQ"_s); });
  openLog(nr);
  EXPECT_EQ(filled(7, 1).edok_s, u"HQ"_s);

  // Type 11 keeps the header's region and takes continent and entity.
  const std::int32_t nr11 = addHeader(11, [](TContestKopf& k) { setShortText(k.DOK, u"X 12"_s); });
  openLog(nr11);
  EXPECT_EQ(filled(11, 1).edok_s, u"X12"_s);
  EXPECT_EQ(shortText(module.kopf.getRecKopf().ODXLoc), u"EU"_s);
  EXPECT_EQ(shortText(module.kopf.getRecKopf().ANT), u"DL"_s);
}

TEST_F(RecordFill, IslandReferenceShowsOnlyWithAContinent) {
  ToSetupEigDaten eig = *oSetups->getEigDaten();
  eig.VExCall4 = u"EU-005"_s;
  oSetups->setEigDaten(eig);
  TEingContStdCtrlRec R = filled(21, 0);
  EXPECT_EQ(R.leDOK_s, u"IOTA"_s);
  EXPECT_EQ(R.edok_s, u"EU-005"_s);

  eig.VExCall4 = u"XX-005"_s;
  oSetups->setEigDaten(eig);
  EXPECT_EQ(filled(21, 0).edok_s, QString());
}

TEST_F(RecordFill, TownWithoutPostcode) {
  ToSetupEigDaten eig = *oSetups->getEigDaten();
  eig.VOrt = u"Berlin"_s;
  oSetups->setEigDaten(eig);
  const TEingContStdCtrlRec R = filled(102, 0);
  EXPECT_EQ(R.eplz_s, QString());
  EXPECT_EQ(R.eort_s, u"Berlin"_s);
}

TEST_F(RecordFill, CategoryChoice) {
  module.rec.Kategorien[1].s = u"Einmann"_s;
  EXPECT_EQ(filled(102, 0).eTeilnahmeart_i, 0);  // the only one is chosen

  module.rec.Kategorien[2].s = u"Mehrmann"_s;
  module.rec.Kategorien[4].s = u"SWL"_s;
  TEingContStdCtrlRec R = filled(102, 0);
  EXPECT_EQ(R.eTeilnahmeart_ts, (QStringList{u"Einmann"_s, u"Mehrmann"_s, u"SWL"_s}));
  EXPECT_EQ(R.eTeilnahmeart_i, -1);
  EXPECT_TRUE(R.eTeilnahmeart_e);

  openLog(addHeader(102, [](TContestKopf& k) { k.Teilnahmeart = 2; }));
  R = filled(102, 1);
  EXPECT_EQ(R.eTeilnahmeart_i, 1);
  EXPECT_FALSE(R.eTeilnahmeart_e);  // stored: no longer to be chosen
}

TEST_F(RecordFill, ChangedLogShowsItsClockQsosAndButtons) {
  const std::int32_t nr = addHeader(102, [](TContestKopf& k) {
    setShortText(k.Name, u"Brisvale 2026"_s);
    k.DatumVon = oDates->DMYtoDate(12, 6, 2026);
    k.ZeitVon = 0;
    k.ZeitBis = 0;
    setShortText(k.MLOC, u"JO40AA"_s);
  });
  openLog(nr);
  UTCVersatzStunden = 0;
  TEingContStdCtrlRec R = filled(102, 1);
  EXPECT_EQ(R.eName_s, u"Brisvale 2026"_s);
  EXPECT_EQ(R.eLoc_s, u"JO40AA"_s);
  EXPECT_EQ(R.edatumvon_s, u"12.06.2026"_s);
  EXPECT_EQ(R.ezeitvon_s, u"00:00"_s);
  EXPECT_EQ(R.ezeitbis_s, QString());  // an end time of 0 shows empty
  EXPECT_TRUE(R.rZeitUTC_c);
  EXPECT_FALSE(R.rZeitOrt_c);
  EXPECT_FALSE(R.btnDruck_v);  // a log without QSOs has nothing to put out
  EXPECT_EQ(R.btnstart_s, u"Contest starten"_s);

  {
    TdbContest qsos(module.kopf.GetQSOTyp(), nr);
    addQSO(qsos, [](TdbContest& q) { q.setclCALL(u"DK2XY"_s); });
  }
  UTCVersatzStunden = -2;
  R = filled(102, 1);
  EXPECT_TRUE(R.rZeitOrt_c);
  EXPECT_TRUE(R.btnDruck_v);
  EXPECT_EQ(R.btnstart_s, u"QSOs eintragen / ansehen"_s);

  TEingContStdCtrl closing{QChar(102)};
  closing.wie = 1;
  closing.beimEnde = true;
  closing.InitDatenRec(R);
  EXPECT_FALSE(R.btnStart_v);
}

TEST_F(RecordFill, CallSuffixOnlyForTheListedOwnCalls) {
  openLog(addHeader(102, [](TContestKopf& k) { setShortText(k.Call, u"DL1ABC/P"_s); }));
  TEingContStdCtrlRec R = filled(102, 1);
  EXPECT_FALSE(R.eCallSuffix_v || R.lCallSuffix_v);
  EXPECT_EQ(R.eCall_s, u"DL1ABC/P"_s);  // whole in the call edit

  oSetups->callsWithSuffixEdit = {u"dl1abc"_s};
  R = filled(102, 1);
  EXPECT_TRUE(R.eCallSuffix_v && R.lCallSuffix_v);
  EXPECT_EQ(R.eCall_s, u"DL1ABC"_s);
  EXPECT_EQ(R.eCallsuffix_s, u"P"_s);
}

}  // namespace
}  // namespace qy::test
