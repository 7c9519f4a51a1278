#pragma once
// A grid panel: a panel that lays its children out in a grid of cells, one
// child a cell, row by row in the order the children were placed. A column
// (row) is sized by its style: an absolute width (height) in pixels, a
// percentage of what the absolute ones leave, or, automatically, the
// widest (highest) child in it.

#include <QList>

#include "platform/widgets/panel.h"

enum TSizeStyle { ssAbsolute, ssPercent, ssAuto };

// A column or a row of the grid.
struct TCellItem {
  TSizeStyle SizeStyle = ssPercent;
  double Value = 50;
};

class TGridPanel : public TPanel {
 public:
  explicit TGridPanel(TComponent* AOwner);

  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  TCellItem Column(int i) const { return columns_.at(i); }
  void SetColumn(int i, const TCellItem& item);
  void AddColumn(const TCellItem& item);
  int RowCount() const { return static_cast<int>(rows_.size()); }
  TCellItem Row(int i) const { return rows_.at(i); }
  void SetRow(int i, const TCellItem& item);
  void AddRow(const TCellItem& item);

  void AlignControls(TControl* AControl = nullptr) override;

 private:
  // The sizes of the cells along one axis.
  QList<int> cellSizes(const QList<TCellItem>& items, int room, bool across) const;

  QList<TCellItem> columns_{{}, {}};
  QList<TCellItem> rows_{{}, {}};
};
