// The SQL list view's keys, scroll bar mapping, hit test and panel sizes.

#include <vector>

#include "controls/edits/vqedit.h"
#include "platform/widgets/label.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/timer.h"
#include "settings/setups.h"
#include "tests/browser/bound_list_fixture.h"

namespace qy::test {
namespace {

using ListNavigation = BoundList;

// Every case starts on row 100 of 300, so a step or page in either direction has room to land
// without being held at an end.
TEST_F(ListNavigation, KeysMoveByPanelsClearAndMark) {
  addNumbered(300);
  bind(true);
  const int rows = view->DBControl->RowCount();
  const int cols = view->DBControl->ColCount();
  // With exactly two rows a page would equal cols, and Page Down could not be told from a plain
  // Down.
  ASSERT_GT(rows, 2);
  // A page is one line of panels less than the grid shows. With 6 rows and 1 column it is 5, so
  // Page Down goes from 100 to 105. It must stay at or below 100, because a negative target in the
  // table is read as the last row.
  const int page = (rows - 1) * cols;
  struct Case {
    TShiftState shift;
    TKeyCode key;
    int to;  // -1: the last row
    bool clears;
    // The full sequence of marking modes the panel must report, in order. The Ctrl jumps without
    // Shift expect none at all.
    std::vector<int> modes;
  };
  for (const Case& c : {Case{0, VK_NEXT, 100 + page, true, {3}}, Case{0, VK_PRIOR, 100 - page, true, {3}},
                        Case{0, VK_DOWN, 100 + cols, true, {3}}, Case{0, VK_UP, 100 - cols, true, {3}},
                        Case{ssCtrl, VK_END, -1, true, {}}, Case{ssCtrl, VK_NEXT, -1, true, {}},
                        Case{ssCtrl, VK_HOME, 0, true, {}}, Case{ssShift, VK_NEXT, 100 + page, false, {2}},
                        Case{ssShift, VK_DOWN, 100 + cols, false, {3}},
                        Case{ssShift | ssCtrl, VK_END, -1, false, {2}}}) {
    // Each case must start from the same row with empty records, since cleared and modes
    // accumulate in the panel from one key to the next.
    data->SetRecNo(100);
    panel->cleared = 0;
    panel->modes.clear();
    // The handler takes the key by reference and sets it to 0 once handled, so it gets a copy and
    // the table entry stays readable for the messages.
    TKeyCode key = c.key;
    panel->commands().BrowGridOnKeyDown(view->DBControl, key, c.shift);
    EXPECT_EQ(key, 0) << c.key;
    EXPECT_EQ(row(), c.to < 0 ? 299 : c.to) << c.shift << " " << c.key;
    // Whether the marks were cleared is compared, not how often.
    EXPECT_EQ(panel->cleared > 0, c.clears) << c.shift << " " << c.key;
    // Compared as a vector: comparing two empty QList<int> hands memcmp null pointers.
    EXPECT_EQ(std::vector<int>(panel->modes.cbegin(), panel->modes.cend()), c.modes) << c.shift << " " << c.key;
  }

  // A handled key empties the search field without starting a search.
  panel->footer().eFooterSuchFeld->SetText(QStringLiteral("K01"));
  // Switched off after the text is set, so a timer found running below could only have been
  // started by the key handling.
  panel->footer().suchfeldtimer->SetEnabled(false);
  TKeyCode down = VK_DOWN;
  panel->commands().BrowKeyDown(down, 0);
  EXPECT_TRUE(panel->footer().eFooterSuchFeld->Text().isEmpty());
  EXPECT_FALSE(panel->footer().suchfeldtimer->Enabled());

  // A key the view leaves goes to the window's command event.
  int posted = 0;
  // Returns true from the first call on, which claims the key; that is why f5 comes back as 0.
  panel->events().OnProcessPostCommand = [&] { return ++posted > 0; };
  TKeyCode f5 = 116;  // F5
  panel->commands().BrowKeyDown(f5, 0);
  EXPECT_EQ(posted, 1);
  EXPECT_EQ(f5, 0);
}

TEST_F(ListNavigation, EnterEscapeAndTheSidewaysKeysByLayout) {
  addNumbered(40);
  bind();
  showForm(form);
  focus(view->DBControl);
  int entered = 0;
  panel->events().OnBrowEnter = [&] { ++entered; };
  pressKey(view->DBControl, Qt::Key_Return);
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(panel->commands().brLastComm, 3);

  // Escape: the form's key-down decides.
  TKeyCode seen = 0;
  // This handler notes the key but leaves it standing, so the command counts as not handled. The
  // next handler sets it to 0, and the same call then returns true.
  form->OnKeyDown = [&](TObject*, TKeyCode& key, TShiftState) { seen = key; };
  EXPECT_FALSE(view->iProcessPostCommand(0, VK_ESCAPE, false));
  EXPECT_EQ(seen, VK_ESCAPE);
  form->OnKeyDown = [](TObject*, TKeyCode& key, TShiftState) { key = 0; };
  EXPECT_TRUE(view->iProcessPostCommand(0, VK_ESCAPE, false));

  // List layout 1 pages its columns first while texts lie beyond the
  // right edge; the thumbnails move a row.
  panel->brLayout = ebrLayoutListe1;
  // The texts are made 150 pixels wider than the control by setting the total directly, so the
  // paging does not depend on fonts or on the test data.
  view->paging().Alltextwidth = view->DBControl->Width() + 150;
  data->SetRecNo(5);
  view->iProcessPostCommand(0, VK_RIGHT, false);
  EXPECT_EQ(row(), 5);
  // One page shifts the columns by 200. The texts then end at Width + 150 - 200, 50 pixels inside
  // the right edge, so the next Right has nothing left to show and moves the row instead.
  EXPECT_EQ(view->paging().linksstart, -200);
  view->iProcessPostCommand(0, VK_RIGHT, false);  // nothing more to the right
  EXPECT_EQ(row(), 6);
  EXPECT_EQ(view->paging().linksstart, -200);
  // The footer buttons mirror the paging position: the left one is enabled once the columns are
  // shifted, the right one while texts still lie beyond the edge.
  EXPECT_TRUE(panel->footer().btnFooternachlinks->Enabled());
  EXPECT_FALSE(panel->footer().btnFooternachrechts->Enabled());
  click(panel->footer().btnFooternachlinks);
  EXPECT_EQ(view->paging().linksstart, 0);
  EXPECT_FALSE(panel->footer().btnFooternachlinks->Enabled());
  EXPECT_TRUE(panel->footer().btnFooternachrechts->Enabled());
  view->iProcessPostCommand(0, VK_LEFT, false);  // back at the first column: a row back
  EXPECT_EQ(row(), 5);
  // In list layout 1 this press only shifts the columns again and leaves row 5. The thumbnails
  // then go from 5 to 6; had this press moved the row as well, the result would be 7.
  view->iProcessPostCommand(0, VK_RIGHT, false);
  panel->brLayout = ebrLayoutIcons;
  view->iProcessPostCommand(0, VK_RIGHT, false);
  EXPECT_EQ(row(), 6);
  view->iProcessPostCommand(0, VK_LEFT, false);
  EXPECT_EQ(row(), 5);
}

// The scroll bar covers the rows' right end: a row whose texts end under
// it pages there, and paged to its end shows them left of it.
TEST_F(ListNavigation, ARowEndingUnderTheScrollBarPagesToItsEnd) {
  addNumbered(40);
  bind();
  showForm(form);
  panel->brLayout = ebrLayoutListe1;
  const int inView = view->DBControl->Width() - view->DBControl->ScrollBarSize();
  // The texts overhang the usable width by 10 pixels, which lie under the scroll bar. Measured
  // against the full control width they would seem to fit, given a bar wider than that.
  view->paging().Alltextwidth = inView + 10;
  // The width was set directly, so the buttons have to be brought up to date by hand.
  view->SetLinksRechtsVisible();
  TSpeedButton* right = panel->footer().btnFooternachrechts;
  EXPECT_TRUE(right->Visible() && right->Enabled());
  click(right);
  // linksstart is zero or negative, so this sum is the right end of the shifted texts. A page may
  // shift further than needed, hence the comparison with at most.
  EXPECT_LE(view->paging().linksstart + view->paging().Alltextwidth, inView);
  EXPECT_FALSE(right->Enabled());
}

TEST_F(ListNavigation, TheScrollBarMapsOntoTheRows) {
  addNumbered(1000);
  bind();
  struct Case {
    int from;
    int pos;
    int to;
  };
  // Position 50 of 100 gives row 500 of 1000, and 100 is held at the last row, 999. Near an end
  // the direction counts: from row 500, position 3 runs on to row 0 and 97 to row 999, while from
  // row 0 position 3 is taken exactly as row 30, and from row 990 position 97 as row 970.
  for (const Case& c : {Case{500, 0, 0}, Case{500, 100, 999}, Case{0, 50, 500}, Case{500, 3, 0}, Case{0, 3, 30},
                        Case{500, 97, 999}, Case{990, 97, 970}}) {
    data->SetRecNo(c.from);
    int pos = c.pos;
    view->OnScroll(scTrack, pos, 100);
    EXPECT_EQ(row(), c.to) << c.from << " -> " << c.pos;
  }
  data->SetRecNo(499);
  // Row 499 of 1000 lies at 49.9 percent and must come out as 50, not cut down to 49.
  EXPECT_EQ(view->ScrollPosOfRow(100), 50);
  // A line step goes from the current row by one line of panels and ignores the position; tracked
  // to 0, the list would jump to its top.
  int pos = 0;
  view->OnScroll(scLineDown, pos, 100);
  EXPECT_EQ(row(), 499 + view->DBControl->ColCount());
}

TEST_F(ListNavigation, TheHitTestFindsThePaintedPanel) {
  addNumbered(5);
  bind();
  const int ph = view->DBControl->PanelHeight();
  // The painted cells are set by hand as panel index and reference. The references are out of
  // order on purpose, so a result cannot be right by mere counting.
  view->arrZellen = {TZellenArrayCtrl{0, 11, false, {}}, TZellenArrayCtrl{1, 12, false, {}},
                     TZellenArrayCtrl{2, 10, false, {}}};
  // One and a half panel heights down lies in panel 1, whose reference is 12.
  EXPECT_EQ(view->getRefFromXY(5, ph + ph / 2), 12);
  EXPECT_EQ(view->getRefFromXY(5, 1), 11);
  EXPECT_EQ(view->getRefFromXY(5, 40 * ph), 10);  // below the last panel: the one added last
  // Both results start at -1, so the 0 expected for the column shows that it was really written.
  int col = -1, ref = -1;
  panel->GridMouseToCell(5, ph + 2, col, ref);
  EXPECT_EQ(col, 0);
  EXPECT_EQ(ref, 12);
  view->arrZellen.clear();
  EXPECT_EQ(view->getRefFromXY(5, 1), -1);

  // The hint text of a row: the last region starting at or left of x.
  view->arrZellen = {TZellenArrayCtrl{0, 11, false, QStringLiteral("DL1ABC{20,80};Hans{110,200};")}};
  // The first region starts at 20, so x = 5 lies before all of them and gives no text.
  EXPECT_EQ(view->GetText(5, 11), QString());
  EXPECT_EQ(view->GetText(100, 11), QStringLiteral("DL1ABC"));
  EXPECT_EQ(view->GetText(150, 11), QStringLiteral("Hans"));
  // The start of the region found is kept, 110, not the 150 that was asked for.
  EXPECT_EQ(view->hint().lastHintX, 110);
}

TEST_F(ListNavigation, PanelSizesFollowLayoutAndSpacing) {
  struct Case {
    int browID;
    enumbrLayoutInhalt layout;
    int level;       // zeilenabstandAltUndLog for narrow lists
    bool grossAllg;  // for the others
    bool maximised;
    int w;
    int h;
  };
  oSetups->getLayout()->Layoutqy5_intern = 1;
  panel->layouts().brLayoutListe1ItemWidth = 0;
  panel->layouts().brLayoutListe1ItemHeight = 50;
  panel->layouts().brLayoutListe2ItemHeight = 50;
  // In the short list the four levels give 30, 40, 50 and 70. List layouts start from the
  // configured 50 and arrive at 32, 42 or 60, depending on list, layout and level. Maximised, the
  // height is 24 whatever the layout.
  for (const Case& c : {Case{47, ebrLayoutKurz, 0, false, false, 350, 30}, Case{47, ebrLayoutKurz, 1, false, false, 350, 40},
                        Case{47, ebrLayoutKurz, 2, false, false, 350, 50}, Case{47, ebrLayoutKurz, 3, false, false, 350, 70},
                        Case{48, ebrLayoutKurz, 0, true, false, 350, 40}, Case{48, ebrLayoutIcons, 0, false, false, 310, 220},
                        Case{48, ebrLayoutListe1, 0, false, false, 0, 32}, Case{47, ebrLayoutListe1, 0, false, false, 0, 42},
                        Case{48, ebrLayoutListe2, 0, false, false, 0, 42}, Case{47, ebrLayoutListe1, 2, false, false, 0, 60},
                        Case{48, ebrLayoutListe1, 0, false, true, 0, 24}, Case{48, ebrLayoutKurz, 0, false, true, 350, 24}}) {
    panel->BrowID = c.browID;
    panel->brLayout = c.layout;
    panel->browmax = c.maximised;
    oSetups->getLayout()->zeilenabstandAltUndLog = c.level;
    oSetups->getLayout()->zeilenabstandgrossAllg = c.grossAllg;
    TvqBrowDBListeCtrl* list = panel->BrowDBListeCtrl();
    // Reinit_ works the sizes out from the settings, so it has to come after all five are set.
    list->Reinit_();
    EXPECT_EQ(list->AktListeItemWidth, c.w) << c.browID << " " << c.layout << " " << c.level;
    EXPECT_EQ(list->AktListeItemHeight, c.h) << c.browID << " " << c.layout << " " << c.level;
  }
}

}  // namespace
}  // namespace qy::test

