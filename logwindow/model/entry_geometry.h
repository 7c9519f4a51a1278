#pragma once
// The arithmetic of the entry panel's layout and of the multiplier grid:
// the columns and rows the entry controls stand on, and the columns, widths
// and rows of the grid. Values come in screen pixels, converted from design
// values by the window's conversions.

#include <QChar>
#include <functional>

#include "contest/records/contest_rec.h"

namespace qy {

// A design value in screen pixels.
using DesignValue = std::function<int(int)>;

// Rows (y) and columns (x) of the entry panel; each converted term by term.
struct EntryGrid {
  int y1 = 0, y2 = 0, y3 = 0, y4 = 0, y5 = 0;
  int x1 = 0, x2 = 0, x3 = 0, x4 = 0, x5 = 0;
  int xs = 0, xs2 = 0, xs3 = 0, xs4 = 0;  // the sent group
};

// W converts horizontal, H vertical design values. Without the QTH field
// the sent group moves left past the received parts the contest lacks.
EntryGrid entryGrid(const TContestRec& rec, bool qthShown, const DesignValue& W, const DesignValue& H);

// The multiplier grid's columns: all but the last w + g wide, the last
// taking what is left of the client width; rows enough for 1000 cells.
struct MultiGridArrangement {
  int columns = 1;
  int columnWidth = 0;
  int lastColumnWidth = 0;
  int rows = 0;
};

// At least one column, also for a grid narrower than one cell.
MultiGridArrangement arrangeMultiGrid(int clientWidth, int cellWidth, int gap);

// The cell width of the grid: 3 column units (4 for the contest types 72,
// 107 and 112, 5 with call multipliers), kept between the font-scaled
// design widths 50 and 100. W converts a width, WSchrift a width of text.
int multiCellWidth(QChar typ, const ByteSet& MultiSet, double LEScaleAlle, const DesignValue& W,
                   const DesignValue& WSchrift);

}  // namespace qy
