// String grids: cells, the current cell by keys, mouse and wheel with the
// veto of OnSelectCell, scrolling, geometry and the drawing of each cell.

#include <QImage>

#include "platform/widgets/builder.h"
#include "platform/widgets/grid.h"
#include "tests/fixtures/platform/qt_print.h"
#include "tests/platform/layer_fixture.h"

namespace {

using namespace qy::test;

class Grids : public LayerTest {
 protected:
  Grids() {
    grid = qy::build<TStringGrid>(form, "GridMulties", form, {8, 8, 261, 101});
    grid->SetColCount(4);
    grid->SetRowCount(20);
    grid->SetDefaultColWidth(60);
    grid->SetDefaultRowHeight(18);
    grid->SetScrollBars(ssNone);
    for (int row = 0; row < 20; ++row)
      for (int col = 0; col < 4; ++col) grid->SetCells(col, row, QStringLiteral("%1/%2").arg(col).arg(row));
    showForm(form);
  }
  TStringGrid* grid;
};

TEST_F(Grids, KeysMouseAndWheelMoveTheCurrentCellUnlessOnSelectCellRefuses) {
  grid->OnSelectCell = [this](TObject*, int col, int row, bool& can) {
    log << QStringLiteral("select %1,%2").arg(col).arg(row);
    can = !(col == 2 && row == 2);
  };
  grid->OnClick = noting("click");
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->Row(), 1);
  focus(grid);
  pressKey(grid, Qt::Key_Down);
  pressKey(grid, Qt::Key_Right);  // refused: 2,2
  EXPECT_EQ(QPoint(grid->Col(), grid->Row()), QPoint(1, 2));
  clickCell(grid, 3, 3);
  EXPECT_EQ(QPoint(grid->Col(), grid->Row()), QPoint(3, 3));
  clickCell(grid, 0, 1);  // a fixed cell is not selected
  EXPECT_EQ(QPoint(grid->Col(), grid->Row()), QPoint(3, 3));
  EXPECT_EQ(log, QStringList({"select 1,2", "click", "select 2,2", "select 3,3", "click"}));

  // Down beyond the last shown row scrolls; Ctrl+End goes to the last row.
  log.clear();
  grid->OnSelectCell = nullptr;
  grid->OnTopLeftChanged = noting("top left");
  const int shown = grid->VisibleRowCount();
  EXPECT_EQ(shown, 4);  // (101 - 19) / 19 rows of 18 and a line fit below the fixed row
  for (int i = 0; i < shown; ++i) pressKey(grid, Qt::Key_Down);
  EXPECT_EQ(grid->Row(), 7);
  EXPECT_EQ(grid->TopRow(), 4);
  pressKey(grid, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(grid->Row(), 19);
  EXPECT_EQ(grid->TopRow(), 16);
  EXPECT_EQ(log.count("top left"), 4);
  grid->SetRow(1);
  EXPECT_EQ(grid->TopRow(), 1);
  // The wheel moves the current row, as the toolkit's grids do.
  turnWheel(grid, -120);
  EXPECT_EQ(grid->Row(), 2);
}

TEST_F(Grids, CellsAndPointsMapBothWays) {
  EXPECT_EQ(grid->CellRect(0, 0), QRect(0, 0, 60, 18));
  EXPECT_EQ(grid->CellRect(2, 3), QRect(122, 57, 60, 18));
  grid->SetTopRow(5);
  EXPECT_EQ(grid->CellRect(2, 3), QRect());  // scrolled away
  EXPECT_EQ(grid->CellRect(2, 5), QRect(122, 19, 60, 18));
  int col = 0, row = 0;
  grid->MouseToCell(130, 25, col, row);
  EXPECT_EQ(QPoint(col, row), QPoint(2, 5));
  grid->MouseToCell(130, 5, col, row);
  EXPECT_EQ(QPoint(col, row), QPoint(2, 0));  // the fixed row stays
  grid->MouseToCell(250, 5, col, row);        // right of the last column
  EXPECT_EQ(QPoint(col, row), QPoint(-1, -1));
}

TEST_F(Grids, WithoutLinesInItsOptionsTheGridLeavesNoRoomForThem) {
  grid->SetOptions(goFixedHorzLine | goHorzLine);  // rows keep their lines
  EXPECT_EQ(grid->CellRect(2, 3), QRect(120, 57, 60, 18));
  grid->SetOptions(goRowSelect);
  EXPECT_EQ(grid->CellRect(2, 3), QRect(120, 54, 60, 18));
  int col = 0, row = 0;
  grid->MouseToCell(120, 54, col, row);
  EXPECT_EQ(QPoint(col, row), QPoint(2, 3));
  grid->SetObjects(2, 3, 1);
  EXPECT_EQ(grid->Objects(2, 3), 1);
  EXPECT_EQ(grid->Objects(3, 19), 0);
}

TEST_F(Grids, EachCellIsDrawnWithItsStateAfterTheDefaultDrawing) {
  grid->SetOptions(grid->Options() | goRowSelect);
  QMap<QString, TGridDrawState> states;
  grid->OnDrawCell = [&](TObject*, int col, int row, QRect rect, TGridDrawState state) {
    states[QStringLiteral("%1,%2").arg(col).arg(row)] = state;
    if (col == 3 && row == 2) {
      // A colour on which the selection's white reads.
      grid->Canvas()->Brush()->SetColor(clMaroon);
      grid->Canvas()->FillRect(rect.adjusted(2, 2, -2, -2));
    }
  };
  grid->SetRow(2);
  focus(grid);
  const QImage picture = grabClient(grid);
  saveScreen(form, QStringLiteral("platform_string_grid"));
  EXPECT_EQ(states.value("0,0"), TGridDrawState(gdFixed));
  EXPECT_EQ(states.value("2,2"), TGridDrawState(gdSelected));  // the whole row is selected
  EXPECT_EQ(states.value("1,2"), TGridDrawState(gdSelected | gdFocused));
  EXPECT_EQ(states.value("2,3"), 0u);
  const QRect cell = grid->CellRect(3, 2);
  EXPECT_EQ(picture.pixelColor(cell.center()), QColor(128, 0, 0));
  EXPECT_EQ(picture.pixelColor(cell.topLeft()), qy::toQColor(clHighlight));
  EXPECT_EQ(picture.pixelColor(grid->CellRect(2, 3).topLeft() + QPoint(1, 14)), qy::toQColor(clWindow));
}

}  // namespace
