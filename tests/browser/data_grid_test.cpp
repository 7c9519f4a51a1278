// The data grid view of the list panel: columns built from the header and
// their widths, sorting by a click on a head, keys, the scroll bar's
// mapping, refreshing in place, and a grid of two hundred rows driven
// through the window layer.

#include "browser/grids/brow_dbgrid.h"
#include "browser/grids/vqbrow_dbgrid.h"
#include "controls/edits/vqedit.h"
#include "platform/widgets/menus.h"
#include "settings/setups.h"
#include "tests/browser/browser_panel_fixture.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

// A panel whose grid columns 1 and 3 (the first and third after the
// indicator) sort (entries 4 and 7).
class SortingPanel : public TvqBrowPanel {
 public:
  using TvqBrowPanel::TvqBrowPanel;
  int GetCol2KeyVis(int acol) override { return acol == 1 ? 4 : acol == 3 ? 7 : -1; }
  void SetSortlistItemIndex(int i) override {
    entry = i;
    ++sorted;
  }
  int entry = -1;
  int sorted = 0;
};

class DataGrid : public PanelTest {
 protected:
  void bindGrid(int rows) {
    addNumbered(rows);
    bind(ebrLayoutLang);
    view = panel->BrowDBGridCtrl();
    grid = dynamic_cast<TBrowDBGrid*>(panel->BrowDBGrid);
    panel->Browinternselect->internselect = eInternSelectIntern;
  }
  QStringList titles() {
    QStringList t;
    for (int c = 0; c < grid->ColumnCount(); ++c) t << grid->Columns(c)->Title.Caption;
    return t;
  }
  QStringList fields() {
    QStringList t;
    for (int c = 0; c < grid->ColumnCount(); ++c) t << grid->Columns(c)->FieldName();
    return t;
  }
  int x() { return panel->brzBreite(); }

  TvqBrowDBGridCtrl* view = nullptr;
  TBrowDBGrid* grid = nullptr;
};

