// Band and mode change of the entry: the lists, serial numbers, reports and
// frequency of the new band or mode, and the typed contact kept.

#include "contest/records/multi_typ.h"
#include <QApplication>

#include "contest/tables/contest_keys.h"
#include "platform/widgets/edit.h"
#include "refdata/bands/baender.h"
#include "tests/fixtures/logwindow/log_window_fixture.h"
#include "tests/fixtures/recording_memo_editor.h"
#include "tests/logwindow/multiplier_test_fixture.h"

namespace qy::test {
namespace {

namespace mt = multiTyp;
using BandModeTest = MultiplierTest;

// The band list opens on the current band, the button moves it on and
// wraps; Escape closes it and gives the focus back; Enter takes the band
// and keeps the typed call.
TEST_F(BandModeTest, BandList) {
  ContestLogModel& m = open(u'x', rules(u"bcd"_s, {}));
  ASSERT_EQ(m.bandModeChoice().lists().listband.size(), 3);
  m.WechsleBand(u'c', true);
  m.focus().active = Control::eRSTr2;
  m.bandModeChoice().btnBanda1Click();
  EXPECT_TRUE(c(Control::listband).visible);
  EXPECT_EQ(m.bandModeChoice().lists().listbandIndex, 1);
  m.bandModeChoice().btnBanda1Click();
  EXPECT_EQ(m.bandModeChoice().lists().listbandIndex, 2);
  m.bandModeChoice().btnBanda1Click();
  EXPECT_EQ(m.bandModeChoice().lists().listbandIndex, 0);
  m.bandModeChoice().listSchliessen(Control::listband);
  EXPECT_FALSE(c(Control::listband).visible);
  EXPECT_EQ(view.focused.last(), Control::eRSTr2);
  EXPECT_EQ(m.bandMode().aktBand, u'c');

  m.setText(Control::eCall, u"DL1XYZ"_s);
  ModelProbe::bandMode(m).lastfreq = 3.5f;
  m.bandModeChoice().btnBanda1Click();
  m.bandModeChoice().btnBanda1Click();
  m.bandModeChoice().listbandDblClick();
  EXPECT_EQ(m.bandMode().aktBand, u'd');
  EXPECT_EQ(c(Control::eCall).text, u"DL1XYZ"_s);
  EXPECT_EQ(m.bandMode().lastfreq, 0.0f);
  EXPECT_FALSE(c(Control::listband).visible);
}

// Enter on a mode list without a mode to take (a contest without modes)
// closes it and gives the focus back to the field it was opened from, so
// the next Enter does not reach the log list.
TEST_F(BandModeTest, AModeListWithoutAChoiceGivesTheFocusBack) {
  ContestLogModel& m = open(u'x', rules(u"bcd"_s, {}));
  m.focus().active = Control::eRSTr2;
  m.bandModeChoice().btnModea1Click();
  EXPECT_TRUE(c(Control::listmode).visible);
  m.bandModeChoice().selectListItem(Control::listmode, -1);
  view.focused.clear();
  m.bandModeChoice().listmodeDblClick();
  EXPECT_FALSE(c(Control::listmode).visible);
  ASSERT_FALSE(view.focused.isEmpty());
  EXPECT_EQ(view.focused.last(), Control::eRSTr2);
}

// A mode change: the next number of a serial-per-mode contest in the sent
// exchange once the entry holds it, default reports, "-01" for FT8, the
// frequency of type 'u'.
TEST_F(BandModeTest, ModeChange) {
  TContestRec r = rules(u"bc"_s, {});
  r.ZweitRSTs = mt::serialPerMode;
  open(u'x', r);
  for (int i = 1; i <= 6; ++i) addContact(u"G4A"_s + QChar(u'A' + i), u'b', u"CW"_s, i);
  model.reset();
  create(0);
  ContestLogModel& m = *model;
  m.WechsleMode(u"SSB"_s);
  EXPECT_EQ(qso().clRSTs(), u"59"_s);
  EXPECT_EQ(qso().clNrAufMode(), 1);
  m.WechsleMode(u"CW"_s);
  EXPECT_EQ(qso().clRSTs(), u"599"_s);
  EXPECT_EQ(qso().clRSTr(), u"599"_s);
  EXPECT_EQ(qso().clNrAufMode(), 7);
  m.setText(Control::eCall, u"F"_s);
  m.holdTimerTick();
  EXPECT_EQ(qso().clRSTs(), u"599007"_s);
  m.btnCleara1Click(true);

  m.c(Control::emode).visible = true;
  m.c(Control::emode).text = u"FT8"_s;
  m.WechsleMode(u"DIGI"_s);
  EXPECT_EQ(qso().clRSTs().left(3), u"-01"_s);
  EXPECT_EQ(qso().clRSTr(), u"-01"_s);
  model.reset();

  ContestLogModel& u = open(u'u', rules(u"bc"_s, {}));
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
  ContestLogModel& m = openWith(u'x', rules(u"bc"_s, {mt::dxcc}), {{u"F5AAA"_s, u'c', u"CW"_s, u"F"_s}});
  // The log opens on the band of its last contact.
  EXPECT_EQ(m.bandMode().aktBand, u'c');
  m.WechsleBand(u'b', true);
  typeCall({u"F6BBB"_s, u'b', u"CW"_s, u"F"_s});
  EXPECT_EQ(m.multipliers().arrMulties[u'b'], 1);
  m.WechsleBand(u'c', true);
  EXPECT_EQ(m.multipliers().arrMulties[u'b'], 0);
  EXPECT_EQ(m.multipliers().arrMulties[u'c'], 1);
  EXPECT_EQ(m.multipliers().wagMulti, 1);
  EXPECT_EQ(c(Control::leinmulti).text, u"Multi bereits vorhanden:  F"_s);
}

// Band, mode and frequency changed by keys around the notes editor, the
// name/QTH switch (F9) and a resize of the window: the band label, the
// frequency and the band of the stored contact agree, before and after the
// save. The log opens on 40 m, the band of its last contact.
using BandModeWindow = LogWindowTest;

TEST_F(BandModeWindow, BandLabelFrequencyAndStoredBandAgree) {
  RecordingMemoEditor notes;
  const struct {
    const char* name;
    std::function<void(TContestLogStd&)> action;
  } cases[] = {
      {"notes", [&](TContestLogStd& w) { click(ctl(u"btnNotiza1"_s)); (void)w; }},
      {"F9", [&](TContestLogStd& w) { pressKey(&w, Qt::Key_F9); }},
      {"resize",
       [&](TContestLogStd& w) {
         const int width = w.Width();
         w.SetWindowState(wsMaximized);
         processEventsUntil([&] { return w.Width() != width; });
         w.SetWindowState(wsNormal);
         processEventsUntil([&] { return w.Width() == width; });
       }},
  };
  const QString m80 = oBaender->Code2BandName(u'b', false);
  const QString m40 = oBaender->Code2BandName(u'c', false);
  for (const auto& f : cases) {
    SCOPED_TRACE(f.name);
    TContestRec r = simpleRules(u'b', u"CW"_s);
    r.BandArray[2] = u'c';
    r.ModeArray[2] = u"SSB"_s;
    logNumber = addHeader(u'x', [](TContestKopf& k) {
      setShortText(k.Name, u"Band-Contest"_s);
      k.kqslw = 'N';
      k.DatumAuto.set(true);
      k.ZeitAuto.set(true);
      k.stdlastcontestband_ukwmodesperren = 2;
    });
    addExtras(logNumber);
    openLog(logNumber);
    module.rec = r;
    {
      TdbContest t(module.kopf.GetQSOTyp(), logNumber);
      addQSO(t, [](TdbContest& q) {
        q.setclCALL(u"OK1AB"_s);
        q.setclBandcode(u'c');
        q.setclMode(u"CW"_s);
        q.setclRSTs(u"599"_s);
        q.setclRSTr(u"579"_s);
        q.setclfreq(7.012);
        q.setclDatum(oDates->DMYtoDate(15, 1, 2024));
        q.setclZeit(10 * 3600);
      });
    }
    openWindow();
    TContestLogStd& w = *window_;
    showForm(caller.get());
    showModal([&] {
      const auto band = [&] { return ctl(u"lband"_s)->Caption(); };
      const auto freq = [&] { return ctl<TEdit>(u"eFreq"_s)->Text(); };
      ASSERT_EQ(band(), m40);
      // Date and time come from the clock's first tick.
      auto* clock = find<TTimer>(&w, u"timerzeit"_s);
      bool ticked = false;
      clock->OnTimer = [tick = clock->OnTimer, &ticked](TObject* s) {
        tick(s);
        ticked = true;
      };
      processEventsUntil([&] { return ticked; });
      focus(ctl<TWinControl>(u"eCall"_s));
      // 80 m by F8, then SSB by F7: the frequency follows both.
      pressKey(&w, Qt::Key_F8);
      pressKey(&w, Qt::Key_F8);
      pressKey(&w, Qt::Key_Return);
      pressKey(&w, Qt::Key_F7);
      pressKey(&w, Qt::Key_F7);
      pressKey(&w, Qt::Key_Return);
      ASSERT_EQ(band(), m80);
      ASSERT_EQ(ctl(u"lMode"_s)->Caption(), u"SSB"_s);
      const QString frequency = freq();
      EXPECT_EQ(oBaender->Freq2Code(oStrings->Str2Double(frequency)), u'b') << frequency.toStdString();

      f.action(w);
      QApplication::processEvents();
      EXPECT_EQ(band(), m80);
      EXPECT_EQ(ctl(u"lMode"_s)->Caption(), u"SSB"_s);
      EXPECT_EQ(freq(), frequency);
      EXPECT_EQ(w.model().bandMode().aktBand, u'b');

      focus(ctl<TWinControl>(u"eCall"_s));
      typeText(ctl(u"eCall"_s), u"DL1ABC"_s);
      pressKey(&w, Qt::Key_Return);
      for (int i = 0; i < 6 && ctl<TEdit>(u"eCall"_s)->Text().size(); ++i) pressKey(&w, Qt::Key_Return);
      EXPECT_EQ(ctl<TEdit>(u"eCall"_s)->Text(), QString()) << ctl(u"lqsopartner"_s)->Caption().toStdString();
      TdbContest t(module.kopf.GetQSOTyp(), logNumber);
      ASSERT_TRUE(t.Letzte(keyNummer, eDBLimit1));
      EXPECT_EQ(t.clCALL(), u"DL1ABC"_s);
      EXPECT_EQ(t.clBandcode(), u'b');
      EXPECT_EQ(t.clMode(), u"SSB"_s);
      EXPECT_EQ(oBaender->Freq2Code(t.clfreq()), u'b');
      // The next contact stays on 80 m.
      EXPECT_EQ(band(), m80);
      EXPECT_EQ(w.model().bandMode().aktBand, u'b');
      click(ctl(u"MenueBeenden"_s));
    });
    window_->Free();
    window_ = nullptr;
  }
}

}  // namespace
}  // namespace qy::test
