// The contest log window opened as the contest-module facade opens it, a
// contact typed by keys, and the ways the window closes. A picture of each
// window goes to <build>/screens/.

#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "controls/edits/vqdatum.h"
#include "controls/edits/vqedit.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/up_down.h"
#include "tests/fixtures/logwindow/log_window_fixture.h"
#include "tests/fixtures/windows/text_contrast.h"

namespace qy::test {
namespace {

// A DOK and locator contest: the contact typed by keys through the window
// reaches the record; the exit label closes and finishes the log.
TEST_F(LogWindowTest, AContactTypedByKeys) {
  TContestRec r = simpleRules(u'b', u"CW"_s);
  r.BandArray[2] = u'c';
  r.ModeArray[2] = u"SSB"_s;
  r.ZweitRSTr = multiTyp::dok;
  r.DrittRSTr = multiTyp::locator6;
  r.ZweitRSTs = multiTyp::serialOverLog;
  r.MultiSet.include(multiTyp::dok);
  logNumber = addHeader(u'x', [](TContestKopf& k) {
    setShortText(k.Name, u"DOK-Contest"_s);
    k.kqslw = 'N';
    k.RSTr_vorgeben.set(true);
  });
  addExtras(logNumber);
  openLog(logNumber);
  module.rec = r;
  TContestLogStd& w = openWindow();
  showForm(caller.get());

  showModal([&] {
    EXPECT_FALSE(caller->Visible());
    EXPECT_EQ(w.Caption(), u"DL1ABC  Contest-Logbuch : DOK-Contest"_s);
    EXPECT_EQ(ctl(u"lenter"_s)->Caption(), u"<Enter> = weiter && speichern"_s);
    EXPECT_EQ(ctl(u"lQSLs"_s)->Caption(), u"&QSL senden: nein"_s);
    EXPECT_EQ(ctl(u"lRSTr2Name"_s)->Caption(), u"&1 : DOK "_s);
    EXPECT_EQ(ctl(u"lRSTr3Name"_s)->Caption(), u"&2 : LOC "_s);
    EXPECT_TRUE(ctl(u"btnBanda2"_s)->Visible());
    // No serial number is sent before the entry holds it.
    EXPECT_EQ(ctl<TEdit>(u"eRSTs2"_s)->Text(), u""_s);
    // The call field is the control the window focuses; the operator
    // starts there.
    EXPECT_EQ(w.ActiveControl(), ctl(u"eCall"_s));
    focus(ctl<TWinControl>(u"eCall"_s));

    typeText(ctl(u"eCall"_s), u"dl1xyz"_s);
    // The first key holds the number, which the sent part then shows.
    EXPECT_TRUE(processEventsUntil([&] { return ctl<TEdit>(u"eRSTs2"_s)->Text() == u"001"_s; }));
    pressKey(&w, Qt::Key_Tab);
    EXPECT_TRUE(ctl<TWinControl>(u"eRSTr1"_s)->Focused());
    typeText(ctl(u"eRSTr1"_s), u"57"_s);
    pressKey(&w, Qt::Key_Tab);
    typeText(ctl(u"eRSTr2"_s), u"b36"_s);
    pressKey(&w, Qt::Key_Tab);
    typeText(ctl(u"eRSTr3"_s), u"jn58td"_s);
    EXPECT_EQ(ctl(u"lRSTr3Name"_s)->Font()->Color(), clRed);
    // A short date is completed as its field is left; the time steps a
    // minute on by its field's upper arrow.
    auto* dateValue = ctl<TvqDatum>(u"eDatumD"_s);
    auto* clockTime = ctl<TvqDatum>(u"eZeitD"_s);
    focus(dateValue);
    typeText(dateValue, u"5.3.24"_s);
    focus(clockTime);
    EXPECT_EQ(dateValue->Text(), u"05.03.2024"_s);
    typeText(clockTime, u"12:34"_s);
    click(clockTime->UpDown, QPoint(7, 3));
    EXPECT_EQ(clockTime->Text(), u"12:35"_s);
    w.QSOausEditor();
    EXPECT_EQ(contactRec().clDatum(), oDates->DMYtoDate(5, 3, 2024));
    EXPECT_EQ(contactRec().clZeit(), 12 * 3600 + 35 * 60);
    EXPECT_EQ(contactRec().clCALL(), u"DL1XYZ"_s);
    EXPECT_EQ(contactRec().clRSTr(), u"579B36/JN58TD"_s);
    EXPECT_EQ(contactRec().clDOK(), u"B36"_s);
    EXPECT_EQ(contactRec().clLOC(), u"JN58TD"_s);
    EXPECT_EQ(contactRec().clRSTs(), u"599001"_s);
    EXPECT_GT(contactRec().clkm(), 400);
    EXPECT_TRUE(ctl(u"lqrb"_s)->Caption().endsWith(u" km"_s));

    // "#" twice in the call: "/p" once.
    focus(ctl<TWinControl>(u"eCall"_s));
    typeText(ctl(u"eCall"_s), u"##"_s);
    EXPECT_EQ(ctl<TEdit>(u"eCall"_s)->Text(), u"DL1XYZ/P"_s);
    EXPECT_EQ(covered(), QStringList());
    const QImage picture(saveScreen(&w, u"contest_log_dok"_s));
    // The caption strip's labels read on the strip.
    for (const QString& name : {u"lContestCaption"_s, u"lzurueck"_s})
      EXPECT_GE(textContrast(picture, placeIn(&w, ctl(name))), 4.5) << name.toStdString();

    ModelProbe::bandMode(w.model()).aktBand = u'c';
    click(ctl(u"lzurueck"_s));
  });
  EXPECT_EQ(storedHeader(logNumber).stdlastcontestband_ukwmodesperren, 2);
  EXPECT_EQ(storedHeader(logNumber).stdlastcontestmode_ukwdoksperren, 1);
  window_->Free();
  window_ = nullptr;
  EXPECT_TRUE(caller->Visible());
}

// The close box and the destruction of a window that was shown without
// closing it finish the log as well.
TEST_F(LogWindowTest, EveryWayOfClosingFinishesTheLog) {
  TContestRec r = simpleRules();
  r.BandArray[2] = u'c';
  open(u'x', r);
  model.reset();
  openWindow();
  showModal([&] {
    ModelProbe::bandMode(window_->model()).aktBand = u'c';
    closeWindow(window_);
  });
  EXPECT_EQ(storedHeader(logNumber).stdlastcontestband_ukwmodesperren, 2);
  EXPECT_FALSE(window_->model().windowState().aktiv);
  window_->Free();

  openWindow();
  showForm(window_);
  EXPECT_TRUE(window_->model().windowState().aktiv);
  ModelProbe::bandMode(window_->model()).aktBand = u'b';
  window_->Free();
  window_ = nullptr;
  EXPECT_EQ(storedHeader(logNumber).stdlastcontestband_ukwmodesperren, 1);
}

// The entry form of some contests by their own rules, and of a serial-number
// contest without exchange parts, each in a picture, with no label or edit
// covering another in the entry panel or the evaluation on the left, whose
// totals stand aligned alike: from one left edge, or centred on one line
// (a contest without multipliers).
TEST_F(LogWindowTest, EntryFormsOfSeveralContests) {
  struct Case {
    char16_t contestType;
    std::uint8_t participation;
    const char* picture;
    const TContestRec* rules = nullptr;
  };
  const TContestRec withoutParts = simpleRules();
  for (const Case& f : {Case{u'A', 1, "contest_log_dtc"}, Case{char16_t(2), 1, "contest_log_cq_ww"},
                        Case{u'I', 1, "contest_log_north_sea"}, Case{char16_t(105), 1, "contest_log_naval"},
                        Case{u'D', 4, "contest_log_listener"}, Case{u'x', 1, "contest_log_serial", &withoutParts}}) {
    TContestLogStd& w = openLogWindow(f.contestType, [&](TContestKopf& k) { k.Teilnahmeart = f.participation; }, f.rules);
    auto* panelauswertung = ctl<TvqPanel>(u"panelauswertung"_s);
    showModal([&] {
      EXPECT_EQ(w.ActiveControl(), ctl(u"eCall"_s)) << int(f.contestType);
      focus(ctl<TWinControl>(u"eCall"_s));
      typeText(ctl(u"eCall"_s), u"dl2abc"_s);
      EXPECT_EQ(covered(), QStringList()) << f.picture;
      EXPECT_EQ(covered(panelauswertung), QStringList()) << f.picture;
      QStringList totalsPlaced;
      for (const QString& name : {u"Label22"_s, u"ltotalqso"_s, u"ltotalmulti"_s, u"ltotalpunkte"_s, u"ltotal"_s}) {
        const auto* l = ctl<TLabel>(name);
        if (!l->Visible() || l->Caption().isEmpty()) continue;
        totalsPlaced << (l->Alignment() == taCenter ? u"centred on %1"_s.arg(l->Left() + l->Width() / 2)
                                                     : u"from %1"_s.arg(l->Left()));
      }
      totalsPlaced.removeDuplicates();
      EXPECT_EQ(totalsPlaced.size(), 1) << f.picture << ": " << totalsPlaced.join(u", ").toStdString();
      saveScreen(&w, QString::fromLatin1(f.picture));
      click(ctl(u"MenueBeenden"_s));
    });
    EXPECT_EQ(ctl(u"btnLDKDiplom"_s)->Visible(), f.contestType == u'A');
    EXPECT_EQ(ctl(u"eQTH"_s)->Visible(), f.contestType == u'I');
    EXPECT_EQ(ctl(u"eRSTs2"_s)->Visible(), f.contestType == u'D');
    window_->Free();
    window_ = nullptr;
  }
}

// The multiplier grid gets its columns from the timer after the build, and
// the last multiplier value comes into view by its first 8 characters.
TEST_F(LogWindowTest, MultiplierGrid) {
  TContestRec r = simpleRules();
  r.MultiSet.include(multiTyp::dok);
  open(u'x', r);
  model.reset();
  TContestLogStd& w = openWindow();
  auto* GridMulties = ctl<TStringGrid>(u"GridMulties"_s);
  EXPECT_TRUE(w.model().c(Control::timeranordnen).enabled);
  GridMulties->SetBounds(0, 0, 200, 300);
  w.OrdneMultiesAn();
  const int columnList = GridMulties->ColCount();
  ASSERT_GE(columnList, 1);
  EXPECT_EQ(GridMulties->RowCount(), 1000 / columnList + 1);
  GridMulties->SetCells(columnList - 1, 40, u"ABCDEFGH"_s);
  ModelProbe::MerkeLetztenMulti(w.model(), u"ABCDEFGHIJ"_s);
  EXPECT_TRUE(w.model().c(Control::TimerMultiInScrollboxsichtbar).enabled);
  w.ZeigeLetztenMulti();
  EXPECT_EQ(GridMulties->Row(), 40);
  ModelProbe::MerkeLetztenMulti(w.model(), u"XYZ"_s);
  w.ZeigeLetztenMulti();
  EXPECT_EQ(GridMulties->Row(), 40);
}

// Seven-digit figures show whole in both evaluations: the 6 m band of a
// big VHF log with 1,489,311 points, its score ten digits long.
TEST_F(LogWindowTest, SevenDigitPointsShowWhole) {
  TContestRec r = simpleRules(u'j');
  r.MultiSet.include(multiTyp::dxcc);
  TContestLogStd& w = openLogWindow(u'x', {}, &r);
  ctl<TvqPanel>(u"panelrechts"_s)->SetVisible(true);
  showModal([&] {
    MultiplierState& z = ModelProbe::multipliers(w.model());
    z.arrQSO[u'j'] = 1204;
    z.arrMulties[u'j'] = 1312;
    z.arrPunkte[u'j'] = 1489311;
    ModelProbe::ZeigePunkte(w.model());
    w.QSOinEditor();
    for (const QString& name : {u"lePunkte1_"_s, u"lePunkte1b"_s})
      EXPECT_EQ(ctl(name)->Caption().trimmed(), u"1489311"_s) << name.toStdString();
    EXPECT_EQ(ctl(u"ltotalb"_s)->Caption(), u"1953976032"_s);
    // The pictures fail on a figure its label or panel cuts.
    saveScreen(&w, u"contest_log_seven_digits"_s);
    saveScreen(ctl<TvqPanel>(u"panelrechts"_s), u"contest_log_right_column_seven_digits"_s);
    click(ctl(u"MenueBeenden"_s));
  });
}

// A DXCC contest with contacts on two bands: the score panel with the
// current band's row in orange, the grid with a new country on light red
// and a repeated one on green; the band list opened by its button and
// closed by Escape, the focus back in the call field.
TEST_F(LogWindowTest, ScorePanelGridAndBandList) {
  TContestRec r = simpleRules();
  r.BandArray[2] = u'c';
  r.BandArray[3] = u'd';
  r.MultiSet.include(multiTyp::dxcc);
  r.MultiSet.include(multiTyp::prefix);
  open(u'x', r);
  TdbContest t(module.kopf.GetQSOTyp(), logNumber);
  int minute = 0;
  for (const auto& [call, band, dxcc] :
       {std::tuple{u"G4AAA"_s, u'b', u"G"_s}, std::tuple{u"F5AAA"_s, u'b', u"F"_s},
        std::tuple{u"I1AAA"_s, u'c', u"I"_s}, std::tuple{u"OK1AA"_s, u'd', u"OK"_s}}) {
    addQSO(t, [&, call = call, band = band, dxcc = dxcc](TdbContest& q) {
      q.setclCALL(call);
      q.setclBandcode(band);
      q.setclMode(u"CW"_s);
      q.setclDXCC(dxcc);
      q.setclPrefix(call.left(3));
      q.setclPkt(3);
      q.setclDatum(oDates->DMYtoDate(15, 1, 2024));
      q.setclZeit(++minute * 60);
    });
  }
  model.reset();
  TContestLogStd& w = openWindow();
  auto* panelrechts = ctl<TvqPanel>(u"panelrechts"_s);
  auto* GridMulties = ctl<TStringGrid>(u"GridMulties"_s);
  panelrechts->SetVisible(true);
  showModal([&] {
    w.OrdneMultiesAn();
    focus(ctl<TWinControl>(u"eCall"_s));
    typeText(ctl(u"eCall"_s), u"ea1abc"_s);
    w.QSOausEditor();
    contactRec().setclDXCC(u"EA"_s);
    contactRec().setclPrefix(u"EA1"_s);
    w.model().CheckMulti();
    w.QSOinEditor();
    // The prefix is tested after the country and speaks last.
    EXPECT_EQ(ctl(u"leinmulti"_s)->Caption(), u"neuer Multi:  EA1"_s);
    // The totals read as in the right column.
    EXPECT_EQ(ctl(u"Label22"_s)->Caption(), u"Total"_s);
    EXPECT_EQ(ctl(u"lCaptionTotal"_s)->Caption(), u"Total"_s);
    EXPECT_EQ(ctl(u"ltotalqso"_s)->Caption(), u"4 QSO"_s);
    // The totals count the stored contacts; the new values show in the
    // grid and the single-multiplier display only.
    EXPECT_EQ(ctl(u"ltotalmulti"_s)->Caption(), u"8 Multi x"_s);
    EXPECT_EQ(ctl<TLabel>(u"lqso1b"_s)->Color(), TColor(0x71B8FF));
    EXPECT_EQ(ctl(u"ltotalb"_s)->Caption(), QString::number(w.model().multipliers().score));
    EXPECT_EQ(GridMulties->Cells(0, 0), u"EA      "_s);
    EXPECT_EQ(GridMulties->TopRow(), 0);
    saveScreen(&w, u"contest_log_score_panel"_s);
    panelrechts->SetVisible(true);
    saveScreen(panelrechts, u"contest_log_right_column"_s);
    // Without underlining: new values white on light red.
    w.model().c(Control::checkboxmulti).checked = false;
    GridMulties->Invalidate();
    saveScreen(panelrechts, u"contest_log_right_column_coloured"_s);

    click(ctl(u"btnBanda1"_s));
    EXPECT_TRUE(ctl(u"listband"_s)->Visible());
    EXPECT_EQ(ctl<TListBox>(u"listband"_s)->ItemIndex(), 0);
    saveScreen(&w, u"contest_log_band_list"_s);
    pressKey(ctl(u"listband"_s), Qt::Key_Escape);
    EXPECT_FALSE(ctl(u"listband"_s)->Visible());
    EXPECT_TRUE(ctl<TWinControl>(u"eCall"_s)->Focused());
    click(ctl(u"MenueBeenden"_s));
  });
}

// A quick scaling kept by the operator opens as 100 % when the entry area
// would not fit the desktop at it.
TEST_F(LogWindowTest, QuickScalingThatDoesNotFitTheDesktop) {
  ToSetupLayout& layout = *oSetups->getLayout();
  layout.ContScaleSpeichern = true;
  for (const auto& [height, wanted] : {std::pair{1080, 150}, std::pair{576, 100}}) {
    Screen->SimulateMonitors({TMonitor(0, QRect(0, 0, 1024, height), QRect(0, 0, 1024, height), 96, true)});
    layout.ContScalei = 150;
    openLogWindow(u'x');
    EXPECT_EQ(oSetups->getLayout()->ContScalei, wanted) << height;
    window_->Free();
    window_ = nullptr;
  }
  Screen->SimulateMonitors({});
}

}  // namespace
}  // namespace qy::test