TEST_F(DataGrid, TheHeaderBuildsTheColumnsOnce) {
  bindGrid(3);
  showForm(form);
  view->SetHeaderFooterPrim(QStringLiteral("Call; Name ;QTH; "), QString(QChar(254)), true, QStringLiteral("QTH : Name"),
                            false, true);
  EXPECT_EQ(titles(), QStringList({"Call", "Name", "QTH", ""}));
  // Two heads of one column make no calculated field; a blank head "_".
  EXPECT_EQ(fields(), QStringList({"Call", "Name", "Name", "_"}));
  EXPECT_EQ(data->CalcFields(), QStringList({"_", "calcfieldunsichtbar"}));
  view->InitDataSource(true);  // the fields are found anew by the next statement
  EXPECT_TRUE(data->CalcFields().isEmpty());
  view->SetHeaderFooterPrim(QStringLiteral("Call; Name ;QTH; "), QString(QChar(254)), true, QStringLiteral("QTH : Name"),
                            false, true);
  EXPECT_EQ(data->CalcFields(), QStringList({"_", "calcfieldunsichtbar"}));
  EXPECT_TRUE(panel->texts().lwFooter.isEmpty());
  EXPECT_EQ(grid->Columns(0)->Width(), 5 * x());
  // The last column takes the rest of the grid's width.
  int total = 5;
  for (int c = 0; c < grid->ColumnCount(); ++c) total += grid->Columns(c)->Width() + 1;
  EXPECT_EQ(total, grid->ClientRect().width() - 5);

  TColumn* first = grid->Columns(0);
  view->SetHeaderFooterPrim(QStringLiteral("Call; Name ;QTH; "), QStringLiteral("Summe"), true, QString(), false, true);
  EXPECT_EQ(grid->Columns(0), first);  // the same heads rebuild nothing
  EXPECT_EQ(panel->texts().lwFooter, QStringLiteral("Summe"));

  // A width kept for a column under the current key replaces the one of
  // its head, unless it is as wide as the grid.
  const int key = panel->GetCurrentKeyNr();
  panel->columnLayout().RegArr.Spalten[std::size_t(key - 1)][2] = 77;
  panel->columnLayout().RegArr.Spalten[std::size_t(key - 1)][3] = grid->Width();
  view->SetHeaderFooterPrim(QStringLiteral("A;BB;CCC;DD"), QString(), true, QString(), false, true);
  EXPECT_EQ(grid->Columns(1)->Width(), 77);
  EXPECT_EQ(grid->Columns(2)->Width(), 4 * x());

  // Widths: the handler with the head first, then the one by number.
  panel->events().OnBrowColWidths = [](int i) { return 10 * i; };
  view->SetHeaderFooterPrim(QStringLiteral("A;BB;CCC;D"), QString(), true, QString(), false, true);
  EXPECT_EQ(grid->Columns(1)->Width(), 20);
  panel->events().OnBrowColWidthsEx = [](int i, const QString& head) { return i == 2 ? 0 : 7 * int(head.size()); };
  view->SetHeaderFooterPrim(QStringLiteral("AA;BB;CCC;D"), QString(), true, QString(), false, true);
  EXPECT_EQ(grid->Columns(0)->Width(), 14);
  EXPECT_EQ(grid->Columns(1)->Width(), 3 * x());
  EXPECT_EQ(grid->Columns(2)->Width(), 21);

  // The titles run from white at the top to a darker colour at the bottom.
  const QRect title = grid->CellRect(2, 0);
  const QImage shot = grabClient(grid);
  EXPECT_GE(shot.pixelColor(title.right() - 3, title.top() + 1).lightness(), 250);
  EXPECT_LT(shot.pixelColor(title.right() - 3, title.bottom() - 1).lightness(),
            shot.pixelColor(title.right() - 3, title.top() + 2).lightness());

  // Printing asks the grid's columns.
  EXPECT_EQ(panel->GridColCount(), 5);
  EXPECT_EQ(panel->GridColTitle(3), QStringLiteral("CCC"));
  EXPECT_EQ(panel->GridColWidths(3, false, false), 21);
}

TEST_F(DataGrid, AClickOnAHeadSortsUnlessItHitsABorder) {
  auto* sorting = usePanel<SortingPanel>();
  bindGrid(3);
  showForm(form);
  view->SetHeaderFooterPrim(QStringLiteral("Call;Name;QTH"), QString(), true, QString(), false, true);
  sorting->sorted = 0;
  const QRect qth = grid->CellRect(3, 0);
  struct Case {
    QPoint at;
    int sorted;
  };
  for (const Case& c : {Case{qth.center(), 1}, Case{QPoint(qth.left() + 3, qth.center().y()), 1},
                        Case{grid->CellRect(2, 0).center(), 1}, Case{grid->CellRect(1, 0).center(), 2}}) {
    view->BrowGridMouseDown(mbLeft, 0, c.at.x(), c.at.y());
    EXPECT_EQ(sorting->sorted, c.sorted) << c.at.x();
  }
  EXPECT_EQ(sorting->entry, 4);
}

