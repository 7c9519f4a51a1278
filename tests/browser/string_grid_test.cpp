// The string grid view over the page engine (on an SQLite table here):
// screen rows to cells by layout, moves in the short list and thumbnails,
// the page size, the scroll scale, the key commands, and a grid driven
// through the window layer.

#include "browser/grids/vqbrow_strgrid.h"
#include "tests/browser/browser_panel_fixture.h"
#include "tests/fixtures/isam_shell_fixture.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

// A panel that shows its table in the string grid, as it does for tables
// of the ISAM driver.
class StringGridPanel : public TvqBrowPanel {
 public:
  using TvqBrowPanel::TvqBrowPanel;
  enumBrowTyp getBrowTyp() override { return eBrowTypStringgrid; }
  // With sortingCol at its default of -1 no real column matches, so the base class answers for
  // every column until a test picks one.
  int GetCol2KeyVis(int acol) override { return acol == sortingCol ? 0 : TvqBrowPanel::GetCol2KeyVis(acol); }
  int sortingCol = -1;  // a column whose head sorts by the first entry
};

class StringGrid : public PanelTest {
 protected:
  // The panel is swapped in the constructor, so every test body already works on the panel that
  // shows a string grid.
  StringGrid() { usePanel<StringGridPanel>(); }
  // The short list's panel on n records, the string grid with rows x cols
  // record cells under one title row and a page of them built.
  void bindGrid(int n, enumbrLayoutInhalt layout, int rows, int cols) {
    addNumbered(n);
    // A row's text is its key, "Op " with its reference and a zero, parted by semicolons:
    // reference 7 gives "C007;Op 7;0". A reference that is not found gives an empty row.
    panel->events().OnBuildRow = [this](RowRec& RR) {
      TdbSample probe(binder);
      RR.Row = probe.FindByRef(RR.Ref) ? probe.getHauptKeyStr() + QStringLiteral(";Op ") + QString::number(RR.Ref) +
                                             QStringLiteral(";0")
                                       : QString();
    };
    // The panel is bound as a short list whatever layout is asked for; brLayout takes the wanted
    // one below, before the sizes are set and the page is built.
    bind(ebrLayoutKurz);
    panel->Browinternselect->internselect = eInternSelectIntern;
    sg = panel->BrowStringGridCtrl();
    panel->brLayout = layout;
    sg->DBControl->SetRowCount(rows + 1);
    sg->DBControl->SetColCount(cols);
    // The page counts record cells, not grid rows: 5 rows by 3 columns make 15. View and engine
    // must get the same number before UpdateBrowserScreen fills the cells.
    sg->lwFullPage = std::uint16_t(rows * cols);
    panel->PBrowser->SetNrOfDSRows(rows * cols);
    sg->UpdateBrowserScreen();
  }
  int cur() { return panel->PBrowser->CurDSRow(); }
  // Sets the engine's current row first and then has the grid display it, so the moves that follow
  // start from r on both sides.
  void stand(int r) {
    panel->PBrowser->SetCurDSRow(r);
    sg->DisplayRow(r, true);
  }

  // Null until a test fetches it from the panel: bindGrid does so, and the ISAM test, which does
  // not use bindGrid, does it itself.
  TvqBrowStringGridCtrl* sg = nullptr;
};

TEST_F(StringGrid, TheShortListFillsColumnByColumn) {
  bindGrid(20, ebrLayoutKurz, 5, 3);
  // Screen rows count from 1 and grid row 0 is the title. With 5 cells to a column, row 7 is (7 -
  // 1) / 5 = 1 column across and the remainder 1, plus 1 for the title, down: grid row 2. The way
  // back takes the column first, then the row.
  const TbrRowCol rc = sg->DSRow2RowCol(7);
  EXPECT_EQ(rc.Row, 2);
  EXPECT_EQ(rc.Col, 1);  // the second record column
  EXPECT_EQ(sg->RowCol2DSRow_(1, 2), 7);
  EXPECT_EQ(sg->DBControl->Cells(1, 2), QStringLiteral("C007;Op 7;0"));
  stand(2);
  // A step sideways is a whole column of 5 cells, so 2 becomes 7 and comes back to 2.
  sg->LineRight();
  EXPECT_EQ(cur(), 7);
  sg->LineLeft();
  EXPECT_EQ(cur(), 2);
}

