// The control grid and the data grid: the rows of a row source, its current
// record and the operator's moves.

#include <stdexcept>

#include "platform/widgets/builder.h"
#include "platform/widgets/db_ctrl_grid.h"
#include "platform/widgets/db_grid.h"
#include "tests/platform/layer_fixture.h"

namespace {

using namespace qy::test;

// Rows of "Call" and "Name", the current one first.
class Rows : public qy::RowSource {
 public:
  explicit Rows(int count) {
    for (int i = 0; i < count; ++i) rows << QStringList{QStringLiteral("DL%1ABC").arg(i), QStringLiteral("Name %1").arg(i)};
  }
  int RecordCount() const override { return static_cast<int>(rows.size()); }
  int RecNo() const override { return rows.isEmpty() ? -1 : recNo; }
  void SetRecNo(int r) override {
    if (failing) throw std::runtime_error("data set closed");
    recNo = r;
  }
  int FieldCount() const override { return 2; }
  QString FieldName(int f) const override { return f == 0 ? QStringLiteral("Call") : QStringLiteral("Name"); }
  QString Text(int r, int f) const override { return rows.value(r).value(f); }

  QList<QStringList> rows;
  int recNo = 0;
  bool failing = false;
};

using DataGrids = LayerTest;

TEST_F(DataGrids, ControlGridShowsPanelsOfRecordsAndFollowsTheCurrentOne) {
  Rows rows(20);
  auto* grid = qy::build<TDBCtrlGrid>(form, "grid", form, {0, 0, 300, 250});
  grid->SetColCount(2);
  grid->SetRowCount(3);
  grid->SetPanelWidth(140);
  grid->SetPanelHeight(80);
  QList<int> painted;
  grid->OnPaintPanel = [&](TDBCtrlGrid* g, int index) {
    painted << g->RecordOfPanel(index);
    g->Canvas()->Brush()->SetColor(index == g->PanelIndex() ? clYellow : clWhite);
    g->Canvas()->FillRect(QRect(0, 0, 20, 20));  // the panel's own corner
  };
  grid->SetRowSource(&rows);
  showForm(form);

  EXPECT_EQ(grid->ScrollBarSize(), 17);
  EXPECT_EQ(grid->ClientWidth(), 300 - 17);
  EXPECT_EQ(grid->PanelCount(), 6);
  EXPECT_EQ(grid->GetPanelBounds(3), QRect(140, 80, 140, 80));  // row by row
  EXPECT_EQ(grid->PanelAt(150, 90), 3);
  painted.clear();
  const QImage picture = grabClient(grid);
  EXPECT_EQ(qy::fromQColor(picture.pixelColor(144, 84)), clWhite);  // panel 3 at its own 0, 0
  EXPECT_EQ(qy::fromQColor(picture.pixelColor(4, 4)), clYellow);    // the current record's
  EXPECT_EQ(painted, QList<int>({0, 1, 2, 3, 4, 5}));

  // A click makes the panel's record current; keys move by a row of panels.
  click(grid, QPoint(150, 90));
  EXPECT_EQ(rows.recNo, 3);
  EXPECT_EQ(grid->PanelIndex(), 3);
  pressKey(grid, Qt::Key_Down);
  pressKey(grid, Qt::Key_Down);
  EXPECT_EQ(rows.recNo, 7);  // the view moved one row of panels down
  EXPECT_EQ(grid->RecordOfPanel(0), 2);
  EXPECT_EQ(grid->PanelIndex(), 5);
  pressKey(grid, Qt::Key_PageDown);
  pressKey(grid, Qt::Key_PageDown);
  pressKey(grid, Qt::Key_PageDown);
  EXPECT_EQ(rows.recNo, 19);
  EXPECT_EQ(grid->RecordOfPanel(4), 18);
  EXPECT_EQ(grid->RecordOfPanel(5), 19);

  // The data set moved on its own; fewer rows leave empty panels.
  rows.recNo = 0;
  rows.rows.resize(3);
  grid->DataChanged();
  EXPECT_EQ(grid->RecordOfPanel(0), 0);
  EXPECT_EQ(grid->RecordOfPanel(3), -1);
  grid->SetOrientation(goHorizontal);
  EXPECT_EQ(grid->ClientHeight(), 250 - 17);
  EXPECT_EQ(grid->GetPanelBounds(3), QRect(140, 0, 140, 80));  // column by column
}

TEST_F(DataGrids, DataGridShowsFieldsAndMovesTheDataSet) {
  Rows rows(6);
  auto* grid = qy::build<TDBGrid>(form, "dbgrid", form, {0, 0, 320, 200});
  grid->SetRowSource(&rows);
  showForm(form);

  ASSERT_EQ(grid->ColumnCount(), 2);  // from the fields
  EXPECT_EQ(grid->Columns(1)->Title.Caption, QStringLiteral("Name"));
  EXPECT_EQ(grid->ColCount(), 3);  // with the indicator
  EXPECT_EQ(grid->RowCount(), 7);  // with the titles
  EXPECT_EQ(grid->ColWidths(0), 11);
  const int rowHeight = grid->DefaultRowHeight();
  EXPECT_GT(rowHeight, 10);

  QList<QPair<int, QString>> drawn;
  grid->OnDrawColumnCell = [&](TObject*, QRect, int dataCol, TColumn* column, TGridDrawState) {
    drawn << qMakePair(dataCol, column->FieldName());
  };
  grabClient(grid);
  EXPECT_TRUE(drawn.contains(qMakePair(1, QStringLiteral("Name"))));

  clickCell(grid, 2, 4);
  EXPECT_EQ(rows.recNo, 3);
  EXPECT_FALSE(grid->EditorMode());
  clickCell(grid, 2, 4);  // the current cell again: the editor opens
  EXPECT_TRUE(grid->EditorMode());
  pressKey(grid, Qt::Key_Escape);
  EXPECT_FALSE(grid->EditorMode());
  pressKey(grid, Qt::Key_Down);
  EXPECT_EQ(rows.recNo, 4);
  rows.recNo = 1;
  grid->DataChanged();
  EXPECT_EQ(grid->Row(), 2);

  // A new column width is a new layout: the grid's own row heights again.
  grid->SetDefaultRowHeight(40);
  grid->Columns(0)->SetWidth(90);
  EXPECT_EQ(grid->ColWidths(1), 90);
  EXPECT_EQ(grid->DefaultRowHeight(), rowHeight);

  // Without editing, or with whole rows, no editor.
  grid->SetOptions(grid->Options() & ~dgEditing);
  clickCell(grid, 2, 2);
  EXPECT_FALSE(grid->EditorMode());
  // A data set that cannot move lets its error through the grid.
  rows.failing = true;
  grid->SetOptions(dgTitles | dgRowLines);
  EXPECT_EQ(grid->ColCount(), 2);  // no indicator
  EXPECT_THROW(grid->SetRow(5), std::runtime_error);
}

}  // namespace