TEST_F(DataGrid, KeysMoveAndMark) {
  bindGrid(200);
  showForm(form);
  TvqBrowSelect& s = *panel->Browinternselect;
  data->SetRecNo(3);
  grid->SetCurrentRowSelected(true);
  for (TKeyCode key : {VK_END, VK_NEXT}) {
    data->First();
    grid->SetCurrentRowSelected(true);
    EXPECT_TRUE(view->iProcessPostCommand(ssCtrl, key, false));
    EXPECT_EQ(data->RecNo(), 199);
    EXPECT_EQ(grid->SelectedCount(), 0);
  }
  data->SetRecNo(195);
  s.MarkiereAktuelleZeile(195 + grid->FixedRows(), 1, mbLeft, 0);
  EXPECT_TRUE(view->iProcessPostCommand(ssShift, VK_END, false));
  EXPECT_EQ(grid->SelectedCount(), 5);
  EXPECT_TRUE(view->iProcessPostCommand(0, VK_UP, false));  // clears and marks the new row
  EXPECT_EQ(grid->SelectedCount(), 1);
  EXPECT_TRUE(grid->CurrentRowSelected());
  EXPECT_TRUE(view->iProcessPostCommand(ssShift, VK_UP, false));
  EXPECT_EQ(grid->SelectedCount(), 2);
  EXPECT_FALSE(view->iProcessPostCommand(ssShift, 'A', false));

  // Everything selected: every row of the statement, the far ones too.
  EXPECT_EQ(view->GridSelectAll(), 200);
  EXPECT_EQ(grid->SelectedCount(), 200);
  data->First();
  EXPECT_TRUE(grid->CurrentRowSelected());
}

TEST_F(DataGrid, TheScrollThumbMapsOntoTheRows) {
  bindGrid(200);
  view->VertScrollMax = 100;
  struct Case {
    int from;
    int thumb;
    int to;
  };
  for (const Case& c : {Case{30, 3, 0},     // below 5 while beyond 10: first row
                        Case{10, 3, 6},     // near the top already: moves by 200 x (3 - 5) / 100
                        Case{100, 97, 199}, // within 5 of the end, more than 10 below: last row
                        Case{0, 50, 100}, Case{150, 0, 0}, Case{20, 100, 199}}) {
    data->SetRecNo(c.from);
    int pos = c.thumb;
    view->OnScroll(scTrack, pos, 100);
    EXPECT_EQ(data->RecNo(), c.to) << c.from << " " << c.thumb;
  }
  data->SetRecNo(99);
  int pos = 0;
  view->OnScroll(scLineDown, pos, 100);
  EXPECT_EQ(data->RecNo(), 100);
  EXPECT_EQ(pos, 50);
}

TEST_F(DataGrid, ARequestKeepsTheQueryAndTheRow) {
  bindGrid(20);
  const int opens = data->OpenCount();
  data->SetRecNo(6);
  view->SetAndUpdateBrowserEx(QString(), 7, eBrowRefExakt, false);
  EXPECT_EQ(data->OpenCount(), opens);
  EXPECT_EQ(data->RowId(), 7);
  // Forced: read anew, on the same row.
  panel->SetAndUpdateBrowser(0, eBrowRefNone, true, QString());
  EXPECT_EQ(data->OpenCount(), opens);
  EXPECT_EQ(data->RowId(), 7);
  // The key of the current row does not move the cursor.
  view->SetAndUpdateBrowserEx(QStringLiteral("C007"), 0, eBrowRefExakt, false);
  EXPECT_EQ(data->RowId(), 7);
  view->SetAndUpdateBrowserEx(QStringLiteral("C0095"), 0, eBrowRefExakt, false);
  EXPECT_EQ(data->RowId(), 10);
  data->SetRecNo(6);
  // A record that is gone: not found, the cursor stays on its row.
  erase(QStringLiteral("C012"));
  view->SetAndUpdateBrowserEx(QString(), 12, eBrowRefExakt, true);
  EXPECT_FALSE(panel->BrowDBListeCtrl()->LastResultLocate);
  EXPECT_EQ(data->RowId(), 7);
  // Read anew, the row stays on its screen line: the last one, or one in
  // the middle after rows above it went.
  showForm(form);
  data->SetRecNo(0);
  grid->DataChanged();
  const int lastLine = grid->VisibleRowCount() - 1;
  ASSERT_GT(lastLine, 3);
  data->SetRecNo(lastLine + 2);
  grid->DataChanged();
  const int line = grid->Row() - grid->TopRow();
  EXPECT_EQ(line, lastLine);
  EXPECT_TRUE(view->refresh_Position(true));
  EXPECT_EQ(grid->Row() - grid->TopRow(), line);
  const qint64 id = data->RowId();
  erase(QStringLiteral("C001"));
  EXPECT_TRUE(view->refresh_Position(true));
  EXPECT_EQ(data->RowId(), id);
  EXPECT_EQ(grid->Row() - grid->TopRow(), line);

  // One record: a refresh only refreshes.
  TvqBrowDBGridCtrl* v = view;
  panel->query().SetFDLimit(1);
  panel->SetAndUpdateBrowser(0, eBrowRefErste, true, QString());
  EXPECT_EQ(data->RecordCount(), 1);
  EXPECT_TRUE(v->refresh_Position(true));
}