TEST_F(StringGrid, ThumbnailsMoveByAGridRow) {
  bindGrid(20, ebrLayoutIcons, 3, 4);
  // Thumbnails fill row by row: one full row of 4 and the third cell of the next, column 2 counted
  // from 0, make 7.
  EXPECT_EQ(sg->RowCol2DSRow_(2, 2), 7);
  stand(3);
  sg->LineDown();
  EXPECT_EQ(cur(), 7);
  sg->LineUp();
  EXPECT_EQ(cur(), 3);
  stand(10);  // grid row 3, column 2
  // Paging up ends in the top grid row but keeps the column: 10 less two rows of 4 is 2.
  sg->PageUp();
  EXPECT_EQ(cur(), 2);
}

TEST_F(StringGrid, AGridTooLowForARowGetsOneAndAsksForRoom) {
  bindGrid(5, ebrLayoutLang, 3, 1);
  // An aligned control has its bounds set by its parent, so the alignment goes before a height is
  // forced on the grid.
  sg->DBControl->SetAlign(alNone);
  sg->DBControl->SetVisible(true);
  showForm(form);
  // Only 3 pixels are left under the title, too few for a record row.
  sg->DBControl->SetBounds(0, 0, 200, sg->DBControl->RowHeights(0) + 3);
  processEventsUntil([&] { return widgetOf(sg->DBControl)->height() == sg->DBControl->RowHeights(0) + 3; });
  std::uint16_t full = 0;
  int rows = 0, cols = 0, height = 100, width = 200;
  // The height goes in as 100 and comes back larger by one default row, which together with the
  // true result is the request for more room.
  ASSERT_TRUE(sg->BerechneAnzRows(full, rows, cols, height, width));
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(full, 1);
  EXPECT_EQ(height, 100 + sg->DBControl->DefaultRowHeight());
}

TEST_F(StringGrid, KeysPageAndMark) {
  bindGrid(30, ebrLayoutLang, 8, 1);
  // A mark is set beforehand so that Ctrl with page down can be seen to clear it.
  panel->Browinternselect->markiere_Current(3, 1);
  EXPECT_TRUE(sg->iProcessPostCommand(ssCtrl, VK_NEXT, false));
  EXPECT_EQ(panel->PBrowser->GetCurrentDatRef_(), 30);
  EXPECT_EQ(panel->Browinternselect->anzmarkiert(), 0);
  EXPECT_EQ(panel->commands().brLastComm, 0);
  EXPECT_TRUE(sg->iProcessPostCommand(ssCtrl, VK_HOME, false));
  EXPECT_EQ(panel->PBrowser->GetCurrentDatRef_(), 1);
  // Unlike the jump above, which left the last command at 0, a plain arrow key is recorded as
  // command 13.
  EXPECT_TRUE(sg->iProcessPostCommand(0, VK_DOWN, false));
  EXPECT_EQ(panel->commands().brLastComm, 13);
  EXPECT_EQ(panel->PBrowser->GetCurrentDatRef_(), 2);
}

TEST_F(StringGrid, TheScrollBarMovesByLinesAndToTheEnds) {
  bindGrid(30, ebrLayoutLang, 8, 1);
  sg->UpdateVertScrollBar();
  // The scale is one less than the 30 records: position 0 is the first record and 29 the last.
  ASSERT_EQ(sg->lwVertScale, 29);
  int scrolled = 0;
  // Each of the four OnScroll calls below must raise the event, the closing scEndScroll included,
  // although it moves nothing.
  panel->events().OnBrowScroll = [&](TObject*) { ++scrolled; };
  int pos = sg->lwVertScale;
  sg->OnScroll(scTrack, pos, sg->lwVertScale);
  EXPECT_EQ(panel->PBrowser->GetCurrentDatRef_(), 30);
  pos = 0;
  sg->OnScroll(scTrack, pos, sg->lwVertScale);
  EXPECT_EQ(panel->PBrowser->GetCurrentDatRef_(), 1);
  sg->OnScroll(scLineDown, pos, sg->lwVertScale);
  EXPECT_EQ(panel->PBrowser->GetCurrentDatRef_(), 2);
  sg->OnScroll(scEndScroll, pos, sg->lwVertScale);
  EXPECT_EQ(panel->PBrowser->GetCurrentDatRef_(), 2);
  EXPECT_EQ(scrolled, 4);
  sg->MoveToVertPos(-3);  // before the start: the first record
  EXPECT_EQ(panel->PBrowser->GetCurrentDatRef_(), 1);
}

