// Marking rows of a list panel: the reference list of the SQL list (free
// slots reused, cleared when empty), the data grid's own selected rows,
// clicks and ranges by anchor, and dragging a rectangle.

#include "browser/grids/brow_dbgrid.h"
#include "browser/panel/vqbrow_select.h"
#include "platform/widgets/bitmap.h"
#include "tests/browser/browser_panel_fixture.h"

namespace qy::test {
namespace {

class Marking : public PanelTest {
 protected:
  void bindMarking(enumbrLayoutInhalt layout, int rows = 12) {
    addNumbered(rows);
    bind(layout);
    panel->Browinternselect->internselect = eInternSelectIntern;
    panel->events().OnInternselect = [this] { ++told; };
  }
  TvqBrowSelect& select() { return *panel->Browinternselect; }
  TBrowDBGrid* grid() { return dynamic_cast<TBrowDBGrid*>(panel->BrowDBGrid); }
  // The grid row of a record (the title row is row 0).
  int gridRow(int recNo) { return recNo + grid()->FixedRows(); }
  std::vector<qint64> selected() {
    std::vector<qint64> ids;
    for (int i = 0; i < grid()->SelectedCount(); ++i) ids.push_back(grid()->SelectedAt(i));
    return ids;
  }

  int told = 0;
};

TEST_F(Marking, TheReferenceListReusesFreeSlotsAndIsWalkedInOrder) {
  bindMarking(ebrLayoutKurz);
  TvqBrowSelect& s = select();
  for (int ref : {5, 7, 9}) s.markiere_Current(ref, 1);
  s.markiere_Current(7, 0);
  s.markiere_Current(11, 1);
  EXPECT_EQ(s.internselectarray(), std::vector<int>({5, 11, 9}));
  s.markiere_Current(5, 1);  // already marked: nothing
  EXPECT_EQ(told, 5);

  s.markiere_Current(11, 2);
  EXPECT_EQ(s.internselectarray(), std::vector<int>({5, 0, 9}));
  s.markiere_Current(11, 2);
  EXPECT_EQ(s.internselectarray(), std::vector<int>({5, 11, 9}));

  // The walk loads each marked record into the table object.
  ASSERT_TRUE(panel->internselect_erste());
  QStringList walked;
  do {
    ASSERT_TRUE(panel->internselect_getDBFeld());
    walked << table->getHauptKeyStr();
  } while (panel->internselect_naechste());
  EXPECT_EQ(walked, QStringList({"C005", "C011", "C009"}));

  for (int ref : {5, 11, 9}) s.markiere_Current(ref, 0);
  EXPECT_EQ(s.anzmarkiert(), 0);
  EXPECT_EQ(s.internselectarray().size(), 3u);
  EXPECT_FALSE(s.istmarkiert_(5));  // the scan finds no mark and clears the list
  EXPECT_TRUE(s.internselectarray().empty());
  EXPECT_FALSE(panel->internselect_erste());

  // Removing every mark acts only while the panel marks internally.
  s.markiere_Current(3, 1);
  panel->Browinternselect->internselect = eInternSelectdbSelect;
  panel->internselect_LoescheAlleMarker();
  EXPECT_EQ(s.anzmarkiert(), 1);
  panel->Browinternselect->internselect = eInternSelectIntern;
  panel->internselect_LoescheAlleMarker();
  EXPECT_EQ(s.anzmarkiert(), 0);
}

TEST_F(Marking, OneMarkCountsOnlyOffTheCurrentRow) {
  bindMarking(ebrLayoutKurz);
  TvqBrowSelect& s = select();
  ASSERT_EQ(data->RowId(), 1);
  s.markiere_Current(1, 1);
  EXPECT_FALSE(s.markiert());
  s.markiere_Current(1, 0);
  s.markiere_Current(2, 1);
  EXPECT_TRUE(s.markiert());
  s.markiere_Current(1, 1);
  EXPECT_TRUE(s.markiert());
}

TEST_F(Marking, TheDataGridKeepsItsOwnSelectedRows) {
  bindMarking(ebrLayoutLang);
  TvqBrowSelect& s = select();
  data->SetRecNo(4);
  s.markiere_Current(0, 1);
  data->First();
  EXPECT_FALSE(s.markiert());  // one selected row, though not the current one
  EXPECT_EQ(s.anzmarkiert(), 1);
  EXPECT_TRUE(s.istmarkiert_FindRef(5));
  EXPECT_EQ(data->RowId(), 5);  // stays on the located row
  s.markiere_FindRef(8, 2);
  EXPECT_TRUE(s.markiert());
  ASSERT_TRUE(s.erste());
  ASSERT_TRUE(s.getDBFeld());
  EXPECT_EQ(table->getHauptKeyStr(), QStringLiteral("C005"));
  ASSERT_TRUE(s.naechste());
  ASSERT_TRUE(s.getDBFeld());
  EXPECT_EQ(table->getHauptKeyStr(), QStringLiteral("C008"));
  EXPECT_FALSE(s.naechste());
  EXPECT_TRUE(s.istmarkiert_ColRow(1, gridRow(7)));
  EXPECT_FALSE(s.istmarkiert_ColRow(1, gridRow(2)));
  panel->internselect_LoescheAlleMarker();
  EXPECT_EQ(grid()->SelectedCount(), 0);
}

TEST_F(Marking, ClicksMarkByButtonAndShiftFromTheAnchor) {
  bindMarking(ebrLayoutLang);
  TvqBrowSelect& s = select();
  // Shift-click before any anchor: the anchor only.
  s.MarkiereAktuelleZeile(gridRow(2), 1, mbLeft, ssShift);
  EXPECT_EQ(grid()->SelectedCount(), 0);
  EXPECT_EQ(s.internselectbookmark, 3);

  s.MarkiereAktuelleZeile(gridRow(3), 1, mbLeft, 0);
  EXPECT_EQ(selected(), std::vector<qint64>({4}));
  s.MarkiereAktuelleZeile(gridRow(6), 1, mbLeft, ssShift);
  EXPECT_EQ(selected(), std::vector<qint64>({4, 5, 6, 7}));
  EXPECT_EQ(data->RowId(), 7);
  // Upwards from the same anchor.
  s.MarkiereAktuelleZeile(gridRow(1), 1, mbLeft, ssShift);
  EXPECT_EQ(selected(), std::vector<qint64>({2, 3, 4, 5, 6, 7}));

  // Ctrl-click while the panel marks: the grid's own selection handles it.
  s.MarkiereAktuelleZeile(gridRow(10), 1, mbLeft, ssCtrl);
  EXPECT_EQ(data->RowId(), 2);
  EXPECT_EQ(grid()->SelectedCount(), 6);
  // The right button toggles when the panel does not mark internally.
  panel->Browinternselect->internselect = eInternSelectNone;
  s.MarkiereAktuelleZeile(gridRow(10), 1, mbRight, 0);
  s.MarkiereAktuelleZeile(gridRow(10), 1, mbRight, 0);
  EXPECT_EQ(grid()->SelectedCount(), 6);
}

TEST_F(Marking, ARangeWhoseAnchorLeftTheDataSetStopsAtItsEnd) {
  bindMarking(ebrLayoutKurz);
  TvqBrowSelect& s = select();
  s.internselectbookmark = 5;
  data->SetRecNo(7);
  s.AddSelectRow_Current(2);
  EXPECT_EQ(s.internselectarray(), std::vector<int>({5, 6, 7, 8}));

  // The anchor's record is gone after a re-read: only the current row.
  erase(QStringLiteral("C003"));
  s.LoescheAlleMarker();
  s.internselectbookmark = 3;
  panel->SetAndUpdateBrowser(0, eBrowRefNone, true, QString());
  data->SetRecNo(9);
  s.AddSelectRow_Current(2);
  EXPECT_EQ(s.internselectarray(), std::vector<int>({11}));
}

TEST_F(Marking, ADragSetsOrRemovesACellOncePerMode) {
  bindMarking(ebrLayoutKurz, 3);
  TvqBrowSelect& s = select();
  s.ErstelleImg(10, 10, ssDouble);
  EXPECT_FALSE(s.internselect_rect_vis);
  s.ErstelleImg(10, 10, 0);
  EXPECT_TRUE(s.internselect_rect_vis);
  for (int row : {5, 150}) {
    s.AddSelectRow_ColRow(3, 1, row);
    EXPECT_TRUE(s.istmarkiert_(row)) << row;
    s.markiere_Current(row, 0);
    s.AddSelectRow_ColRow(3, 1, row);  // remembered up to 100, not beyond
    EXPECT_EQ(s.istmarkiert_(row), row > TvqBrowSelect::MausFeldMax) << row;
  }
  s.AddSelectRow_ColRow(4, 1, 5);
  s.AddSelectRow_ColRow(3, 1, 5);
  EXPECT_TRUE(s.istmarkiert_(5));
  s.LoescheImg();
  EXPECT_FALSE(s.internselect_rect_vis);
}

TEST_F(Marking, TheDraggedRectangleTintsTheCellsUnderIt) {
  bindMarking(ebrLayoutLang);
  TvqBrowSelect& s = select();
  s.ErstelleImg(30, 30, 0);
  int cl, rt, cr, rb;
  s.ImgSetBounds(10, 20, cl, rt, cr, rb);
  EXPECT_EQ(s.internselect_img_rect, QRect(11, 21, 20, 10));
  TBitmap cell(60, 60);
  cell.Canvas()->Brush()->SetColor(clWhite);
  cell.Canvas()->FillRect(QRect(0, 0, 60, 60));
  s.ZeichneImg(cell.Canvas(), QRect(0, 0, 40, 40));
  const QImage picture = cell.image();
  // $ECCAA8 (red 168, green 202, blue 236) at 80 of 255 over white.
  const QColor tinted = picture.pixelColor(15, 25);
  EXPECT_NEAR(tinted.red(), 255 - (255 - 168) * 80 / 255, 2);
  EXPECT_NEAR(tinted.green(), 255 - (255 - 202) * 80 / 255, 2);
  EXPECT_NEAR(tinted.blue(), 255 - (255 - 236) * 80 / 255, 2);
  EXPECT_EQ(picture.pixelColor(35, 35), QColor(Qt::white));
  EXPECT_EQ(picture.pixelColor(15, 10), QColor(Qt::white));
}

}  // namespace
}  // namespace qy::test