TEST_F(DataGrid, TwoHundredRowsAreClickedDraggedAndPagedThroughTheWindowLayer) {
  bindGrid(200);
  auto* menu = new TPopupMenu(form);
  auto* item = new TMenuItem(menu);
  item->SetCaption(QStringLiteral("Bearbeiten"));
  menu->Items()->Add(item);
  panel->brRowMenue = menu;
  showForm(form);
  view->SetHeaderFooterPrim(QStringLiteral("Call;Name;DXCC"), QString(), true, QString(), false, true);
  processEventsUntil([&] { return !grid->CellRect(1, 3).isEmpty(); });

  clickCell(grid, 1, 3);
  EXPECT_EQ(data->RowId(), 3);
  EXPECT_EQ(grid->SelectedCount(), 1);
  click(grid, grid->CellRect(2, 6).center(), Qt::ShiftModifier);
  EXPECT_EQ(data->RowId(), 6);
  EXPECT_EQ(grid->SelectedCount(), 4);
  // A drag from an unmarked row over three rows marks those.
  drag(grid, grid->CellRect(1, 8).center(), grid->CellRect(2, 10).center());
  EXPECT_EQ(grid->SelectedCount(), 3);
  EXPECT_TRUE(grid->IsSelected(9));
  EXPECT_FALSE(panel->Browinternselect->internselect_img_);
  // Ctrl-click: the grid's own selection toggles the row.
  click(grid, grid->CellRect(1, 13).center(), Qt::ControlModifier);
  EXPECT_TRUE(grid->IsSelected(13));
  EXPECT_EQ(grid->SelectedCount(), 4);
  click(grid, grid->CellRect(1, 13).center(), Qt::ControlModifier);
  EXPECT_EQ(grid->SelectedCount(), 3);
  saveScreen(form, QStringLiteral("browser_data_grid_marked"));

  // The row menu opens at the mouse on the screen.
  const QPoint at = grid->CellRect(2, 4).center();
  rightClick(grid, at);
  EXPECT_EQ(panel->Browinternselect->internselectbookmark, 4);
  EXPECT_EQ(view->LastRowMenuAt, grid->ClientToScreen(at));
  menu->CloseMenu();

  focus(grid);
  pressKey(grid, Qt::Key_End, Qt::ControlModifier);
  processEventsUntil([&] { return data->RowId() == 200; });
  EXPECT_EQ(data->RowId(), 200);
  EXPECT_EQ(grid->SelectedCount(), 0);
  saveScreen(form, QStringLiteral("browser_data_grid_end"));
}

TEST_F(DataGrid, CallsAreBoldWhenTheSettingsSaySo) {
  bindGrid(5);
  panel->events().OnCalcFields = [](TBrowDataSet* ds) {
    ds->SetCalcValue(QStringLiteral("Call."), ds->FieldText(QStringLiteral("Call")));
  };
  showForm(form);
  view->SetHeaderFooterPrim(QStringLiteral("Call.;Name"), QString(), true, QString(), false, true);
  // The dark pixels of the first column's data cells.
  const auto ink = [&] {
    const QImage picture = grabClient(grid);
    const QRect cells = grid->CellRect(1, 1).united(grid->CellRect(1, 5));
    int dark = 0;
    for (int y = cells.top(); y <= cells.bottom(); ++y)
      for (int x = cells.left(); x <= cells.right(); ++x) dark += qGray(picture.pixel(x, y)) < 100;
    return dark;
  };
  oSetups->getWeitere()->Callfett = false;
  const int regular = ink();
  oSetups->getWeitere()->Callfett = true;
  const int bold = ink();
  oSetups->getWeitere()->Callfett = false;
  EXPECT_GT(regular, 0);
  EXPECT_GT(bold, regular + regular / 10);
}

