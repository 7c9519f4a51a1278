#include "browser/grids/brow_dbgrid.h"

#include <algorithm>

#include "browser/data/brow_dataset.h"

TBrowDataSet* TBrowDBGrid::DataSet() const { return dynamic_cast<TBrowDataSet*>(RowSource()); }

bool TBrowDBGrid::IsSelected(qint64 id) const {
  return id > 0 && std::binary_search(selected_.begin(), selected_.end(), id);
}

void TBrowDBGrid::SetSelected(qint64 id, bool on) {
  if (id <= 0) return;
  const auto at = std::lower_bound(selected_.begin(), selected_.end(), id);
  const bool there = at != selected_.end() && *at == id;
  if (on && !there) selected_.insert(at, id);
  if (!on && there) selected_.erase(at);
  Invalidate();
}

void TBrowDBGrid::ClearSelection() {
  if (selected_.empty()) return;
  selected_.clear();
  Invalidate();
}

bool TBrowDBGrid::CurrentRowSelected() const {
  const TBrowDataSet* ds = DataSet();
  return ds && ds->RecordCount() > 0 && IsSelected(ds->RowId());
}

void TBrowDBGrid::SetCurrentRowSelected(bool on) {
  if (const TBrowDataSet* ds = DataSet(); ds && ds->RecordCount() > 0) SetSelected(ds->RowId(), on);
}

// While a data row paints, the data set reads that row, so that the cell
// painting finds its fields; a selected row paints as a marked one.
void TBrowDBGrid::DrawCell(int ACol, int ARow, QRect ARect, TGridDrawState AState) {
  TBrowDataSet* ds = DataSet();
  const int record = ARow - FixedRows();
  const bool dataRow = ds && ARow >= FixedRows() && record < ds->RecordCount();
  if (dataRow) {
    ds->SetActiveRecord(record);
    if (IsSelected(ds->FieldText(QStringLiteral("hrowID")).toLongLong())) AState |= gdRowSelected;
  }
  TvqMouseDBGrid::DrawCell(ACol, ARow, ARect, AState);
  if (dataRow) ds->SetActiveRecord(-1);
}

// Ctrl-click of a grid that selects several rows toggles the row under
// the mouse, after the grid made it the current one.
void TBrowDBGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TvqMouseDBGrid::MouseDown(button, shift, x, y);
  if (button != mbLeft || !(shift & ssCtrl) || !(Options() & dgMultiSelect)) return;
  int col = -1, row = -1;
  MouseToCell(x, y, col, row);
  if (row >= FixedRows() && row == Row()) SetCurrentRowSelected(!CurrentRowSelected());
}
