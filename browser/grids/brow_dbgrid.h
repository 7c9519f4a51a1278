#pragma once
// TBrowDBGrid: the data grid of the list panel's SQL grid view. Besides the
// mouse grid's hot row and title row it keeps its own list of selected rows
// (by their hrowID, the data set's bookmark): a Ctrl-click toggles the row
// under the mouse while the grid selects several rows, selected rows paint
// as marked, and the marking object walks and edits the list.

#include <QtGlobal>
#include <vector>

#include "controls/grids/vqmousedbgrid.h"

class TBrowDataSet;

class TBrowDBGrid : public TvqMouseDBGrid {
 public:
  explicit TBrowDBGrid(TComponent* AOwner) : TvqMouseDBGrid(AOwner) {}

  TBrowDataSet* DataSet() const;
  // The selected rows in ascending hrowID order.
  int SelectedCount() const { return int(selected_.size()); }
  qint64 SelectedAt(int i) const { return selected_.at(std::size_t(i)); }
  bool IsSelected(qint64 id) const;
  void SetSelected(qint64 id, bool on);
  void ClearSelection();
  // The data set's current row; false without one.
  bool CurrentRowSelected() const;
  void SetCurrentRowSelected(bool on);
  bool CurrentRecordMarked() const override { return CurrentRowSelected(); }

 protected:
  void DrawCell(int ACol, int ARow, QRect ARect, TGridDrawState AState) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  std::vector<qint64> selected_;
};