namespace qy::test {
namespace {

TEST_F(ListNavigation, TheMouseRestingOnARowOfListOneShowsItsHint) {
  addNumbered(40);
  panel->brLayout = ebrLayoutListe1;
  panel->layouts().brLayoutListe1ItemHeight = 50;
  panel->events().OnBuildRow = [](RowRec& RR) { RR.Row = QStringLiteral("row %1").arg(RR.Ref); };
  bind();
  showForm(form);
  // The cells are filled by painting, and the hit test for the mouse needs them, so the first
  // paint must be over before the mouse moves.
  processEventsUntil([&] { return !view->arrZellen.isEmpty(); });
  TvqPaintDBCtrlGrid* grid = view->DBControl;
  ASSERT_FALSE(view->arrZellen.isEmpty());
  const QRect second = grid->GetPanelBounds(1);
  moveMouse(grid, second.topLeft() + QPoint(30, 5));
  ASSERT_NE(view->hint().TimerHint, nullptr);
  EXPECT_EQ(view->hint().TimerHint->Interval(), 1000);
  EXPECT_TRUE(view->hint().TimerHint->Enabled());
  // The handler is called directly, which spares the test the second of waiting.
  view->hint().TimerHint->OnTimer(view->hint().TimerHint);
  ASSERT_NE(panel->rowHint().brHintPanel, nullptr);
  EXPECT_TRUE(panel->rowHint().brHintPanel->Visible());
  EXPECT_FALSE(panel->rowHint().brHintLabel->Caption().isEmpty());
  moveMouse(grid, grid->GetPanelBounds(2).topLeft() + QPoint(30, 5));
  EXPECT_FALSE(panel->rowHint().brHintPanel->Visible());

  // The list moved by the keys under the resting mouse: a hint shown, or
  // still waiting for its second, is for a row that no longer stands
  // there, and goes.
  moveMouse(grid, grid->GetPanelBounds(1).topLeft() + QPoint(30, 5));
  view->hint().TimerHint->OnTimer(view->hint().TimerHint);
  EXPECT_TRUE(panel->rowHint().brHintPanel->Visible());
  for (int i = 0; i < 9; ++i) pressKey(grid, Qt::Key_Down);
  EXPECT_FALSE(panel->rowHint().brHintPanel->Visible());
  // This time the timer is left waiting instead of being fired, to cover a hint that has not
  // appeared yet.
  moveMouse(grid, grid->GetPanelBounds(2).topLeft() + QPoint(30, 5));
  EXPECT_TRUE(view->hint().TimerHint->Enabled());
  for (int i = 0; i < 9; ++i) pressKey(grid, Qt::Key_Up);
  EXPECT_FALSE(view->hint().TimerHint->Enabled());
  EXPECT_FALSE(panel->rowHint().brHintPanel->Visible());

  // Maximised rows are 24 high.
  panel->footer().btnFooterbrowmax->Click();
  EXPECT_TRUE(panel->browmax);
  EXPECT_EQ(view->AktListeItemHeight, 24);
}

}  // namespace
}  // namespace qy::test
