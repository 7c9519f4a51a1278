// The side parts of the log window: the cluster views and text line, the
// map menu's spot switches, the frequency-scan switch and the outside
// pages.

#include <QApplication>
#include <QRadioButton>

#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "controls/panels/vqhorizsplitview.h"
#include "controls/panels/vqstattabelle.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/scroll_box.h"
#include "settings/setups.h"
#include "tests/fixtures/logwindow/log_window_fixture.h"
#include "tests/fixtures/recording_opener.h"

namespace qy::test {
namespace {

class SidePanelTest : public LogWindowTest {
 protected:
  TMenuItem* item(const QString& name) const { return ctl<TMenuItem>(name); }
};

TEST_F(SidePanelTest, TheClusterViews) {
  TContestLogStd& w = openLogWindow(u'P');
  auto* panelCluster = ctl<TvqPanel>(u"panelCluster"_s);
  auto* panelbuttonsdxalarm = ctl<TvqPanel>(u"panelbuttonsdxalarm"_s);
  auto* PanelUnten = ctl<TvqPanel>(u"PanelUnten"_s);
  panelCluster->SetVisible(true);
  panelbuttonsdxalarm->SetVisible(true);
  panelbuttonsdxalarm->SetWidth(560);
  showForm(&w);
  TControl* text = ctl(u"panelclustertext"_s);
  ASSERT_TRUE(text->Visible());
  // Its spot list shows its heads and says why it stays empty.
  auto* spots = ctl<TStringGrid>(u"BrowCluster"_s);
  EXPECT_TRUE(spots->Showing());
  EXPECT_EQ(spots->Cells(0, 0), u"UTC"_s);
  EXPECT_TRUE(ctl(u"lClusterKeineSpots"_s)->Showing());
  // The radio group starts hidden; shrunk to it, the bar below the log
  // keeps its height and the group holds both its items.
  TControl* radio = ctl(u"radioDXAlarm"_s);
  EXPECT_FALSE(radio->Visible());
  const int height = PanelUnten->Height();
  click(ctl(u"btnDXSpot"_s));
  EXPECT_FALSE(text->Visible());
  EXPECT_EQ(PanelUnten->Height(), radio->Height() + 1);
  EXPECT_EQ(PanelUnten->Height(), height);
  const QList<QRadioButton*> items = widgetOf(radio)->findChildren<QRadioButton*>();
  ASSERT_EQ(items.size(), 2);
  for (QRadioButton* i : items)
    EXPECT_TRUE(QRect(0, 0, radio->Width(), radio->Height()).contains(i->geometry())) << i->text().toStdString();
  EXPECT_TRUE(item(u"MenuItemClusterDX"_s)->Checked());
  EXPECT_FALSE(item(u"MenuItemClusterAlarm"_s)->Checked());
  click(ctl(u"btnClusterMenue"_s));
  EXPECT_TRUE(chooseMenuItem(item(u"MenuItemClusterAlarm"_s)));
  EXPECT_TRUE(item(u"MenuItemClusterAlarm"_s)->Checked());
  EXPECT_FALSE(item(u"MenuItemClusterDX"_s)->Checked());

  // Escape in the text line leaves "ESC " with the caret at its end.
  text->SetVisible(true);
  auto* e = ctl<TvqEdit>(u"eclustertext"_s);
  focus(e);
  typeText(e, u"dx de"_s);
  pressKey(e, Qt::Key_Escape);
  EXPECT_EQ(e->Text(), u"ESC "_s);
  EXPECT_EQ(e->SelStart(), 4);

  // However often the bar is resized, "Pause" stays at its right end after
  // the menu button, with a width of its own.
  TControl* pause = ctl(u"btnPauseUG"_s);
  TControl* menu = ctl(u"btnClusterMenue"_s);
  for (int wide : {700, 380, 900, 560, 560}) {
    panelbuttonsdxalarm->SetWidth(wide);
    panelbuttonsdxalarm->OnResize(panelbuttonsdxalarm);
    EXPECT_GT(pause->Left(), menu->Left()) << wide;
    EXPECT_GT(pause->Width(), 0) << wide;
    EXPECT_LE(pause->Left() + pause->Width(), panelbuttonsdxalarm->ClientWidth()) << wide;
  }
  saveScreen(&w, u"log_window_cluster"_s);
  closeWindow(&w);
}

// The statistics pane holds the main log's statistics table below its
// head line: tabs, name strip, the table's image and, at the bottom, the
// table's split view with its buttons, all within the pane.
TEST_F(SidePanelTest, TheStatisticsPaneHoldsTheMainLogStatistics) {
  TContestLogStd& w = openLogWindow(u'P');
  auto* paneluntenrechtsStat = ctl<TvqPanel>(u"paneluntenrechtsStat"_s);
  auto* StatTabelle = ctl<TvqStatTabelle>(u"StatTabelle"_s);
  paneluntenrechtsStat->SetVisible(true);
  w.ResetPanelwidths(false);
  showForm(&w);
  TvqStatTabelle* stat = StatTabelle;
  ASSERT_NE(stat, nullptr);
  EXPECT_EQ(stat->Caption(), u"Hauptlog-Statistik"_s);
  EXPECT_EQ(stat->Parent(), ctl(u"panelStatistik"_s));
  EXPECT_EQ(stat->BoundsRect().size(), stat->Parent()->ClientRect().size());
  EXPECT_EQ(stat->getactivepagename(), u"ptabCall"_s);
  TvqHorizSplitView* lower = stat->panelStatUnten_;
  EXPECT_TRUE(lower->Opened());
  EXPECT_EQ(lower->Top() + lower->Height(), stat->ClientHeight());
  EXPECT_EQ(lower->Width(), stat->ClientWidth());
  EXPECT_EQ(stat->paintScrollbox->Top() + stat->paintScrollbox->Height(), lower->Top());
  const QRect pane = widgetOf(paneluntenrechtsStat)->rect();
  for (TControl* b : {static_cast<TControl*>(stat->btnLogListeQy4), static_cast<TControl*>(stat->btnStatSetupQy4),
                      static_cast<TControl*>(stat->btnEndeqy4)}) {
    const QWidget* button = widgetOf(b);
    EXPECT_TRUE(button->isVisible()) << b->Name().toStdString();
    EXPECT_TRUE(pane.contains(QRect(button->mapTo(widgetOf(paneluntenrechtsStat), QPoint(0, 0)), button->size())))
        << b->Name().toStdString();
  }
  // Its tabs only mark the table as not drawn.
  stat->statgezeichnet = true;
  stat->setactivepagename(u"ptabDXCC"_s);
  EXPECT_EQ(stat->getactivepagename(), u"ptabDXCC"_s);
  EXPECT_FALSE(stat->statgezeichnet);
  // Ticked, as an operator would to see the statistics; nothing supplies
  // the table's data, so its area stays empty.
  click(ctl(u"CheckBoxStatistik"_s));
  EXPECT_TRUE(ctl<TCheckBox>(u"CheckBoxStatistik"_s)->Checked());
  saveScreen(paneluntenrechtsStat, u"log_window_statistics"_s);
  closeWindow(&w);
}

TEST_F(SidePanelTest, TheSpotSwitchesOfTheMapMenu) {
  oSetups->getContest()->KarteSpots = true;
  TContestLogStd& w = openLogWindow(u'P');
  auto* paneluntenrechtsKarte = ctl<TvqPanel>(u"paneluntenrechtsKarte"_s);
  paneluntenrechtsKarte->SetVisible(true);
  w.ResetPanelwidths(false);
  showForm(&w);
  TMenuItem* spots = item(u"menContestKarteSpots"_s);
  const auto choose = [&](TMenuItem* i) {
    click(ctl(u"btnKarteMenue_"_s));
    return chooseMenuItem(i);
  };
  EXPECT_TRUE(spots->Checked());
  EXPECT_TRUE(choose(spots));
  EXPECT_FALSE(oSetups->getContest()->KarteSpots);
  EXPECT_FALSE(spots->Checked());
  EXPECT_TRUE(choose(spots));
  EXPECT_TRUE(oSetups->getContest()->KarteSpots);
  EXPECT_TRUE(spots->Checked());
  EXPECT_TRUE(choose(item(u"menContestKarteSpotsloeschen"_s)));
  EXPECT_TRUE(oSetups->getContest()->KarteSpots);
  closeWindow(&w);
}

TEST_F(SidePanelTest, TheFrequencyScanImageAlternatesItsHints) {
  TContestLogStd& w = openLogWindow(u'P');
  for (int i = 0; i < 3; ++i) ctl(u"imgfreqscan"_s)->Click();
  QStringList textList;
  for (const MessageRequest& m : presenter.messages) {
    EXPECT_EQ(m.caption, u"Frequenz-Scan"_s);
    EXPECT_EQ(m.ueberschrift, u"TRX-Frequenz ändern"_s);
    textList << m.text.section(u'\n', 0, 0);
  }
  EXPECT_EQ(textList, (QStringList{u"Die Frequenz-Scan-Funktion wurde eingeschaltet."_s,
                                   u"Die Frequenz-Scan-Funktion wurde ausgeschaltet."_s,
                                   u"Die Frequenz-Scan-Funktion wurde eingeschaltet."_s}));
  EXPECT_EQ(presenter.messages.first().text.count(u'\n'), 3);
  EXPECT_TRUE(w.freqscan);
}

// The four outside pages are fixed https addresses handed to the desktop.
TEST_F(SidePanelTest, TheOutsidePagesGoToTheDesktop) {
  RecordingOpener opener;
  TContestLogStd& w = openLogWindow(u'P');
  auto* btnLDKDiplom = ctl<TvqBitBtn>(u"btnLDKDiplom"_s);
  btnLDKDiplom->SetVisible(true);
  showForm(&w);
  for (const QString& name : {u"btnmufa"_s, u"btnPropagation1a"_s, u"btnPropagation2a"_s, u"btnLDKDiplom"_s})
    click(ctl(name));
  ASSERT_EQ(opener.opened.size(), 4);
  for (const QString& url : opener.opened) EXPECT_TRUE(url.startsWith(u"https://"_s)) << url.toStdString();
  EXPECT_EQ(QSet<QString>(opener.opened.begin(), opener.opened.end()).size(), 4);
  closeWindow(&w);
}

// A desktop that cannot open a page: the operator is told its address.
TEST_F(SidePanelTest, APageTheDesktopCannotOpenIsNamedInAMessage) {
  RecordingOpener opener;
  opener.opens = false;
  TContestLogStd& w = openLogWindow(u'P');
  showForm(&w);
  for (const QString& name : {u"btnmufa"_s, u"btnPropagation1a"_s, u"btnPropagation2a"_s}) click(ctl(name));
  ASSERT_EQ(opener.opened.size(), 3);
  ASSERT_EQ(presenter.messages.size(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(presenter.messages[i].text.endsWith(opener.opened[i])) << i;
  closeWindow(&w);
}

// "Prop.2" clicked where the window shows it, near either edge, in a wide
// bar and in bars narrow enough to shrink their buttons, with the keyer,
// size and (where shown) CAT buttons at the right end: the click reaches
// the button and hands the DX map's address to the desktop.
TEST_F(SidePanelTest, Prop2ClickedInTheBarOpensTheDXMap) {
  RecordingOpener opener;
  TContestLogStd& w = openLogWindow(u'P');
  auto* panelrechts = ctl<TvqPanel>(u"panelrechts"_s);
  showForm(&w);
  struct Case {
    int wide;
    bool rightColumn, cat;
  };
  for (const Case& f : {Case{1400, false, true}, Case{1240, true, false}, Case{1000, false, false}}) {
    const std::string testCase = std::to_string(f.wide) + (f.rightColumn ? " with right column" : "");
    panelrechts->SetVisible(f.rightColumn);
    ctl(u"btnCAT"_s)->SetVisible(f.cat);
    w.SetBounds(0, 0, f.wide, 820);
    w.pFormContlogStdResize(nullptr);
    TControl* prop2 = ctl(u"btnPropagation2a"_s);
    // Clicked where the screen shows it, once it shows it as it is.
    showsAsPainted(&w);
    ASSERT_TRUE(widgetOf(prop2)->isVisible()) << testCase;
    ASSERT_GT(prop2->Width(), 0) << testCase;
    opener.opened.clear();
    for (const QPoint at : {QPoint(2, prop2->Height() / 2), QPoint(prop2->Width() - 3, prop2->Height() / 2)})
      clickAsShown(prop2, at);
    EXPECT_EQ(opener.opened, (QStringList{u"https://www.dxmaps.com/"_s, u"https://www.dxmaps.com/"_s})) << testCase;
  }
  saveScreen(&w, u"log_window_prop2_narrow"_s);
  closeWindow(&w);
}

// A bar too narrow for its row folds the buttons at the row's end away;
// the fold button "»" then stands at the row's end, right before the
// buttons at the right, also in the narrowest window with the right
// column, where the keyer and CAT buttons at the right end fold too so
// that the own call stays; its menu lists the folded buttons by their
// captions in bar order. Choosing "Prop.2" there hands the DX map's address to the
// desktop as the button does. In a wide bar nothing is folded and the fold
// button is hidden.
TEST_F(SidePanelTest, FoldedButtonsAreReachedThroughTheFoldMenu) {
  RecordingOpener opener;
  TContestLogStd& w = openLogWindow(u'P');
  auto* panelrechts = ctl<TvqPanel>(u"panelrechts"_s);
  auto* panelButtonsa = ctl<TvqPanel>(u"panelButtonsa"_s);
  showForm(&w);
  auto* fold = ctl<TvqBitBtn>(u"btnGefalteta"_s);
  auto* menu = ctl<TPopupMenu>(u"PopupGefalteta"_s);
  ASSERT_TRUE(fold && menu);
  struct Case {
    int wide;
    bool rightColumn;
    const char* picture;
  };
  for (const Case& f :
       {Case{1400, false, nullptr}, Case{900, false, "log_window_fold_button"}, Case{1100, true, nullptr},
        Case{640, false, "log_window_fold_button_640"}, Case{640, true, "log_window_fold_button_640_right"},
        Case{1400, false, nullptr}}) {
    const std::string testCase = std::to_string(f.wide) + (f.rightColumn ? " with right column" : "");
    panelrechts->SetVisible(f.rightColumn);
    w.SchalteInLiveModus(1);
    ASSERT_TRUE(ctl(u"btnCAT"_s)->Visible());
    w.SetBounds(0, 0, f.wide, 820);
    w.pFormContlogStdResize(nullptr);
    QApplication::processEvents();
    // The row's buttons and those at the right end in bar order; those
    // folded away have no width.
    QList<TControl*> sequence, ends;
    int rightX = panelButtonsa->ClientWidth();
    for (TControl* c : panelButtonsa->controls()) {
      if (!c->Visible() || c == fold) continue;
      if (c->Align() == alRight && c->Width() > 0) rightX = std::min(rightX, c->Left());
      if (dynamic_cast<TvqBitBtn*>(c)) (c->Align() == alLeft ? sequence : ends) << c;
    }
    std::ranges::sort(sequence, {}, &TControl::Left);
    std::ranges::sort(ends, {}, &TControl::Left);
    QStringList folded;
    for (TControl* c : sequence + ends)
      if (c->Width() == 0) folded << c->Caption().remove(u'&');
    EXPECT_TRUE(ctl(u"panelGlobCalla"_s)->Visible()) << testCase;
    if (f.wide == 1400) {
      EXPECT_TRUE(folded.isEmpty()) << testCase << ": " << folded.join(u", "_s).toStdString();
      EXPECT_FALSE(fold->Visible()) << testCase;
      continue;
    }
    ASSERT_TRUE(folded.contains(u"Prop.2"_s)) << testCase;
    ASSERT_TRUE(widgetOf(fold)->isVisible()) << testCase;
    EXPECT_GT(fold->Width(), 0) << testCase;
    EXPECT_GE(fold->Left(), sequence.last()->Left()) << testCase;
    // The fold button closes the row up to the buttons at the right, and
    // those stay inside the bar.
    EXPECT_EQ(fold->Left() + fold->Width(), rightX) << testCase;
    EXPECT_GE(rightX, 0) << testCase;
    if (f.picture) saveScreen(panelButtonsa, QString::fromLatin1(f.picture));

    clickAsShown(fold);
    QStringList offered;
    TMenuItem* prop2 = nullptr;
    for (int i = 0; i < menu->Items()->Count(); ++i) {
      TMenuItem* item = menu->Items()->Items(i);
      offered << item->Caption();
      if (item->Caption() == u"Prop.2"_s) prop2 = item;
    }
    EXPECT_EQ(offered, folded) << testCase;
    ASSERT_TRUE(prop2) << testCase;
    if (f.picture) savePicture(menuShowing(prop2)->grab().toImage(), QString::fromLatin1(f.picture) + u"_menu"_s);
    opener.opened.clear();
    EXPECT_TRUE(chooseMenuItem(prop2)) << testCase;
    processEventsUntil([&] { return !opener.opened.isEmpty(); });
    EXPECT_EQ(opener.opened, QStringList{u"https://www.dxmaps.com/"_s}) << testCase;
  }
  closeWindow(&w);
}

}  // namespace
}  // namespace qy::test