TEST_F(StringGrid, ResizingChangesThePageAndSideScrollingTheHeader) {
  bindGrid(30, ebrLayoutLang, 8, 1);
  sg->DBControl->SetAlign(alNone);
  sg->DBControl->SetVisible(true);
  showForm(form);
  // A record row takes one pixel more than its height, for the grid line; the title gets the same
  // extra pixel below.
  const int line = sg->DBControl->DefaultRowHeight() + 1;
  const int title = sg->DBControl->RowHeights(0);
  // Starting from a page of 8, the grid shrinks, grows and shrinks again; the 30 records can fill
  // each of these pages.
  for (int rows : {4, 12, 6}) {
    // Half a line to spare, and the grid's frame.
    sg->DBControl->SetBounds(0, 0, 300, sg->DBControl->Height() - sg->DBControl->ClientRect().height() + title + 1 +
                                            rows * line + line / 2);
    // The half line left over must not count as a row: room for 4.5 rows gives a page of 4.
    sg->ResizeBrow();
    EXPECT_EQ(panel->PBrowser->NrOfDSRows(), rows);
    EXPECT_EQ(sg->DBControl->RowCount(), rows + 1);
    EXPECT_FALSE(sg->DBControl->Cells(0, rows).isEmpty());  // the page is filled
  }

  // The header of the detail layout is written again as the grid scrolls
  // sideways.
  sg->DBControl->SetBounds(0, 0, 80, sg->DBControl->Height());
  sg->SetHeaderFooterPrim(QStringLiteral("Call;Name;Nr;A;B;C;D;E"), QString(), true, QString());
  // The head is emptied first, so the "Call" found after scrolling can only come from the header
  // being written again.
  sg->DBControl->SetCells(0, 0, QString());
  sg->DBControl->SetLeftCol(2);
  EXPECT_EQ(sg->LastLeftCol, 2);
  EXPECT_EQ(sg->DBControl->Cells(0, 0), QStringLiteral("Call"));
}

TEST_F(StringGrid, OnAnIsamFileKeysPageAndTheThumbReachesTheMiddle) {
  IsamShellScope shell;
  qy::TableDefinition def = sampleTable(QStringLiteral("QYSAMPLI"));
  def.keys[4].dup = true;  // the auto key is an ordinary key in ISAM files
  ToDatSample isamBinder(def);
  TdbSample isam(isamBinder, eTreiberIsam);
  ASSERT_NE(isam.getDB(), nullptr);
  ASSERT_NE(isam.getDB()->isam(), nullptr);
  for (int i = 1; i <= 500; ++i) {
    // Padding to three digits, as in I007, makes the text order of the keys the order of the
    // numbers.
    isam.set(QStringLiteral("I%1").arg(i, 3, 10, QChar(u'0')));
    ASSERT_TRUE(isam.Add());
  }
  // The row is the bare key here, so currentCall can be compared whole and its digits read as a
  // number.
  panel->events().OnBuildRow = [&](RowRec& RR) {
    TdbSample probe(isamBinder, eTreiberIsam);
    RR.Row = probe.FindByRef(RR.Ref) ? probe.getHauptKeyStr() : QString();
  };
  panel->brLayout = ebrLayoutLang;
  panel->InitBrowser(47, &isam, 1, false, TKeyStr{}, TKeyStr{}, false, form, true, false, false, true);
  sg = panel->BrowStringGridCtrl();
  // Without bindGrid the sizes are set by hand: 10 record rows plus the title in the grid, and 10
  // in both page counts, before the first page is built.
  sg->DBControl->SetRowCount(11);
  sg->lwFullPage = 10;
  panel->PBrowser->SetNrOfDSRows(10);
  panel->SetAndUpdateBrowser(-1, eBrowRefErste, true, QString());
  const auto currentCall = [&] { return panel->PBrowser->Row(panel->PBrowser->CurDSRow()).Row; };
  EXPECT_EQ(currentCall(), QStringLiteral("I001"));
  EXPECT_TRUE(sg->iProcessPostCommand(ssCtrl, VK_END, false));
  EXPECT_EQ(currentCall(), QStringLiteral("I500"));
  EXPECT_TRUE(sg->iProcessPostCommand(0, VK_PRIOR, false));
  EXPECT_EQ(currentCall(), QStringLiteral("I490"));  // a page up on the same screen row

  sg->UpdateVertScrollBar();
  ASSERT_EQ(sg->lwVertScale, 499);
  // Half of 499 is 249 in whole numbers. The record reached is only expected near the middle,
  // above 200 and below 300.
  int pos = sg->lwVertScale / 2;
  sg->OnScroll(scTrack, pos, sg->lwVertScale);
  const int middle = currentCall().mid(1).toInt();
  EXPECT_GT(middle, 200);
  EXPECT_LT(middle, 300);
  pos = 0;
  sg->OnScroll(scTrack, pos, sg->lwVertScale);
  EXPECT_EQ(currentCall(), QStringLiteral("I001"));
}

