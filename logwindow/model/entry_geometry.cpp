/*
 * Pure layout arithmetic without stored state: screen conversions come in as functions, and
 * results go back as plain values.
 */
#include "logwindow/model/entry_geometry.h"

#include <algorithm>
#include <cmath>

#include "contest/records/multi_typ.h"

namespace qy {

EntryGrid entryGrid(const TContestRec& rec, bool qthShown, const DesignValue& W, const DesignValue& H) {
  EntryGrid g;
  g.y1 = H(20);
  g.y2 = g.y1 + H(20);
  g.y3 = g.y2 + H(30);
  g.y4 = g.y3 + H(20);
  g.y5 = g.y4 + H(30);
  g.x1 = W(150);
  g.x2 = g.x1 + W(128);
  g.x3 = g.x2 + W(48);
  g.x4 = g.x3 + W(96);
  g.x5 = g.x4 + W(96);
  g.xs = g.x5 + W(120);
  // The order matters: a later test overrides an earlier one, so the first absent part decides.
  // With ZweitRSTr 0, xs becomes x2 + W(120) whatever the other two say.
  if (!qthShown) {
    if (rec.ViertRSTr == 0) g.xs = g.x4 + W(120);
    if (rec.DrittRSTr == 0) g.xs = g.x3 + W(120);
    if (rec.ZweitRSTr == 0) g.xs = g.x2 + W(120);
  }
  g.xs2 = g.xs + W(48);
  g.xs3 = g.xs2 + W(96);
  g.xs4 = g.xs3 + W(96);
  return g;
}

MultiGridArrangement arrangeMultiGrid(int clientWidth, int cellWidth, int gap) {
  MultiGridArrangement a;
  // At least 1, as the next line divides by it. Width 200, cell 40 and gap 1 give step 41, 4
  // columns and 251 rows, 1004 cells.
  const int step = std::max(1, cellWidth + gap);
  a.columns = std::max(1, clientWidth / step);
  a.columnWidth = step;
  a.lastColumnWidth = clientWidth - a.columns - (a.columns - 1) * step;
  a.rows = 1000 / a.columns + 1;
  return a;
}

int multiCellWidth(QChar typ, const ByteSet& MultiSet, double LEScaleAlle, const DesignValue& W,
                   const DesignValue& WSchrift) {
  int units = 3;
  if (typ == QChar(72) || typ == QChar(107) || typ == QChar(112)) units = 4;
  if (MultiSet.contains(10)) units = 5;
  const int w = units * W(8);
  const int most = WSchrift(int(std::nearbyint(100 * LEScaleAlle)));
  const int least = WSchrift(int(std::nearbyint(50 * LEScaleAlle)));
  // The lower bound is applied last and wins if the two cross.
  return std::max(std::min(w, most), least);
}

}  // namespace qy
