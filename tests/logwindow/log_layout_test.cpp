// The log window's layout: the relayout of its columns at different
// sizes, the size buttons and what they scale, the splitters' limits, the
// side panels' widths and the narrow log button bar. Pictures of the
// window at 100 % and 144 % go to <build>/screens/.

#include <QMap>
#include <QRegularExpression>

#include "controls/buttons/vqbitbtn.h"
#include "controls/grids/vqsplitter.h"
#include "controls/panels/vqtranspanel.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/scroll_box.h"
#include "settings/setups.h"
#include "tests/logwindow/log_window_fixture.h"

namespace qy::test {
namespace {

class LogLayoutTest : public LogWindowTest {
 protected:
  TContestLogStd& fenster_(int breite, int hoehe) {
    TContestLogStd& w = oeffne(u'P');
    w.SetBounds(0, 0, breite, hoehe);
    w.pFormContlogStdResize(nullptr);
    return w;
  }
  int H(int v) { return fenster->Wert2ScreenHeight(v, false); }
  int W(int v) { return fenster->Wert2ScreenWidth(v, false); }
  static void setzeSkalierung(int prozent, bool felder, bool liste, bool andere) {
    ToSetupLayout l = *oSetups->getLayout();
    l.ContScalei = prozent;
    l.ContScaleFelder = felder;
    l.ContScaleListe = liste;
    l.ContScaleAndere = andere;
    oSetups->setLayout(l);
  }
};

TEST_F(LogLayoutTest, TheLeftColumnKeepsMoreRoomAboveInATallWindow) {
  TContestLogStd& w = fenster_(1000, 700);
  ASSERT_LE(w.pFormContlogStd->Height(), H(800));
  EXPECT_EQ(w.MenueBeenden->Top(), H(5));
  EXPECT_EQ(w.panelauswertung->Top() - (w.MenueBeenden->Top() + w.MenueBeenden->Height()), H(5));
  w.SetBounds(0, 0, 1000, 900);
  w.pFormContlogStdResize(nullptr);
  ASSERT_GT(w.pFormContlogStd->Height(), H(800));
  EXPECT_EQ(w.MenueBeenden->Top(), H(24));
  EXPECT_EQ(w.panelauswertung->Top() - (w.MenueBeenden->Top() + w.MenueBeenden->Height()), H(20));

  // From the bottom: further programs, the maker's label, ADIF import,
  // LDK award.
  w.btnweitere->SetVisible(true);
  w.btnLDKDiplom->SetVisible(true);
  w.pFormContlogStdResize(nullptr);
  EXPECT_TRUE(w.lCopyright->Visible());
  EXPECT_LT(w.btnLDKDiplom->Top(), w.btnadifimport->Top());
  EXPECT_LT(w.btnadifimport->Top(), w.lCopyright->Top());
  EXPECT_LT(w.lCopyright->Top(), w.btnweitere->Top());
  EXPECT_LE(w.btnweitere->Top() + w.btnweitere->Height(), w.pFormContlogStd->ClientHeight());
  EXPECT_FALSE(w.inpform_resize);
  EXPECT_FALSE(w.model().windowState().allwindowlocked);
}

TEST_F(LogLayoutTest, TheRightColumnTakesAFifthUpToItsLimitOrItsStoredWidth) {
  TContestLogStd& w = fenster_(1000, 700);
  ASSERT_EQ(w.pFormContlogStd->Width(), 1000);
  EXPECT_EQ(w.panelrechts->Width(), 200);
  w.SetBounds(0, 0, 2000, 700);
  w.pFormContlogStdResize(nullptr);
  EXPECT_EQ(w.panelrechts->Width(), W(300));
  oSetups->getContest()->RechtsWidthStd = 250;
  w.pFormContlogStdResize(nullptr);
  EXPECT_EQ(w.panelrechts->Width(), 250);
}

// The size buttons step the percentage; the frames show the direction; the
// entry fields grow from 106 % and never shrink below their design; the
// list and the other parts follow their switches.
TEST_F(LogLayoutTest, TheSizeButtonsScaleWhatTheirSwitchesSay) {
  setzeSkalierung(100, true, false, true);
  TContestLogStd& w = fenster_(1240, 820);
  showForm(aufrufer.get());
  zeigeModal([&] {
    auto* gross = ctl<TvqBitBtn>(u"btnSchriftgrossa"_s);
    auto* klein = ctl<TvqBitBtn>(u"btnSchriftkleina"_s);
    const auto rahmen = [&] { return std::pair{gross->vqnichtTransparentRahmenColor(), klein->vqnichtTransparentRahmenColor()}; };
    TControl* eCall = ctl(u"eCall"_s);
    const int designHoehe = eCall->Height();
    const int designBreite = eCall->Width();
    EXPECT_EQ(rahmen(), std::pair(clBlack, clBlack));
    saveScreen(&w, u"log_window_scale_100"_s);
    EXPECT_EQ(textsCutOrCovered(&w), QStringList());

    QList<int> schritte;
    for (int i = 0; i < 4; ++i) {
      click(gross);
      schritte << oSetups->getLayout()->ContScalei;
      EXPECT_EQ(rahmen(), std::pair(clLime, clBlack));
    }
    EXPECT_EQ(schritte, (QList<int>{120, 144, 173, 208}));
    EXPECT_GT(eCall->Height(), designHoehe);
    EXPECT_DOUBLE_EQ(w.model().windowState().LEScaleAlle, 2.08);

    setzeSkalierung(144, true, false, true);
    w.ScaleCont();
    // 144 % gives the font size 14 and a factor of 1.32 over the design.
    EXPECT_EQ(eCall->Height(), int(designHoehe * 1.32));
    EXPECT_EQ(eCall->Width(), int(designBreite * 1.32));
    saveScreen(&w, u"log_window_scale_144"_s);
    EXPECT_EQ(textsCutOrCovered(&w), QStringList());

    setzeSkalierung(100, true, false, false);
    schritte.clear();
    for (int i = 0; i < 4; ++i) {
      click(klein);
      schritte << oSetups->getLayout()->ContScalei;
      EXPECT_EQ(rahmen(), std::pair(clBlack, clLime));
      EXPECT_EQ(eCall->Height(), designHoehe);
      EXPECT_EQ(eCall->Width(), designBreite);
    }
    EXPECT_EQ(schritte, (QList<int>{83, 69, 58, 48}));
    EXPECT_DOUBLE_EQ(w.model().windowState().LEScaleAlle, 1.0);

    // 105 % rounds to the font size 10, 106 % to 11.
    setzeSkalierung(105, true, false, false);
    w.ScaleCont();
    EXPECT_EQ(eCall->Height(), designHoehe);
    setzeSkalierung(106, true, false, false);
    w.ScaleCont();
    EXPECT_EQ(eCall->Height(), int(designHoehe * 1.08));
    click(ctl(u"MenueBeenden"_s));
  });
}

// The name/QTH switch (F9) rebuilds the entry area at 100 % and scales it
// again from its new design: the fields it shows keep clear of the others
// at their quick-scaled size, and switching back gives the first layout.
// At 100 % a later size step starts from the rebuilt design as well.
TEST_F(LogLayoutTest, TheNameQthSwitchKeepsTheQuickScaledEntryArea) {
  setzeSkalierung(144, true, false, false);
  oSetups->getLayout()->ContScaleSpeichern = true;
  TContestLogStd& w = fenster_(1400, 820);
  showForm(aufrufer.get());
  zeigeModal([&] {
    // Heading and distance show or hide with the last call checked, not
    // with the layout: their places are compared, not whether they show.
    static const QStringList folgenDemCall{u"lebeam"_s, u"lbeam"_s, u"leqrb"_s, u"lqrb"_s};
    const auto geometrie = [&] {
      QMap<QString, QRect> g;
      for (TControl* c : w.panelEingabe->controls())
        if (c->Visible() || folgenDemCall.contains(c->Name())) g.insert(c->Name(), c->BoundsRect());
      return g;
    };
    // Overlaps of the fields the switch shows.
    const auto ueberdeckteNameQth = [&] {
      static const QRegularExpression felder(u"\\b(l?e(Name|QTH|Freq))\\b"_s);
      return ueberdeckte().filter(felder);
    };
    auto* eCall = ctl<TWinControl>(u"eCall"_s);
    const int hoehe = eCall->Height();
    const QMap<QString, QRect> ohneQth = geometrie();
    focus(eCall);
    pressKey(eCall, Qt::Key_F9);
    ASSERT_TRUE(ctl(u"eQTH"_s)->Visible());
    EXPECT_EQ(eCall->Height(), hoehe);
    EXPECT_EQ(ueberdeckteNameQth(), QStringList());
    const QMap<QString, QRect> mitQth = geometrie();
    saveScreen(&w, u"log_window_scale_144_name_qth"_s);
    EXPECT_EQ(textsCutOrCovered(&w), QStringList());
    pressKey(eCall, Qt::Key_F9);
    EXPECT_EQ(geometrie(), ohneQth);
    EXPECT_EQ(oSetups->getLayout()->ContScalei, 144);

    // Back at 100 %, switched, then two steps up to 144 %.
    setzeSkalierung(100, true, false, false);
    w.ScaleCont();
    pressKey(eCall, Qt::Key_F9);
    for (int i = 0; i < 2; ++i) click(ctl(u"btnSchriftgrossa"_s));
    ASSERT_EQ(oSetups->getLayout()->ContScalei, 144);
    EXPECT_EQ(ueberdeckteNameQth(), QStringList());
    EXPECT_EQ(geometrie(), mitQth);
    click(ctl(u"MenueBeenden"_s));
  });
}

// The top bar: every button it shows is whole, within the bar, over no
// other and at least as wide as its caption, also where the bar is too
// narrow for the buttons' own widths. Where the room allows, it shows all;
// narrower still, buttons at the row's end fold away while the size
// buttons, the quick scaling button and the keyer button stay.
TEST_F(LogLayoutTest, TheTopBarShowsItsButtonsWhole) {
  struct Fall {
    int breite;
    bool rechteSpalte;
    bool alle;
  };
  TContestLogStd& w = fenster_(1240, 820);
  showForm(&w);
  TCanvas* canvas = w.Canvas();
  auto* schrift = ctl<TWinControl>(u"panelSchriftgroessea"_s);
  for (const Fall& f : {Fall{1400, true, true}, Fall{1240, false, true}, Fall{1000, false, false},
                        Fall{1240, true, false}, Fall{640, false, false}, Fall{640, true, false},
                        Fall{1240, false, true}}) {
    w.panelrechts->SetVisible(f.rechteSpalte);
    w.SetBounds(0, 0, f.breite, f.breite == 640 ? 480 : 820);
    w.pFormContlogStdResize(nullptr);
    const QString fall = QString::number(f.breite) + (f.rechteSpalte ? u" with right column"_s : QString());
    const QRect leiste(0, 0, w.panelButtonsa->ClientWidth(), w.panelButtonsa->ClientHeight());
    // From the right end: the keyer button, then the size buttons.
    EXPECT_LT(schrift->Left(), ctl(u"btnkeyinga"_s)->Left()) << fall.toStdString();
    // The parts shown; a folded one is hidden or has no width.
    QList<TControl*> teile;
    int gefaltet = 0;
    for (TControl* c : w.panelButtonsa->controls()) {
      if (c == schrift || c->Align() == alNone) continue;
      if (c->Visible() && c->Width() > 0)
        teile << c;
      else if (c->Visible() || c->Name().startsWith(u"panelGlobCall"_s))
        ++gefaltet;
    }
    EXPECT_EQ(gefaltet > 0, !f.alle) << fall.toStdString();
    for (TControl* c : schrift->controls()) teile << c;
    EXPECT_TRUE(teile.contains(ctl(u"btnkeyinga"_s))) << fall.toStdString();
    const auto rechteck = [&](TControl* c) {
      return c->Parent() == schrift ? c->BoundsRect().translated(schrift->Left(), schrift->Top()) : c->BoundsRect();
    };
    for (TControl* c : teile) {
      const QRect r = rechteck(c);
      EXPECT_TRUE(leiste.contains(r)) << c->Name().toStdString() << " at " << fall.toStdString();
      if (auto* b = dynamic_cast<TvqBitBtn*>(c)) {
        canvas->Font()->Assign(*b->Font());
        EXPECT_GE(b->Width(), canvas->TextWidth(b->Caption())) << b->Name().toStdString() << " at " << fall.toStdString();
      }
      for (TControl* d : teile)
        EXPECT_TRUE(d == c || !r.intersects(rechteck(d)))
            << c->Name().toStdString() << " / " << d->Name().toStdString() << " at " << fall.toStdString();
    }
    // No text is cut by a part too narrow for it or covers another; the
    // entry panel scrolls sideways where the window is too narrow for it.
    EXPECT_EQ(textsCutOrCovered(&w), QStringList()) << fall.toStdString();
    if (f.breite == 640 && f.rechteSpalte) saveScreen(&w, u"log_window_narrow"_s);
  }
  closeWindow(&w);
}

// In a window too narrow for the entry panel, the panel scrolls sideways
// to the field the operator moves to, and back.
TEST_F(LogLayoutTest, ANarrowEntryPanelScrollsToTheFieldEntered) {
  TContestLogStd& w = fenster_(640, 480);
  showForm(&w);
  ASSERT_GT(w.panelEingabe->Width(), w.sbEingabe->ClientWidth());
  const auto imBlick = [&](const QString& feld) {
    const int links = ctl(feld)->Left() - w.sbEingabe->HorzScrollBar()->Position();
    return links >= 0 && links + ctl(feld)->Width() <= w.sbEingabe->ClientWidth();
  };
  for (const QString& feld : {u"eZeitD"_s, u"eCall"_s}) {
    focus(ctl<TWinControl>(feld));
    EXPECT_TRUE(imBlick(feld)) << feld.toStdString() << " at " << ctl(feld)->Left() << " seen from "
                               << w.sbEingabe->HorzScrollBar()->Position() << " in " << w.sbEingabe->ClientWidth();
  }
  // Wide enough, nothing scrolls.
  w.SetBounds(0, 0, 1400, 820);
  w.pFormContlogStdResize(nullptr);
  EXPECT_EQ(w.panelEingabe->Width(), w.sbEingabe->ClientWidth());
  EXPECT_EQ(w.sbEingabe->Height(), w.panelEingabe->Height());
  closeWindow(&w);
}

TEST_F(LogLayoutTest, SplittersKeepBothSidesAtLeastTheirLimit) {
  TContestLogStd& w = fenster_(1400, 820);
  w.panelCluster->SetVisible(true);
  const QMargins rand = w.SplitterDXAlarm->Margins();
  const int viertel = w.panelLog->Width() / 4 - w.SplitterDXAlarm->Width() - rand.left() - rand.right();
  w.ResetPanelwidths(false);
  // The cluster pane, which has no spot list, takes the quarter's share at
  // the right with the splitter at its left; the log fills the rest.
  EXPECT_EQ(w.panelCluster->Width(), viertel);
  EXPECT_EQ(w.SplitterDXAlarm->Left() + w.SplitterDXAlarm->Width(), w.panelCluster->Left());
  EXPECT_EQ(w.panellogbuch->Left() + w.panellogbuch->Width(), w.SplitterDXAlarm->Left());
  EXPECT_EQ(w.panelCluster->Left() + w.panelCluster->Width(), w.paneluntenlinks->ClientWidth());
  const int raum = w.paneluntenlinks->ClientWidth() - w.SplitterDXAlarm->Width() - rand.left() - rand.right();
  struct Fall {
    int neu;
    bool ok;
  };
  for (const Fall& f : {Fall{W(200), true}, Fall{W(200) - 1, false}, Fall{raum - W(200), true},
                        Fall{raum - W(200) + 1, false}}) {
    int n = f.neu;
    bool accept = true;
    w.SplitterDXAlarmCanResize(w.SplitterDXAlarm, n, accept);
    EXPECT_EQ(accept, f.ok) << f.neu << " of " << w.paneluntenlinks->ClientWidth() << " splitter "
                            << w.SplitterDXAlarm->Width() << " limit " << W(200);
  }
  // Dragged through the window layer, a refused size leaves both sides
  // where they were: the cluster would come out narrower than the limit.
  showForm(&w);
  const int log = w.panellogbuch->Width(), cluster = w.panelCluster->Width();
  drag(w.SplitterDXAlarm, QPoint(5, 50), QPoint(5 + cluster - 50, 50));
  EXPECT_EQ(w.panellogbuch->Width(), log);
  EXPECT_EQ(w.panelCluster->Width(), cluster);
  drag(w.SplitterDXAlarm, QPoint(5, 50), QPoint(-15, 50));
  EXPECT_GT(w.panelCluster->Width(), cluster);
  EXPECT_EQ(w.panellogbuch->Width() + w.panelCluster->Width(), log + cluster);
  // A wider window widens the log; the cluster keeps its width.
  const int log2 = w.panellogbuch->Width(), cluster2 = w.panelCluster->Width();
  w.SetBounds(w.Left(), w.Top(), w.Width() + 200, w.Height());
  processEventsFor(50);
  EXPECT_EQ(w.panelCluster->Width(), cluster2);
  EXPECT_EQ(w.panellogbuch->Width(), log2 + 200);
  // The in-house splitters drag as plain ones: no grips, no hover watch.
  for (TvqSplitter* s : {w.SplitterDXAlarm, w.SplitterKarte, w.SplitterStatistik, w.splitterrechts}) {
    EXPECT_FALSE(s->p1 || s->p2 || s->Timer) << s->Name().toStdString();
    EXPECT_FALSE(s->HatMuster());
  }

  bool accept = true;
  int n = W(200) - 1;
  w.SplitterKarteCanResize(nullptr, n, accept);
  EXPECT_FALSE(accept);
  n = W(250);
  w.SplitterKarteCanResize(nullptr, n, accept);
  EXPECT_TRUE(accept);
  n = w.paneluntenlinks->Width() + w.paneluntenrechtsKarte->Width() - W(200) + 1;
  w.SplitterStatistikCanResize(nullptr, n, accept);
  EXPECT_FALSE(accept);
  closeWindow(&w);
}

TEST_F(LogLayoutTest, ResetPanelwidthsTakesStoredWidthsOnlyAtTheStart) {
  ToSetupContest c = *oSetups->getContest();
  c.StatWidth = 300;
  c.KarteWidth = 280;
  c.LogWidth = 250;
  oSetups->setContest(c);
  TContestLogStd& w = fenster_(1400, 820);
  w.paneluntenrechtsStat->SetVisible(true);
  w.paneluntenrechtsKarte->SetVisible(true);
  w.panelCluster->SetVisible(true);
  const int standard = w.panelLog->Width() / 4 - 10 - 30;
  w.ResetPanelwidths(false);
  EXPECT_EQ(w.paneluntenrechtsStat->Width(), standard);
  EXPECT_EQ(w.paneluntenrechtsKarte->Width(), standard);
  w.ResetPanelwidths(true);
  EXPECT_EQ(w.paneluntenrechtsStat->Width(), 300);
  EXPECT_EQ(w.paneluntenrechtsKarte->Width(), 280);
  // The log beside the cluster returns to its stored width; one that would
  // leave the cluster narrower than its limit leaves it the limit.
  EXPECT_EQ(w.panellogbuch->Width(), 250);
  c.LogWidth = 5000;
  oSetups->setContest(c);
  w.ResetPanelwidths(true);
  EXPECT_EQ(w.panelCluster->Width(), W(200));
  // Each splitter stands at the left side of its panel, the map's left of
  // the statistics.
  EXPECT_EQ(w.SplitterKarte->Left() + w.SplitterKarte->Width() + 15, w.paneluntenrechtsKarte->Left());
  EXPECT_EQ(w.SplitterStatistik->Left() + w.SplitterStatistik->Width() + 15, w.paneluntenrechtsStat->Left());
  EXPECT_LT(w.paneluntenrechtsKarte->Left(), w.SplitterStatistik->Left());
}

TEST_F(LogLayoutTest, ANarrowLogBarTurnsTheChangeButtonIntoAMenu) {
  TContestLogStd& w = fenster_(1240, 820);
  showForm(&w);
  w.panelbuttonsdxalarm->SetVisible(true);
  // The band log button stays whole beside the buttons before it.
  const auto bandlogGanz = [&] {
    TControl* vorher = w.btnLoeschen->Visible() ? static_cast<TControl*>(w.btnLoeschen) : w.btnAendern;
    EXPECT_GT(w.btnBandliste->Left(), vorher->Left() + vorher->Width());
    EXPECT_LE(w.btnBandliste->Left() + w.btnBandliste->Width(), w.panelbuttonslog->ClientWidth());
  };
  w.panelbuttonsdxalarm->SetWidth(w.PanelUnten->Width() - W(200));
  ASSERT_LT(w.panelbuttonslog->Width(), W(320));
  EXPECT_EQ(w.btnAendern->Caption(), u"Aktion"_s);
  EXPECT_EQ(w.btnAendern->Width(), W(50));
  EXPECT_FALSE(w.btnLoeschen->Visible());
  bandlogGanz();
  click(w.btnAendern);
  QStringList items;
  for (int i = 0; i < w.PopupLogschalter->Items()->Count(); ++i)
    items << w.PopupLogschalter->Items()->Items(i)->Caption();
  EXPECT_EQ(items, (QStringList{u"Ändern [ET]"_s, u"Löschen [Entf]"_s}));
  EXPECT_NE(menuShowing(w.PopupLogschalter->Items()->Items(0)), nullptr);
  pressKey(menuShowing(w.PopupLogschalter->Items()->Items(0)), Qt::Key_Escape);

  w.panelbuttonsdxalarm->SetWidth(200);
  EXPECT_EQ(w.btnAendern->Caption(), u"Ändern [ET]"_s);
  EXPECT_EQ(w.btnAendern->Width(), W(100));
  EXPECT_TRUE(w.btnLoeschen->Visible());
  bandlogGanz();
  closeWindow(&w);
}

}  // namespace
}  // namespace qy::test