// The settings object hands a list window the control its panel shows:
// the grid of the detailed layout, the list of the short one.
TEST_F(DataGrid, TheSettingsGiveTheControlThePanelShows) {
  bindGrid(2);
  EXPECT_EQ(oSetups->ControlweicheFuerQY7(panel), grid);
  bind(ebrLayoutKurz);
  EXPECT_EQ(oSetups->ControlweicheFuerQY7(panel), panel->BrowDBListeCtrl()->DBControl);
  EXPECT_EQ(oSetups->ControlweicheFuerQY7(form), nullptr);
  EXPECT_EQ(oSetups->ControlweicheFuerQY7(nullptr), nullptr);
}

// Keys pressed on the grid reach the panel, which hands them to the grid:
// Return takes the row, Delete asks before deleting, Shift+Down marks
// through the marking object; a key the grid used empties the search
// field, one it leaves goes to the window and keeps the field's text.
TEST_F(DataGrid, KeysOnTheGridGoThroughThePanel) {
  bindGrid(20);
  showForm(form);
  focus(grid);
  int entered = 0, asked = 0, posted = 0;
  panel->events().OnBrowEnter = [&] { ++entered; };
  panel->events().OnBefore_Loesch = [&] { return ++asked < 0; };  // declines: nothing is deleted
  panel->events().OnProcessPostCommand = [&] { return ++posted < 0; };
  const auto search = [&](const QString& text) {
    panel->footer().Suchfelddontchange = true;
    panel->footer().eFooterSuchFeld->SetText(text);
    panel->footer().Suchfelddontchange = false;
  };
  search(QStringLiteral("C01"));
  pressKey(grid, Qt::Key_Return);
  EXPECT_EQ(entered, 1);
  EXPECT_TRUE(panel->footer().eFooterSuchFeld->Text().isEmpty());
  search(QStringLiteral("C01"));
  pressKey(grid, Qt::Key_Delete);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(data->RecordCount(), 20);
  EXPECT_TRUE(panel->footer().eFooterSuchFeld->Text().isEmpty());
  search(QStringLiteral("C01"));
  pressKey(grid, Qt::Key_F5);
  EXPECT_EQ(posted, 1);
  EXPECT_EQ(panel->footer().eFooterSuchFeld->Text(), QStringLiteral("C01"));

  data->SetRecNo(5);
  panel->AddSelectRow_Current(3);
  pressKey(grid, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(data->RecNo(), 6);
  EXPECT_EQ(panel->Browinternselect->anzmarkiert(), 2);
}

// The SQL list's Shift moves mark through the marking object; a plain move
// clears the marks and marks the row it reaches.
TEST_F(DataGrid, TheListsShiftMovesMarkRows) {
  addNumbered(20);
  bind(ebrLayoutKurz);
  panel->Browinternselect->internselect = eInternSelectIntern;
  data->SetRecNo(5);
  panel->AddSelectRow_Current(3);
  TKeyCode key = VK_DOWN;
  panel->commands().BrowKeyDown(key, ssShift);
  EXPECT_EQ(panel->Browinternselect->anzmarkiert(), 2);
  EXPECT_TRUE(panel->Browinternselect->istmarkiert_FindRef(int(data->RowId())));
  key = VK_DOWN;
  panel->commands().BrowKeyDown(key, 0);
  EXPECT_EQ(panel->Browinternselect->anzmarkiert(), 1);
}

}  // namespace
}  // namespace qy::test
