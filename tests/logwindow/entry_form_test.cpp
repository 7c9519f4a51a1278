// The entry form per contest type: captions, band and mode choice, the
// exchange fields and their captions, the Enter order, the field-choice
// modes and the band/time windows.

#include "contest/records/multi_typ.h"
#include "tests/fixtures/logwindow/log_model_fixture.h"

namespace qy::test {
namespace {

namespace mt = multiTyp;

using EntryFormTest = LogModelTest;

TEST_F(EntryFormTest, CaptionsOfTheWindowAndTheEntry) {
  ContestLogModel& m = open(u'x', simpleRules());
  EXPECT_EQ(m.windowState().Caption, u"DL1ABC  Contest-Logbuch : Test-Contest"_s);
  EXPECT_EQ(c(Control::lContestCaption).text, m.windowState().Caption);
  EXPECT_EQ(c(Control::lenter).text, u"<Enter> = weiter && speichern"_s);
  EXPECT_EQ(c(Control::lglobcall1a).text, u"DL1ABC"_s);
  EXPECT_FALSE(c(Control::btnLDKDiplom).visible);
  EXPECT_TRUE(c(Control::btnweitere).visible);

  // The award button of type 'A', and the English texts.
  model.reset();
  Sprache = 2;
  open(u'A', simpleRules());
  EXPECT_TRUE(c(Control::btnLDKDiplom).visible);
  EXPECT_EQ(model->windowState().Caption, u"DL1ABC  Contest-Logbook : Test-Contest"_s);
  EXPECT_EQ(c(Control::lenter).text, u"<CR> = next && save"_s);
}

TEST_F(EntryFormTest, BandAndModeButtonsOnlyWithAChoice) {
  open(u'x', simpleRules());
  for (const Control b : {Control::btnBanda2, Control::btnBandb2, Control::btnModea2, Control::btnModeb2,
                          Control::btnBanda1, Control::btnModea1})
    EXPECT_FALSE(c(b).visible) << ::testing::PrintToString(b);
  EXPECT_EQ(model->bandModeChoice().lists().listband, QStringList{u"80 m"_s});

  model.reset();
  TContestRec r = simpleRules();
  r.BandArray[2] = u'c';
  r.ModeArray[2] = u"SSB"_s;
  open(u'x', r);
  EXPECT_TRUE(c(Control::btnBanda2).visible);
  EXPECT_TRUE(c(Control::btnModeb2).visible);
  EXPECT_FALSE(c(Control::btnBanda1).visible);
  EXPECT_EQ(model->bandModeChoice().lists().listband, (QStringList{u"80 m"_s, u"40 m"_s}));
  EXPECT_EQ(model->bandModeChoice().lists().listmode, (QStringList{u"CW"_s, u"SSB"_s}));
  EXPECT_EQ(model->bandMode().aktBand, u'b');
  EXPECT_EQ(model->bandMode().aktMode, u"CW"_s);
}

TEST_F(EntryFormTest, TheDigitalModeIsTypedInTheModeEdit) {
  struct Case {
    QStringList modes;
    QString digimode;
    QString aktMode;
    bool emode;
  };
  const Case cases[] = {
      {{u"DIGITAL"_s}, QString(), u"DIGI"_s, true},
      {{u"DIGITAL"_s}, u"RTTY"_s, u"RTTY"_s, true},
      {{u"CW"_s, u"DIGITAL"_s}, QString(), u"CW"_s, false},
      {{u"MGM"_s}, u"FT8"_s, u"FT8"_s, true},
      {{u"LONGMODE"_s}, QString(), u"LONGMO"_s, false},
  };
  for (const Case& f : cases) {
    TContestRec r = simpleRules();
    for (int i = 0; i < f.modes.size(); ++i) r.ModeArray[i + 1] = f.modes[i];
    r.Digimode = f.digimode;
    open(u'x', r);
    EXPECT_EQ(model->bandMode().aktMode, f.aktMode) << f.modes.join(u',').toStdString();
    EXPECT_EQ(c(Control::emode).visible, f.emode) << f.modes.join(u',').toStdString();
    EXPECT_EQ(c(Control::emode).text, f.aktMode);
    model.reset();
  }
}

TEST_F(EntryFormTest, CaptionsOfTheExchangeParts) {
  struct Case {
    char16_t contestType;
    int secondary, third, fourth;
    QString rst3caption;
    QString r2, r3, r4, sum;
  };
  const Case cases[] = {
      {u'x', mt::dok, mt::locator6, 0, QString(), u"&1 : DOK "_s, u"&2 : LOC "_s, QString(), u"DOK / LOC "_s},
      {u'x', mt::dok, mt::locator6, 0, u"Loc"_s, u"&1 : DOK "_s, u"&2 : Loc "_s, QString(), u"DOK / Loc "_s},
      // Kind 19 without a caption of the type: a blank and no prefix.
      {u'x', mt::serialOverLog, mt::clubNumber, 0, QString(), u"&1 : lfd.Nr. "_s, u" "_s, QString(),
       u"lfd.Nr. /  "_s},
      {char16_t(2), mt::memberOrZone, 0, 0, QString(), u"&1 : CQ-Zone "_s, QString(), QString(), u"CQ-Zone "_s},
      {char16_t(4), mt::clubNumber, 0, 0, QString(), u"&1 : EUR "_s, QString(), QString(), u"EUR "_s},
      {char16_t(102), mt::memberOrZone, 0, 0, QString(), u"&1 : AGCW "_s, QString(), QString(), u"AGCW "_s},
      {u'x', mt::memberOrZone, mt::name, mt::qth, QString(), u"&1 : DIG "_s, u"&2 : Name "_s, u"&3 : QTH "_s,
       u"DIG / Name / QTH "_s},
  };
  for (const Case& f : cases) {
    TContestRec r = simpleRules();
    r.ZweitRSTr = f.secondary;
    r.DrittRSTr = f.third;
    r.ViertRSTr = f.fourth;
    r.RST3caption = f.rst3caption;
    open(f.contestType, r);
    const std::string testCase = std::to_string(f.contestType) + "/" + std::to_string(f.secondary);
    EXPECT_EQ(c(Control::lRSTr2Name).text, f.r2) << testCase;
    EXPECT_EQ(c(Control::lRSTr3Name).text, f.r3) << testCase;
    EXPECT_EQ(c(Control::lRSTr4Name).text, f.r4) << testCase;
    EXPECT_EQ(c(Control::lRSTsName).text, f.sum) << testCase;
    EXPECT_EQ(c(Control::eRSTr3).visible, f.third != 0) << testCase;
    EXPECT_EQ(c(Control::lrstr3).visible, f.third == 0) << testCase;
    model.reset();
  }
}

// Enter walks the fields by Tag: a normal log takes the received exchange
// first, a listener log the sent exchange, the second call, then the
// received exchange.
TEST_F(EntryFormTest, TagsAndTabOrderOfNormalAndListenerLogs) {
  TContestRec r = simpleRules();
  r.ZweitRSTr = r.ZweitRSTs = mt::serialOverLog;
  open(u'x', r);
  EXPECT_EQ(c(Control::eRSTr1).tag, 2);
  EXPECT_EQ(c(Control::eRSTs1).tag, 9);
  EXPECT_EQ(c(Control::emode).tag, 15);
  EXPECT_EQ(c(Control::eCall2).tag, 0);
  EXPECT_FALSE(c(Control::eCall2).visible);
  EXPECT_EQ(model->focus().tabOrder().mid(0, 9),
            (QList<Control>{Control::eCall, Control::eRSTr1, Control::eRSTr2, Control::eRSTr3, Control::eRSTr4,
                            Control::eFreq, Control::eName, Control::eQTH, Control::eRSTs1}));
  model.reset();

  r.SWLMode = true;
  open(u'x', r);
  EXPECT_EQ(c(Control::eRSTs1).tag, 2);
  EXPECT_EQ(c(Control::eCall2).tag, 6);
  EXPECT_TRUE(c(Control::eCall2).visible);
  EXPECT_EQ(c(Control::eRSTr4).tag, 10);
  EXPECT_EQ(model->focus().tabOrder().mid(0, 10),
            (QList<Control>{Control::eCall, Control::eRSTs1, Control::eRSTs2, Control::eRSTs3, Control::eRSTs4,
                            Control::eCall2, Control::eRSTr1, Control::eRSTr2, Control::eRSTr3, Control::eRSTr4}));
  // The reports are filled in (own presets without typed reports), the
  // exchange parts typed.
  EXPECT_FALSE(c(Control::eRSTs1).visible);
  EXPECT_TRUE(c(Control::lRSTs1).visible);
  EXPECT_TRUE(c(Control::lRSTr1).visible);
  EXPECT_TRUE(c(Control::eRSTs2).visible);
  EXPECT_EQ(c(Control::lerstr).text, u"RSTs2"_s);
}

// The field-choice modes: own presets follow the header, live entry fills
// time, date and reports in, late entry has them typed and hides the
// keyer and CAT buttons.
TEST_F(EntryFormTest, FieldChoiceModes) {
  TContestRec r = simpleRules();
  r.ZweitRSTs = mt::serialOverLog;
  ContestLogModel& m = open(u'x', r, [](TContestKopf& k) {
    k.ZeitAuto.set(true);
    k.DatumAuto.set(false);
    k.RSTs_vorgeben.set(true);
    k.RSTr_vorgeben.set(false);
  });
  struct State {
    bool zeitEdit, dateEdit, rstsEdit, rstrEdit, rsts2Edit, buttonList;
  };
  const auto state = [&] {
    return State{c(Control::eZeitD).visible, c(Control::eDatumD).visible,
                 c(Control::eRSTs1).visible, c(Control::eRSTr1).visible,
                 c(Control::eRSTs2).visible, c(Control::btnkeyinga).visible && c(Control::btnCAT).visible};
  };
  const auto check = [&](const State& s, const State& e, const char* entryMode) {
    EXPECT_EQ(s.zeitEdit, e.zeitEdit) << entryMode;
    EXPECT_EQ(s.dateEdit, e.dateEdit) << entryMode;
    EXPECT_EQ(s.rstsEdit, e.rstsEdit) << entryMode;
    EXPECT_EQ(s.rstrEdit, e.rstrEdit) << entryMode;
    EXPECT_EQ(s.rsts2Edit, e.rsts2Edit) << entryMode;
    EXPECT_EQ(s.buttonList, e.buttonList) << entryMode;
    EXPECT_EQ(c(Control::lZeit).visible, !e.zeitEdit) << entryMode;
    EXPECT_EQ(c(Control::lRSTs2_).visible, !e.rsts2Edit) << entryMode;
    EXPECT_EQ(c(Control::lRSTsName).visible, !e.rsts2Edit) << entryMode;
  };
  // The preeingabe of the show hides the CAT button; the mode switch shows
  // it again.
  m.SchalteInLiveModus(0);
  check(state(), {false, true, true, false, false, true}, "presets");
  EXPECT_TRUE(c(Control::menueFeldauswahlManuell).checked);
  m.SchalteInLiveModus(1);
  check(state(), {false, false, false, false, false, true}, "live");
  EXPECT_TRUE(c(Control::menueFeldauswahlLive).checked);
  EXPECT_FALSE(c(Control::menueFeldauswahlManuell).checked);
  m.SchalteInLiveModus(2);
  check(state(), {true, true, true, true, true, false}, "late entry");
  m.SchalteInLiveModus(7);
  EXPECT_TRUE(c(Control::menueFeldauswahlNachtrag).checked);
  m.SchalteInLiveModus(0);
  EXPECT_TRUE(c(Control::btnkeyinga).visible);
  EXPECT_TRUE(c(Control::btnCAT).visible);
}

// The name/QTH button toggles frequency, name and QTH; in the two North
// Sea contests every full build, its own included, shows them.
TEST_F(EntryFormTest, FrequencyNameAndQthFields) {
  ContestLogModel& m = open(u'x', simpleRules());
  EXPECT_FALSE(c(Control::eQTH).visible);
  m.btnNameqthaClick();
  EXPECT_TRUE(c(Control::eQTH).visible);
  EXPECT_TRUE(c(Control::eFreq).visible);
  m.InitContLogPrim(true);
  EXPECT_TRUE(c(Control::eQTH).visible);
  m.btnNameqthaClick();
  EXPECT_FALSE(c(Control::eName).visible);
  model.reset();

  for (char16_t contestType : {u'I', u'l'}) {
    ContestLogModel& n = open(contestType, simpleRules());
    EXPECT_TRUE(c(Control::eQTH).visible);
    n.btnNameqthaClick();
    EXPECT_TRUE(c(Control::eQTH).visible);
    model.reset();
  }
}

TEST_F(EntryFormTest, MultiplierDisplay) {
  TContestRec r = simpleRules();
  open(u'x', r);
  EXPECT_FALSE(c(Control::panelrechtsmulties).visible);
  EXPECT_FALSE(c(Control::peinmulti).visible);
  EXPECT_FALSE(c(Control::Label24).visible);
  EXPECT_FALSE(c(Control::lmulti7_).visible);
  EXPECT_TRUE(c(Control::GridMulties).visible);
  EXPECT_EQ(c(Control::lemulti_).text, u"Multi 80 m"_s);
  model.reset();

  r.MultiSet.include(mt::dok);
  r.MultiPro = 1;
  open(u'P', r);
  EXPECT_TRUE(c(Control::panelrechtsmulties).visible);
  EXPECT_FALSE(c(Control::Label24).visible);
  EXPECT_FALSE(c(Control::lMultiMulti).visible);
  // No multiplier rows where multipliers count once over all bands.
  EXPECT_FALSE(c(Control::lmulti7_).visible);
  EXPECT_EQ(c(Control::lemulti_).text, u"Präfixe "_s);
  EXPECT_EQ(c(Control::lePunkte_).text, u"Punkte 80 m"_s);
  EXPECT_TRUE(c(Control::timeranordnen).enabled);
}

TEST_F(EntryFormTest, TheLogReopensOnItsLastBandAndMode) {
  TContestRec r = simpleRules();
  r.BandArray[2] = u'c';
  r.BandArray[3] = u'e';
  r.ModeArray[2] = u"SSB"_s;
  struct Case {
    std::uint8_t band, mode;
    QChar aktBand;
    QString aktMode;
  };
  // An index of 0, beyond the list or on an empty entry opens on entry 1.
  const Case cases[] = {{3, 2, u'e', u"SSB"_s}, {0, 0, u'b', u"CW"_s}, {4, 3, u'b', u"CW"_s}, {101, 200, u'b', u"CW"_s}};
  for (const Case& f : cases) {
    open(u'x', r, [&](TContestKopf& k) {
      k.stdlastcontestband_ukwmodesperren = f.band;
      k.stdlastcontestmode_ukwdoksperren = f.mode;
    });
    EXPECT_EQ(model->bandMode().aktBand, f.aktBand) << int(f.band);
    EXPECT_EQ(model->bandMode().aktMode, f.aktMode) << int(f.mode);
    model.reset();
  }
}

// With band automatic on, a current band/time window decides the band;
// one that begins and ends on other days is current only between its
// start and its end.
TEST_F(EntryFormTest, BandTimeWindowsChooseTheBand) {
  TContestRec r = simpleRules();
  r.BandArray[2] = u'c';
  r.BandArray[3] = u'e';
  const auto window_ = [](const QString& from, const QString& until, const QString& timeFrom, const QString& timeUntil,
                          QChar band) {
    TBandBisZeit f;
    f.Datumvon = from;
    f.Datumbis = until;
    f.zeitvon = timeFrom;
    f.zeitbis = timeUntil;
    f.band[1] = band;
    return f;
  };
  struct Case {
    TBandBisZeit firstOne;
    QChar aktBand;
  };
  const Case cases[] = {
      // Today 12:00 to 13:00: current.
      {window_(u"07.03.2024"_s, QString(), u"12:00:00"_s, u"13:00:00"_s, u'c'), u'c'},
      // Today, but later.
      {window_(u"07.03.2024"_s, QString(), u"13:00:00"_s, u"14:00:00"_s, u'c'), u'e'},
      // Over two days, today inside.
      {window_(u"06.03.2024"_s, u"08.03.2024"_s, u"18:00:00"_s, u"06:00:00"_s, u'c'), u'c'},
      // Over two days a year earlier: over.
      {window_(u"06.03.2023"_s, u"08.03.2023"_s, u"00:00:00"_s, u"00:00:00"_s, u'c'), u'e'},
      // Not readable.
      {window_(u"7.3."_s, QString(), u"12:00:00"_s, u"13:00:00"_s, u'c'), u'e'},
  };
  for (const Case& f : cases) {
    r.BandBisZeit[1] = f.firstOne;
    // A later window, current all day, is tried only when the first is
    // not.
    r.BandBisZeit[2] = window_(u"07.03.2024"_s, QString(), u"00:00:00"_s, u"23:59:59"_s, u'e');
    open(u'x', r, [](TContestKopf& k) {
      k.stdBandauto_ukwlocmulti.set(true);
      k.stdlastcontestband_ukwmodesperren = 1;
    });
    EXPECT_EQ(model->bandMode().aktBand, f.aktBand)
        << f.firstOne.Datumvon.toStdString() << " " << f.firstOne.zeitvon.toStdString();
    model.reset();
  }
}

}  // namespace
}  // namespace qy::test