TEST(StringGridScale, TheScrollBarRunsToAtMost247) {
  // Ten records give 9, the large tables all stop at 247, and an empty table gives 0 rather than
  // -1.
  for (const auto& [records, scale] : {std::pair{5000, 247}, std::pair{3000, 247}, std::pair{10, 9}, std::pair{0, 0}})
    EXPECT_EQ(TvqBrowStringGridCtrl::VertScale(records), scale) << records;
}

TEST(KeyCommands, KeysGiveTheirCommands) {
  struct Case {
    TShiftState shift;
    TKeyCode key;
    int command;
  };
  // A letter alone gives 1000 plus its place after 'A': K is 10 places on, so 1010, and Z 1025. C
  // is an exception and gives 0, as does a digit.
  for (const Case& c : {Case{ssAlt, 'A', 0}, Case{ssCtrl, 'A', 183}, Case{ssShift, VK_F1, 141},
                        Case{ssShift, VK_F1 + 3, 140}, Case{ssCtrl | ssShift, 'A', 0}, Case{ssCtrl, 'Z', 185},
                        Case{ssCtrl, VK_F1 + 9, 178}, Case{ssCtrl, 'C', 0}, Case{0, VK_RETURN, 3},
                        Case{0, VK_F1 + 1, 150}, Case{0, 'K', 1010}, Case{0, 'Z', 1025}, Case{0, 'C', 0},
                        Case{0, '1', 0}, Case{0, 109, 198}, Case{ssLeft, VK_TAB, 179}})
    EXPECT_EQ(KeyToCommand(c.shift, c.key), c.command) << c.shift << " " << c.key;
}

TEST_F(StringGrid, AGridIsClickedAndPagedThroughTheWindowLayer) {
  bindGrid(40, ebrLayoutLang, 10, 3);
  showForm(form);
  sg->SetHeaderFooterPrim(QStringLiteral("Call;Name;DXCC"), QString(), true, QString());
  // bindGrid counted 10 times 3 cells to the page, but in this layout a record fills a whole row
  // with its fields in the columns. The page checked below is therefore the rows under the title.
  sg->Reinit();
  sg->UpdateBrowserScreen();
  processEventsUntil([&] { return sg->DBControl->Cells(1, 3) == QStringLiteral("Op 3"); });
  EXPECT_EQ(sg->DBControl->Cells(0, 0), QStringLiteral("Call"));
  EXPECT_EQ(sg->DBControl->Cells(1, 3), QStringLiteral("Op 3"));
  EXPECT_EQ(sg->lwFullPage, sg->DBControl->RowCount() - 1);
  clickCell(sg->DBControl, 0, 4);
  EXPECT_EQ(cur(), 4);
  EXPECT_EQ(panel->Browinternselect->internselectarray(), std::vector<int>({4}));
  focus(sg->DBControl);
  // Shift extends the mark from the clicked row 4 to row 5, so two rows are marked.
  pressKey(sg->DBControl, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(cur(), 5);
  EXPECT_EQ(panel->Browinternselect->anzmarkiert(), 2);
  // The picture is saved only once the resize timer has run out, when the grid has its final size.
  processEventsUntil([&] { return !panel->resizing().TimerResizeEnabled(); });
  saveScreen(form, QStringLiteral("browser_string_grid"));

  // A cut cell text is the hint; a head that sorts shows the hand.
  sg->DBControl->SetColWidths(1, 8);
  // Column 1 is now 8 pixels wide, too narrow for "Op 3", so the hint must carry the whole text.
  // Column 0 kept its width and gets no hint.
  const QRect cut = sg->DBControl->CellRect(1, 3);
  moveMouse(sg->DBControl, cut.center());
  EXPECT_EQ(sg->DBControl->Hint(), QStringLiteral("Op 3"));
  EXPECT_TRUE(sg->DBControl->ShowHint());
  moveMouse(sg->DBControl, sg->DBControl->CellRect(0, 3).center());
  EXPECT_FALSE(sg->DBControl->ShowHint());
  // The cast holds because the fixture's constructor installed this panel class. From here the
  // head of column 0 counts as sorting, while column 2 still gets the base class's answer.
  static_cast<StringGridPanel*>(panel)->sortingCol = 0;
  moveMouse(sg->DBControl, sg->DBControl->CellRect(0, 0).center());
  EXPECT_EQ(sg->DBControl->Cursor(), crHandPoint);
  moveMouse(sg->DBControl, sg->DBControl->CellRect(2, 0).center());
  EXPECT_EQ(sg->DBControl->Cursor(), crDefault);
}

}  // namespace
}  // namespace qy::test
