/*
 * Places child c in column c % columns and row c / columns. The setters store a changed item and
 * realign at once. AlignControls has cellSizes work out the widths and then the heights, and moves
 * the children by running sums of them. Both methods use the same index arithmetic, so a change to
 * the cell order has to be made in both.
 */
#include "platform/widgets/grid_panel.h"

#include <algorithm>
#include <cmath>

TGridPanel::TGridPanel(TComponent* AOwner) : TPanel(AOwner) {}

// The index must name an existing column; only AddColumn makes the list longer.
void TGridPanel::SetColumn(int i, const TCellItem& item) {
  columns_[i] = item;
  Realign();
}

void TGridPanel::AddColumn(const TCellItem& item) {
  columns_.append(item);
  Realign();
}

void TGridPanel::SetRow(int i, const TCellItem& item) {
  rows_[i] = item;
  Realign();
}

void TGridPanel::AddRow(const TCellItem& item) {
  rows_.append(item);
  Realign();
}

QList<int> TGridPanel::cellSizes(const QList<TCellItem>& items, int room, bool across) const {
  const QList<TControl*> children = controls();
  // At least 1, so that the modulo and division below are defined without columns.
  const int columns = std::max<qsizetype>(1, columns_.size());
  QList<int> sizes(items.size(), 0);
  int fixed = 0;
  double percent = 0;
  for (qsizetype i = 0; i < items.size(); ++i) {
    const TCellItem& item = items.at(i);
    if (item.SizeStyle == ssAbsolute) {
      sizes[i] = static_cast<int>(std::lround(item.Value));
    } else if (item.SizeStyle == ssAuto) {
      // The largest child of this column (row).
      for (qsizetype c = 0; c < children.size(); ++c) {
        // With 3 columns, child 4 belongs to column 1 (4 % 3) and row 1 (4 / 3).
        const qsizetype index = across ? c % columns : c / columns;
        if (index == i) sizes[i] = std::max(sizes[i], across ? children[c]->Width() : children[c]->Height());
      }
    } else {
      percent += item.Value;
      continue;
    }
    fixed += sizes[i];
  }
  // Percentages share what both absolute and automatic sizes leave, weighed against their own sum
  // rather than 100: a rest of 200 with values 50 and 150 gives 50 and 150. Each share is rounded
  // alone, so the total can miss the rest by a pixel or so: 101 over two equal values gives 51
  // twice.
  const int rest = std::max(0, room - fixed);
  for (qsizetype i = 0; i < items.size(); ++i)
    if (items.at(i).SizeStyle == ssPercent && percent > 0)
      sizes[i] = static_cast<int>(std::lround(rest * items.at(i).Value / percent));
  return sizes;
}

void TGridPanel::AlignControls(TControl* AControl) {
  const QRect room = AlignClientRect().marginsRemoved(Padding());
  const QList<int> widths = cellSizes(columns_, room.width(), true);
  const QList<int> heights = cellSizes(rows_, room.height(), false);
  const QList<TControl*> children = controls();
  const qsizetype columns = std::max<qsizetype>(1, columns_.size());
  // Children beyond the last row get no cell and are not moved by this loop.
  for (qsizetype c = 0; c < children.size() && c / columns < heights.size(); ++c) {
    const qsizetype col = c % columns, row = c / columns;
    int x = room.left(), y = room.top();
    for (qsizetype i = 0; i < col; ++i) x += widths[i];
    for (qsizetype i = 0; i < row; ++i) y += heights[i];
    children[c]->SetBounds(x, y, widths[col], heights[row]);
  }
  TPanel::AlignControls(AControl);
}
