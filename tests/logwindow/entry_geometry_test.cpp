// The arithmetic of the entry panel's columns and of the multiplier grid.

#include <gtest/gtest.h>

#include "logwindow/model/entry_geometry.h"

namespace qy::test {
namespace {

// Design values at 125 %, so that a term converted alone differs from a
// sum converted at once.
const DesignValue W = [](int v) { return (v * 5 + 2) / 4; };
const DesignValue H = [](int v) { return (v * 3 + 1) / 2; };

// Without the QTH field the sent group follows the last received part the
// contest has; with it, the sent group keeps its place.
TEST(EntryGeometry, TheSentGroupMovesLeftWithoutTheQthField) {
  struct Case {
    int secondary, third, fourth;
    bool qth;
    int xs;
  };
  const int x2 = W(150) + W(128);
  const int x3 = x2 + W(48);
  const int x4 = x3 + W(96);
  const int x5 = x4 + W(96);
  for (const Case& f :
       {Case{0, 0, 0, false, x2 + W(120)}, Case{4, 0, 0, false, x3 + W(120)}, Case{4, 6, 0, false, x4 + W(120)},
        Case{4, 6, 15, false, x5 + W(120)}, Case{0, 0, 0, true, x5 + W(120)}, Case{4, 0, 15, false, x3 + W(120)}}) {
    TContestRec r;
    r.ZweitRSTr = f.secondary;
    r.DrittRSTr = f.third;
    r.ViertRSTr = f.fourth;
    const EntryGrid g = entryGrid(r, f.qth, W, H);
    EXPECT_EQ(g.xs, f.xs) << f.secondary << f.third << f.fourth << f.qth;
    EXPECT_EQ(g.xs2, g.xs + W(48));
    EXPECT_EQ(g.xs4, g.xs2 + W(96) + W(96));
  }
  const EntryGrid g = entryGrid(TContestRec(), true, W, H);
  EXPECT_EQ(g.y5, H(20) + H(20) + H(30) + H(20) + H(30));
  EXPECT_EQ(g.x5, x5);
}

TEST(EntryGeometry, MultiplierGridColumns) {
  const MultiGridArrangement a = arrangeMultiGrid(200, 50, 4);
  EXPECT_EQ(a.columns, 3);
  EXPECT_EQ(a.columnWidth, 54);
  EXPECT_EQ(a.lastColumnWidth, 89);
  EXPECT_EQ(a.rows, 334);
  // Five columns: the last takes what the other four leave.
  const MultiGridArrangement b = arrangeMultiGrid(300, 50, 4);
  EXPECT_EQ(b.columns, 5);
  EXPECT_EQ(b.lastColumnWidth, 300 - 5 - 4 * 54);
  EXPECT_EQ(b.rows, 201);
  // Narrower than one cell: one column over the whole width.
  const MultiGridArrangement c = arrangeMultiGrid(30, 50, 4);
  EXPECT_EQ(c.columns, 1);
  EXPECT_EQ(c.lastColumnWidth, 29);
  EXPECT_EQ(c.rows, 1001);
}

TEST(EntryGeometry, MultiplierCellWidthByContest) {
  const DesignValue one = [](int v) { return v; };
  ByteSet without;
  ByteSet callsign;
  callsign.include(10);
  struct Case {
    char16_t contestType;
    const ByteSet* set;
    double scale;
    int wide;
  };
  for (const Case& f : {Case{u'x', &without, 1.0, 50}, Case{char16_t(72), &without, 1.0, 50},
                        Case{u'x', &callsign, 1.0, 50}, Case{u'x', &without, 0.4, 24},
                        Case{char16_t(107), &without, 0.5, 32}, Case{u'x', &callsign, 0.3, 30}})
    EXPECT_EQ(multiCellWidth(QChar(f.contestType), *f.set, f.scale, one, one), f.wide) << int(f.contestType) << " " << f.scale;
}

}  // namespace
}  // namespace qy::test
