// The life of the log window: the quick scaling at opening, and the
// finishing of the log when the window closes.

#include "contest/tables/db_contest.h"
#include "tests/fixtures/logwindow/log_model_fixture.h"

namespace qy::test {
namespace {

using LifecycleTest = LogModelTest;

// A quick scaling survives the opening only when the operator keeps it and
// the entry area then fits the desktop (393 design rows at 150 % are 589).
// A control is found by its name's text wherever the name comes from (as
// the window binds its controls), and a copy of the controls taken
// meanwhile keeps its own state.
TEST_F(LifecycleTest, ControlsAreFoundByTheirName) {
  ContestLogModel m(0, nullptr);
  m.c(Control::lNummer).text = u"1"_s;
  QString built = u"lNum"_s;
  built += u"mer"_s;
  EXPECT_EQ(controlNamed(built), Control::lNummer);
  EXPECT_EQ(controlName(Control::lband), u"lband");
  EXPECT_EQ(controlNamed(u"keinControl"), std::nullopt);

  const ContestLogModel::Controls copy = m.controls();
  m.c(Control::lNummer).text = u"2"_s;
  EXPECT_EQ(m.controls()[controlIndex(Control::lNummer)].text, u"2"_s);
  EXPECT_EQ(copy[controlIndex(Control::lNummer)].text, u"1"_s);
  m.setText(Control::eCall2, u"dl1abc-p"_s);
  EXPECT_EQ(m.controls()[controlIndex(Control::eCall2)].text, u"DL1ABC-P"_s);
  EXPECT_EQ(copy[controlIndex(Control::eCall2)].text, QString());
}

TEST_F(LifecycleTest, QuickScalingAtOpening) {
  struct Case {
    bool save;
    int desktop;
    int wanted;
  };
  for (const Case& f : {Case{false, 1080, 100}, Case{true, 1080, 150}, Case{true, 590, 150}, Case{true, 589, 100}}) {
    ToSetupLayout& layout = *oSetups->getLayout();
    layout.ContScalei = 150;
    layout.ContScaleSpeichern = f.save;
    ContestLogModel m(0, nullptr);
    m.FormCreate(f.desktop);
    EXPECT_EQ(oSetups->getLayout()->ContScalei, f.wanted) << f.save << " " << f.desktop;
  }
}

// Closing stores the band and mode in use as their highest index in the
// contest's lists; a mode that stands in no entry keeps the stored index.
TEST_F(LifecycleTest, ClosingStoresTheLastBandAndMode) {
  TContestRec r = simpleRules();
  r.BandArray[2] = u'c';
  r.BandArray[4] = u'c';
  r.ModeArray[2] = u"SSB"_s;
  r.ModeArray[3] = u"DIGITAL"_s;
  ContestLogModel& m = open(u'x', r, [](TContestKopf& k) { k.stdlastcontestmode_ukwdoksperren = 2; });
  ModelProbe::bandMode(m).aktBand = u'c';
  ModelProbe::bandMode(m).aktMode = u"DIGI"_s;
  EXPECT_TRUE(m.FormCloseQuery());
  TContestKopf k = storedHeader(logNumber);
  EXPECT_EQ(k.stdlastcontestband_ukwmodesperren, 4);
  EXPECT_EQ(k.stdlastcontestmode_ukwdoksperren, 2);
  EXPECT_FALSE(m.windowState().aktiv);
  EXPECT_FALSE(c(Control::timeranordnen).enabled);
  EXPECT_TRUE(c(Control::timerzeit).enabled);

  // The next opening starts there.
  model.reset();
  create(0);
  EXPECT_EQ(model->bandMode().aktBand, u'c');
  EXPECT_EQ(model->bandMode().aktMode, u"SSB"_s);
}

// The finishing runs once, whether the window closes and is then destroyed
// or is destroyed without closing; a window never shown skips it.
TEST_F(LifecycleTest, TheLogIsFinishedOnce) {
  view.widths = SidePanelWidths{300, -1, 500, 250};
  oSetups->getContest()->KarteWidth = 77;
  ContestLogModel& m = open(u'x', simpleRules());
  m.FormCloseQuery();
  m.PreFormDestroy();
  EXPECT_EQ(view.columnsStored, 1);
  EXPECT_FALSE(m.dbContestQSO);
  EXPECT_FALSE(m.contlogalle);
  const ToSetupContest& contest = *oSetups->getContest();
  EXPECT_EQ(contest.StatWidth, 300);
  EXPECT_EQ(contest.KarteWidth, 77);
  EXPECT_EQ(contest.LogWidth, 500);
  EXPECT_EQ(contest.RechtsWidthStd, 250);
  model.reset();

  ContestLogModel& n = open(u'x', simpleRules());
  n.PreFormDestroy();
  EXPECT_EQ(view.columnsStored, 2);
  model.reset();

  ContestLogModel never(0, &view);
  never.FormCreate(1080);
  never.PreFormDestroy();
  EXPECT_EQ(view.columnsStored, 2);
}

// A header without a number belongs to no stored log: it is not written.
TEST_F(LifecycleTest, AHeaderWithoutNumberIsNotWritten) {
  TContestRec r = simpleRules();
  r.BandArray[2] = u'c';
  ContestLogModel& m = open(u'x', r);
  ModelProbe::bandMode(m).aktBand = u'c';
  TContestKopf k = module.kopf.getRecKopf();
  k.Nummer = 0;
  module.kopf.setRec(k);
  m.FormCloseQuery();
  EXPECT_EQ(storedHeader(logNumber).stdlastcontestband_ukwmodesperren, 0);
  EXPECT_EQ(headerCount(), 1);
}

}  // namespace
}  // namespace qy::test
