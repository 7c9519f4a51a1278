// The log window's layout: the relayout of its columns at different
// sizes, the size buttons and what they scale, the splitters' limits, the
// side panels' widths and the narrow log button bar. Pictures of the
// window at 100 % and 144 % go to <build>/screens/.

#include <QApplication>
#include <QMap>
#include <QRegularExpression>

#include "controls/buttons/vqbitbtn.h"
#include "controls/grids/vqsplitter.h"
#include "controls/panels/vqtranspanel.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/scroll_box.h"
#include "settings/setups.h"
#include "tests/fixtures/logwindow/log_window_fixture.h"

namespace qy::test {
namespace {

class LogLayoutTest : public LogWindowTest {
 protected:
  TContestLogStd& sizedWindow(int wide, int height) {
    TContestLogStd& w = openLogWindow(u'P');
    w.SetBounds(0, 0, wide, height);
    w.pFormContlogStdResize(nullptr);
    findLowerPanes();
    return w;
  }
  // The panes below the entry area and the splitters between them, which
  // several tests measure.
  void findLowerPanes() {
    panelLog = ctl<TvqPanel>(u"panelLog"_s);
    paneluntenlinks = ctl<TvqPanel>(u"paneluntenlinks"_s);
    panellogbuch = ctl<TvqPanel>(u"panellogbuch"_s);
    panelCluster = ctl<TvqPanel>(u"panelCluster"_s);
    paneluntenrechtsKarte = ctl<TvqPanel>(u"paneluntenrechtsKarte"_s);
    paneluntenrechtsStat = ctl<TvqPanel>(u"paneluntenrechtsStat"_s);
    SplitterDXAlarm = ctl<TvqSplitter>(u"SplitterDXAlarm"_s);
    SplitterKarte = ctl<TvqSplitter>(u"SplitterKarte"_s);
    SplitterStatistik = ctl<TvqSplitter>(u"SplitterStatistik"_s);
    splitterrechts = ctl<TvqSplitter>(u"splitterrechts"_s);
  }
  TvqPanel* panelLog = nullptr;
  TvqPanel* paneluntenlinks = nullptr;
  TvqPanel* panellogbuch = nullptr;
  TvqPanel* panelCluster = nullptr;
  TvqPanel* paneluntenrechtsKarte = nullptr;
  TvqPanel* paneluntenrechtsStat = nullptr;
  TvqSplitter* SplitterDXAlarm = nullptr;
  TvqSplitter* SplitterKarte = nullptr;
  TvqSplitter* SplitterStatistik = nullptr;
  TvqSplitter* splitterrechts = nullptr;
  int H(int v) { return window_->Wert2ScreenHeight(v, false); }
  int W(int v) { return window_->Wert2ScreenWidth(v, false); }
  static void setScaling(int percent, bool fields, bool list, bool other) {
    ToSetupLayout l = *oSetups->getLayout();
    l.ContScalei = percent;
    l.ContScaleFelder = fields;
    l.ContScaleListe = list;
    l.ContScaleAndere = other;
    oSetups->setLayout(l);
  }
};

TEST_F(LogLayoutTest, TheLeftColumnKeepsMoreRoomAboveInATallWindow) {
  TContestLogStd& w = sizedWindow(1000, 700);
  auto* pFormContlogStd = ctl<TvqPaintPanel>(u"pFormContlogStd"_s);
  auto* MenueBeenden = ctl<TLabel>(u"MenueBeenden"_s);
  auto* panelauswertung = ctl<TvqPanel>(u"panelauswertung"_s);
  auto* btnweitere = ctl<TvqBitBtn>(u"btnweitere"_s);
  auto* btnLDKDiplom = ctl<TvqBitBtn>(u"btnLDKDiplom"_s);
  auto* lCopyright = ctl<TLabel>(u"lCopyright"_s);
  auto* btnadifimport = ctl<TvqBitBtn>(u"btnadifimport"_s);
  ASSERT_LE(pFormContlogStd->Height(), H(800));
  EXPECT_EQ(MenueBeenden->Top(), H(5));
  EXPECT_EQ(panelauswertung->Top() - (MenueBeenden->Top() + MenueBeenden->Height()), H(5));
  w.SetBounds(0, 0, 1000, 900);
  w.pFormContlogStdResize(nullptr);
  ASSERT_GT(pFormContlogStd->Height(), H(800));
  EXPECT_EQ(MenueBeenden->Top(), H(24));
  EXPECT_EQ(panelauswertung->Top() - (MenueBeenden->Top() + MenueBeenden->Height()), H(20));

  // From the bottom: further programs, the maker's label, ADIF import,
  // LDK award.
  btnweitere->SetVisible(true);
  btnLDKDiplom->SetVisible(true);
  w.pFormContlogStdResize(nullptr);
  EXPECT_TRUE(lCopyright->Visible());
  EXPECT_LT(btnLDKDiplom->Top(), btnadifimport->Top());
  EXPECT_LT(btnadifimport->Top(), lCopyright->Top());
  EXPECT_LT(lCopyright->Top(), btnweitere->Top());
  EXPECT_LE(btnweitere->Top() + btnweitere->Height(), pFormContlogStd->ClientHeight());
  EXPECT_FALSE(w.inpform_resize);
  EXPECT_FALSE(w.model().windowState().allwindowlocked);
}

TEST_F(LogLayoutTest, TheRightColumnTakesAFifthUpToItsLimitOrItsStoredWidth) {
  TContestLogStd& w = sizedWindow(1000, 700);
  auto* pFormContlogStd = ctl<TvqPaintPanel>(u"pFormContlogStd"_s);
  auto* panelrechts = ctl<TvqPanel>(u"panelrechts"_s);
  ASSERT_EQ(pFormContlogStd->Width(), 1000);
  EXPECT_EQ(panelrechts->Width(), 200);
  w.SetBounds(0, 0, 2000, 700);
  w.pFormContlogStdResize(nullptr);
  EXPECT_EQ(panelrechts->Width(), W(300));
  oSetups->getContest()->RechtsWidthStd = 250;
  w.pFormContlogStdResize(nullptr);
  EXPECT_EQ(panelrechts->Width(), 250);
}

// The size buttons step the percentage; the frames show the direction; the
// entry fields grow from 106 % and never shrink below their design; the
// list and the other parts follow their switches.
TEST_F(LogLayoutTest, TheSizeButtonsScaleWhatTheirSwitchesSay) {
  setScaling(100, true, false, true);
  TContestLogStd& w = sizedWindow(1240, 820);
  showForm(caller.get());
  showModal([&] {
    auto* large = ctl<TvqBitBtn>(u"btnSchriftgrossa"_s);
    auto* small = ctl<TvqBitBtn>(u"btnSchriftkleina"_s);
    const auto frame = [&] { return std::pair{large->vqnichtTransparentRahmenColor(), small->vqnichtTransparentRahmenColor()}; };
    TControl* eCall = ctl(u"eCall"_s);
    const int designHeight = eCall->Height();
    const int designWidth = eCall->Width();
    const int designFont = eCall->Font()->Size();
    EXPECT_EQ(frame(), std::pair(clBlack, clBlack));
    saveScreen(&w, u"log_window_scale_100"_s);
    EXPECT_EQ(textsCutOrCovered(&w), QStringList());

    QList<int> stages;
    for (int i = 0; i < 4; ++i) {
      click(large);
      stages << oSetups->getLayout()->ContScalei;
      EXPECT_EQ(frame(), std::pair(clLime, clBlack));
    }
    EXPECT_EQ(stages, (QList<int>{120, 144, 173, 208}));
    EXPECT_GT(eCall->Height(), designHeight);
    EXPECT_DOUBLE_EQ(w.LEScaleAlle, 2.08);

    setScaling(144, true, false, true);
    w.ScaleCont();
    // 144 % gives the font size 14 and a factor of 1.32 over the design.
    EXPECT_EQ(eCall->Height(), int(designHeight * 1.32));
    EXPECT_EQ(eCall->Width(), int(designWidth * 1.32));
    // What the fields show grows with them, and the enter hint with the
    // QSL line above it.
    EXPECT_GT(eCall->Font()->Size(), designFont);
    EXPECT_EQ(ctl(u"lenter"_s)->Font()->Size(), ctl(u"lQSLs"_s)->Font()->Size());
    saveScreen(&w, u"log_window_scale_144"_s);
    EXPECT_EQ(textsCutOrCovered(&w), QStringList());

    setScaling(100, true, false, false);
    stages.clear();
    for (int i = 0; i < 4; ++i) {
      click(small);
      stages << oSetups->getLayout()->ContScalei;
      EXPECT_EQ(frame(), std::pair(clBlack, clLime));
      EXPECT_EQ(eCall->Height(), designHeight);
      EXPECT_EQ(eCall->Width(), designWidth);
    }
    EXPECT_EQ(stages, (QList<int>{83, 69, 58, 48}));
    EXPECT_DOUBLE_EQ(w.LEScaleAlle, 1.0);

    // 105 % rounds to the font size 10, 106 % to 11.
    setScaling(105, true, false, false);
    w.ScaleCont();
    EXPECT_EQ(eCall->Height(), designHeight);
    setScaling(106, true, false, false);
    w.ScaleCont();
    EXPECT_EQ(eCall->Height(), int(designHeight * 1.08));
    click(ctl(u"MenueBeenden"_s));
  });
}

// The name/QTH switch (F9) rebuilds the entry area at 100 % and scales it
// again from its new design: the fields it shows keep clear of the others
// at their quick-scaled size, and switching back gives the first layout.
// At 100 % a later size step starts from the rebuilt design as well.
TEST_F(LogLayoutTest, TheNameQthSwitchKeepsTheQuickScaledEntryArea) {
  setScaling(144, true, false, false);
  oSetups->getLayout()->ContScaleSpeichern = true;
  TContestLogStd& w = sizedWindow(1400, 820);
  auto* panelEingabe = ctl<TvqPanel>(u"panelEingabe"_s);
  showForm(caller.get());
  showModal([&] {
    // Heading and distance show or hide with the last call checked, not
    // with the layout: their places are compared, not whether they show.
    static const QStringList followCall{u"lebeam"_s, u"lbeam"_s, u"leqrb"_s, u"lqrb"_s};
    const auto layoutOf = [&] {
      QMap<QString, QRect> g;
      for (TControl* c : panelEingabe->controls())
        if (c->Visible() || followCall.contains(c->Name())) g.insert(c->Name(), c->BoundsRect());
      return g;
    };
    // Overlaps of the fields the switch shows.
    const auto coveredNameQth = [&] {
      static const QRegularExpression fields(u"\\b(l?e(Name|QTH|Freq))\\b"_s);
      return covered().filter(fields);
    };
    auto* eCall = ctl<TWinControl>(u"eCall"_s);
    const int height = eCall->Height();
    const QMap<QString, QRect> withoutQth = layoutOf();
    focus(eCall);
    pressKey(eCall, Qt::Key_F9);
    ASSERT_TRUE(ctl(u"eQTH"_s)->Visible());
    EXPECT_EQ(eCall->Height(), height);
    EXPECT_EQ(coveredNameQth(), QStringList());
    const QMap<QString, QRect> withQth = layoutOf();
    saveScreen(&w, u"log_window_scale_144_name_qth"_s);
    EXPECT_EQ(textsCutOrCovered(&w), QStringList());
    pressKey(eCall, Qt::Key_F9);
    EXPECT_EQ(layoutOf(), withoutQth);
    EXPECT_EQ(oSetups->getLayout()->ContScalei, 144);

    // Back at 100 %, switched, then two steps up to 144 %.
    setScaling(100, true, false, false);
    w.ScaleCont();
    pressKey(eCall, Qt::Key_F9);
    for (int i = 0; i < 2; ++i) click(ctl(u"btnSchriftgrossa"_s));
    ASSERT_EQ(oSetups->getLayout()->ContScalei, 144);
    EXPECT_EQ(coveredNameQth(), QStringList());
    EXPECT_EQ(layoutOf(), withQth);
    click(ctl(u"MenueBeenden"_s));
  });
}

// The top bar: every button it shows is whole, within the bar, over no
// other and at least as wide as its caption, also where the bar is too
// narrow for the buttons' own widths. Where the room allows, it shows all,
// the buttons giving up the room beside their captions first; narrower
// still, buttons at the row's end fold away while the size buttons, the
// quick scaling button and the keyer button stay; in the narrowest window
// with the right column the keyer button folds too, and the own call
// stays, at the width of its lettering. A squeezed bar leaves no empty
// gap before the buttons at its right.
TEST_F(LogLayoutTest, TheTopBarShowsItsButtonsWhole) {
  struct Case {
    int wide;
    bool rightColumn;
    bool all;
  };
  TContestLogStd& w = sizedWindow(1240, 820);
  auto* panelrechts = ctl<TvqPanel>(u"panelrechts"_s);
  auto* panelButtonsa = ctl<TvqPanel>(u"panelButtonsa"_s);
  showForm(&w);
  TCanvas* canvas = w.Canvas();
  auto* font = ctl<TWinControl>(u"panelSchriftgroessea"_s);
  for (const Case& f :
       {Case{1400, true, true}, Case{1240, false, true}, Case{1000, false, true}, Case{1240, true, true},
        Case{900, false, false}, Case{640, false, false}, Case{640, true, false}, Case{1240, false, true}}) {
    panelrechts->SetVisible(f.rightColumn);
    w.SetBounds(0, 0, f.wide, f.wide == 640 ? 480 : 820);
    w.pFormContlogStdResize(nullptr);
    const QString testCase = QString::number(f.wide) + (f.rightColumn ? u" with right column"_s : QString());
    const QRect bar(0, 0, panelButtonsa->ClientWidth(), panelButtonsa->ClientHeight());
    // From the right end: the keyer button, then the size buttons.
    EXPECT_LT(font->Left(), ctl(u"btnkeyinga"_s)->Left()) << testCase.toStdString();
    // The parts shown; a folded one is hidden or has no width.
    QList<TControl*> parts;
    int folded = 0;
    for (TControl* c : panelButtonsa->controls()) {
      if (c == font || c->Align() == alNone) continue;
      if (c->Visible() && c->Width() > 0)
        parts << c;
      else if (c->Visible() || c->Name().startsWith(u"panelGlobCall"_s))
        ++folded;
    }
    EXPECT_EQ(folded > 0, !f.all) << testCase.toStdString();
    EXPECT_TRUE(ctl(u"panelGlobCalla"_s)->Visible()) << testCase.toStdString();
    // The row ends where the buttons at the right begin.
    int rowEnd = 0, rightStart = bar.width();
    for (TControl* c : panelButtonsa->controls()) {
      if (!c->Visible() || c->Width() == 0) continue;
      if (c->Align() == alLeft) rowEnd = std::max(rowEnd, c->Left() + c->Width());
      if (c->Align() == alRight) rightStart = std::min(rightStart, c->Left());
    }
    if (!f.all || f.wide <= 1000) {
      EXPECT_EQ(rowEnd, rightStart) << testCase.toStdString();
    }
    for (TControl* c : font->controls()) parts << c;
    EXPECT_EQ(parts.contains(ctl(u"btnkeyinga"_s)), f.wide > 640 || !f.rightColumn) << testCase.toStdString();
    const auto box = [&](TControl* c) {
      return c->Parent() == font ? c->BoundsRect().translated(font->Left(), font->Top()) : c->BoundsRect();
    };
    for (TControl* c : parts) {
      const QRect r = box(c);
      EXPECT_TRUE(bar.contains(r)) << c->Name().toStdString() << " at " << testCase.toStdString();
      if (auto* b = dynamic_cast<TvqBitBtn*>(c)) {
        canvas->Font()->Assign(*b->Font());
        EXPECT_GE(b->Width(), canvas->TextWidth(b->Caption())) << b->Name().toStdString() << " at " << testCase.toStdString();
      }
      for (TControl* d : parts)
        EXPECT_TRUE(d == c || !r.intersects(box(d)))
            << c->Name().toStdString() << " / " << d->Name().toStdString() << " at " << testCase.toStdString();
    }
    // No text is cut by a part too narrow for it or covers another; the
    // entry panel scrolls sideways where the window is too narrow for it.
    EXPECT_EQ(textsCutOrCovered(&w), QStringList()) << testCase.toStdString();
    if (f.wide == 640 && f.rightColumn) saveScreen(&w, u"log_window_narrow"_s);
  }
  closeWindow(&w);
}

// In a window too narrow for the entry panel, the panel scrolls sideways
// to the field the operator moves to, and back.
TEST_F(LogLayoutTest, ANarrowEntryPanelScrollsToTheFieldEntered) {
  TContestLogStd& w = sizedWindow(640, 480);
  auto* panelEingabe = ctl<TvqPanel>(u"panelEingabe"_s);
  auto* sbEingabe = ctl<TScrollBox>(u"sbEingabe"_s);
  showForm(&w);
  ASSERT_GT(panelEingabe->Width(), sbEingabe->ClientWidth());
  const auto inView = [&](const QString& field) {
    const int leftX = ctl(field)->Left() - sbEingabe->HorzScrollBar()->Position();
    return leftX >= 0 && leftX + ctl(field)->Width() <= sbEingabe->ClientWidth();
  };
  for (const QString& field : {u"eZeitD"_s, u"eCall"_s}) {
    focus(ctl<TWinControl>(field));
    EXPECT_TRUE(inView(field)) << field.toStdString() << " at " << ctl(field)->Left() << " seen from "
                               << sbEingabe->HorzScrollBar()->Position() << " in " << sbEingabe->ClientWidth();
  }
  // Wide enough, nothing scrolls.
  w.SetBounds(0, 0, 1400, 820);
  w.pFormContlogStdResize(nullptr);
  EXPECT_EQ(panelEingabe->Width(), sbEingabe->ClientWidth());
  EXPECT_EQ(sbEingabe->Height(), panelEingabe->Height());
  closeWindow(&w);
}

// The entry panel never lies under the entry area's sideways bar: the bar
// shows only where the area is too narrow for the panel, and the area is
// then as much higher, at once after every change of the window's width.
TEST_F(LogLayoutTest, TheEntryPanelNeverLiesUnderItsSidewaysBar) {
  TContestLogStd& w = sizedWindow(1400, 820);
  auto* panelEingabe = ctl<TvqPanel>(u"panelEingabe"_s);
  auto* sbEingabe = ctl<TScrollBox>(u"sbEingabe"_s);
  showForm(&w);
  for (const int wide : {800, 1400, 640, 1700, 1400}) {
    w.SetBounds(0, 0, wide, 820);
    for (const char* stage : {"at once", "later"}) {
      const bool scrolls = panelEingabe->Width() > sbEingabe->ClientWidth();
      if (!scrolls) {
        EXPECT_FALSE(sbEingabe->HorzScrollBar()->IsScrollBarVisible()) << wide << " " << stage;
      }
      EXPECT_EQ(sbEingabe->Height(),
                panelEingabe->Height() + (scrolls ? sbEingabe->HorzScrollBar()->Thickness() : 0))
          << wide << " " << stage;
      QApplication::processEvents();  // later: once the window has handled what the change posted
    }
  }
  closeWindow(&w);
}

TEST_F(LogLayoutTest, SplittersKeepBothSidesAtLeastTheirLimit) {
  TContestLogStd& w = sizedWindow(1400, 820);
  panelCluster->SetVisible(true);
  const QMargins margin = SplitterDXAlarm->Margins();
  const int quarter = panelLog->Width() / 4 - SplitterDXAlarm->Width() - margin.left() - margin.right();
  w.ResetPanelwidths(false);
  // The cluster pane, which has no spot list, takes the quarter's share at
  // the right with the splitter at its left; the log fills the rest.
  EXPECT_EQ(panelCluster->Width(), quarter);
  EXPECT_EQ(SplitterDXAlarm->Left() + SplitterDXAlarm->Width(), panelCluster->Left());
  EXPECT_EQ(panellogbuch->Left() + panellogbuch->Width(), SplitterDXAlarm->Left());
  EXPECT_EQ(panelCluster->Left() + panelCluster->Width(), paneluntenlinks->ClientWidth());
  const int room = paneluntenlinks->ClientWidth() - SplitterDXAlarm->Width() - margin.left() - margin.right();
  struct Case {
    int newSize;
    bool ok;
  };
  for (const Case& f :
       {Case{W(200), true}, Case{W(200) - 1, false}, Case{room - W(200), true}, Case{room - W(200) + 1, false}}) {
    int n = f.newSize;
    bool accept = true;
    SplitterDXAlarm->OnCanResize(nullptr, n, accept);
    EXPECT_EQ(accept, f.ok) << f.newSize << " of " << paneluntenlinks->ClientWidth() << " splitter "
                            << SplitterDXAlarm->Width() << " limit " << W(200);
  }
  // Dragged through the window layer, a refused size leaves both sides
  // where they were: the cluster would come out narrower than the limit.
  showForm(&w);
  const int log = panellogbuch->Width(), cluster = panelCluster->Width();
  drag(SplitterDXAlarm, QPoint(5, 50), QPoint(5 + cluster - 50, 50));
  EXPECT_EQ(panellogbuch->Width(), log);
  EXPECT_EQ(panelCluster->Width(), cluster);
  drag(SplitterDXAlarm, QPoint(5, 50), QPoint(-15, 50));
  EXPECT_GT(panelCluster->Width(), cluster);
  EXPECT_EQ(panellogbuch->Width() + panelCluster->Width(), log + cluster);
  // A wider window widens the log; the cluster keeps its width.
  const int log2 = panellogbuch->Width(), cluster2 = panelCluster->Width();
  w.SetBounds(w.Left(), w.Top(), w.Width() + 200, w.Height());
  processEventsUntil([&] { return panellogbuch->Width() != log2; });
  EXPECT_EQ(panelCluster->Width(), cluster2);
  EXPECT_EQ(panellogbuch->Width(), log2 + 200);
  // The in-house splitters drag as plain ones: no grips, no hover watch.
  for (TvqSplitter* s : {SplitterDXAlarm, SplitterKarte, SplitterStatistik, splitterrechts}) {
    EXPECT_FALSE(s->p1 || s->p2 || s->Timer) << s->Name().toStdString();
    EXPECT_FALSE(s->HatMuster());
  }

  bool accept = true;
  int n = W(200) - 1;
  SplitterKarte->OnCanResize(nullptr, n, accept);
  EXPECT_FALSE(accept);
  n = W(250);
  SplitterKarte->OnCanResize(nullptr, n, accept);
  EXPECT_TRUE(accept);
  n = paneluntenlinks->Width() + paneluntenrechtsKarte->Width() - W(200) + 1;
  SplitterStatistik->OnCanResize(nullptr, n, accept);
  EXPECT_FALSE(accept);
  closeWindow(&w);
}

TEST_F(LogLayoutTest, ResetPanelwidthsTakesStoredWidthsOnlyAtTheStart) {
  ToSetupContest c = *oSetups->getContest();
  c.StatWidth = 300;
  c.KarteWidth = 280;
  c.LogWidth = 250;
  oSetups->setContest(c);
  TContestLogStd& w = sizedWindow(1400, 820);
  paneluntenrechtsStat->SetVisible(true);
  paneluntenrechtsKarte->SetVisible(true);
  panelCluster->SetVisible(true);
  const int defaults = panelLog->Width() / 4 - 10 - 30;
  w.ResetPanelwidths(false);
  EXPECT_EQ(paneluntenrechtsStat->Width(), defaults);
  EXPECT_EQ(paneluntenrechtsKarte->Width(), defaults);
  w.ResetPanelwidths(true);
  EXPECT_EQ(paneluntenrechtsStat->Width(), 300);
  EXPECT_EQ(paneluntenrechtsKarte->Width(), 280);
  // The log beside the cluster returns to its stored width; one that would
  // leave the cluster narrower than its limit leaves it the limit.
  EXPECT_EQ(panellogbuch->Width(), 250);
  c.LogWidth = 5000;
  oSetups->setContest(c);
  w.ResetPanelwidths(true);
  EXPECT_EQ(panelCluster->Width(), W(200));
  // Each splitter stands at the left side of its panel, the map's left of
  // the statistics.
  EXPECT_EQ(SplitterKarte->Left() + SplitterKarte->Width() + 15, paneluntenrechtsKarte->Left());
  EXPECT_EQ(SplitterStatistik->Left() + SplitterStatistik->Width() + 15, paneluntenrechtsStat->Left());
  EXPECT_LT(paneluntenrechtsKarte->Left(), SplitterStatistik->Left());
}

TEST_F(LogLayoutTest, ANarrowLogBarTurnsTheChangeButtonIntoAMenu) {
  TContestLogStd& w = sizedWindow(1240, 820);
  auto* panelbuttonsdxalarm = ctl<TvqPanel>(u"panelbuttonsdxalarm"_s);
  auto* btnLoeschen = ctl<TvqBitBtn>(u"btnLoeschen"_s);
  auto* btnAendern = ctl<TvqBitBtn>(u"btnAendern"_s);
  auto* btnBandliste = ctl<TvqBitBtn>(u"btnBandliste"_s);
  auto* panelbuttonslog = ctl<TvqPanel>(u"panelbuttonslog"_s);
  auto* PanelUnten = ctl<TvqPanel>(u"PanelUnten"_s);
  auto* PopupLogschalter = ctl<TPopupMenu>(u"PopupLogschalter"_s);
  showForm(&w);
  panelbuttonsdxalarm->SetVisible(true);
  // The band log button stays whole beside the buttons before it.
  const auto bandLogWhole = [&] {
    TControl* before = btnLoeschen->Visible() ? static_cast<TControl*>(btnLoeschen) : btnAendern;
    EXPECT_GT(btnBandliste->Left(), before->Left() + before->Width());
    EXPECT_LE(btnBandliste->Left() + btnBandliste->Width(), panelbuttonslog->ClientWidth());
  };
  panelbuttonsdxalarm->SetWidth(PanelUnten->Width() - W(200));
  ASSERT_LT(panelbuttonslog->Width(), W(320));
  EXPECT_EQ(btnAendern->Caption(), u"Aktion"_s);
  EXPECT_EQ(btnAendern->Width(), W(50));
  EXPECT_FALSE(btnLoeschen->Visible());
  bandLogWhole();
  click(btnAendern);
  QStringList items;
  for (int i = 0; i < PopupLogschalter->Items()->Count(); ++i) items << PopupLogschalter->Items()->Items(i)->Caption();
  EXPECT_EQ(items, (QStringList{u"Ändern [ET]"_s, u"Löschen [Entf]"_s}));
  EXPECT_NE(menuShowing(PopupLogschalter->Items()->Items(0)), nullptr);
  pressKey(menuShowing(PopupLogschalter->Items()->Items(0)), Qt::Key_Escape);

  panelbuttonsdxalarm->SetWidth(200);
  EXPECT_EQ(btnAendern->Caption(), u"Ändern [ET]"_s);
  EXPECT_EQ(btnAendern->Width(), W(100));
  EXPECT_TRUE(btnLoeschen->Visible());
  bandLogWhole();
  closeWindow(&w);
}

}  // namespace
}  // namespace qy::test
