// List rows: the row colour rule in both layouts, and the header and row
// cells of a list panel's string grid and data grid, checked on pixels.

#include <gtest/gtest.h>

#include <stdexcept>

#include "controls/vqgrafik.h"
#include "foundation/forms/vqform.h"
#include "platform/widgets/bitmap.h"
#include "platform/widgets/grid.h"
#include "settings/list_colours.h"
#include "tests/fixtures/windows/window_driver.h"
#include "tests/layout/layout_fixture.h"
#include "tests/layout/list_panel_stand_in.h"

namespace qy::test {
namespace {

// Gives the pixel as a TColor, which holds blue in the high byte and red in the low one. It can so
// be compared directly with constants such as 0x800000, a dark blue.
TColor pixel(const QImage& image, int x, int y) { return fromQColor(image.pixelColor(x, y)); }

// ---- The colour rule

struct RowColours {
  // Serves both as the colours handed to the rule and as the expected result. The order of the
  // members matters, as the cases fill them by position.
  TColor brush, pen, sline, wline, font;
};
// None of the expected colours below has this value, so a colour that the rule leaves untouched
// can be told from one it sets.
constexpr TColor kKept = 0x0A0B0C;  // what the caller passed in

class RowColourRule : public LayoutFixture {
 protected:
  RowColours colours(bool current, bool hot, bool marked, int row, bool LE = false, TColor LEColor = 0,
                     TColor LEColor2 = 0, TColor LEGridColor = 0) {
    // All five start with the marker, because the rule changes its arguments in place and writes
    // only those that apply to the row.
    RowColours c{kKept, kKept, kKept, kKept, kKept};
    TPenStyle style = psDot;
    oLayout->gridRows().GetColorsGridRowDB(current, hot, marked, row, c.brush, c.pen, c.sline, c.wline, c.font, style,
                                           LE, LE, LEColor, LEColor2, LEGridColor, true);
    return c;
  }
  // Compares colour by colour, so that a failure names the one that differs.
  static void expect(const RowColours& got, const RowColours& want) {
    EXPECT_EQ(got.brush, want.brush);
    EXPECT_EQ(got.pen, want.pen);
    EXPECT_EQ(got.sline, want.sline);
    EXPECT_EQ(got.wline, want.wline);
    EXPECT_EQ(got.font, want.font);
  }
};

TEST_F(RowColourRule, NewLayoutWithTheColoursBeforeLoading) {
  layout().Layoutqy5_intern = 1;
  // Plain rows leave the pen alone, and -2 counts as even. Current and marked rows look the same
  // and win over hot. Their brush is the selection colour 0x800000 lightened by 15 %: 0 rises to
  // 38 (0x26) and 0x80 to 147 (0x93). The second line of plain rows is lightened by 40 %: 0 gives
  // 102 (0x66) and 0x80 gives 179 (0xB3).
  const struct {
    const char* what;
    bool current, hot, marked;
    int row;
    RowColours want;
  } cases[] = {
      {"plain odd", false, false, false, 1, {0xEFFFFF, kKept, 0x800000, 0xB36666, 0x111111}},
      {"plain even", false, false, false, 2, {0xFFFFFF, kKept, 0x800000, 0xB36666, 0x111111}},
      {"plain, negative even", false, false, false, -2, {0xFFFFFF, kKept, 0x800000, 0xB36666, 0x111111}},
      {"current", true, false, false, 1, {0x932626, 0x932626, 0x800000, 0x932626, clWhite}},
      {"marked", false, false, true, 2, {0x932626, 0x932626, 0x800000, 0x932626, clWhite}},
      {"hot", false, true, false, 3, {0xF4E9E9, 0xF4E9E9, 0x800000, 0xF4E9E9, 0x111111}},
      {"current and hot", true, true, false, 3, {0x932626, 0x932626, 0x800000, 0x932626, clWhite}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    expect(colours(c.current, c.hot, c.marked, c.row), c.want);
  }
  // Another selection colour is lightened by 50 % for a hot row.
  globListenAuswahlColor = 0x404040;
  // Two steps one after the other: first the 50 % of the hot row, then the 15 % that a current row
  // gets too.
  EXPECT_EQ(colours(false, true, false, 1).brush,
            oGrafik->GetColorProzent_gc(oGrafik->GetColorProzent_gc(0x404040, 50), 15));
  // A text colour of the settings is kept unless it is black.
  globListenSchriftColor = 0x203040;
  // With black as the setting, the plain rows above got 0x111111 instead.
  EXPECT_EQ(colours(false, false, false, 1).font, 0x203040);
}

TEST_F(RowColourRule, ClassicLayoutAndLogEntryColours) {
  // White darkened by 10 %; the classic layout uses this one grey for both lines.
  const TColor grey = oGrafik->GetColorProzent_gc(clWhite, -10);
  // The pointer does not count; black text stays black.
  expect(colours(false, true, false, 1), {0xEFFFFF, kKept, grey, grey, clBlack});
  // The classic layout takes the selection colour as it is, without lightening it, and leaves the
  // pen alone even for the current row.
  expect(colours(true, false, false, 2), {0x800000, kKept, grey, grey, clWhite});
  globListenColor1 = 0;  // no lines then
  expect(colours(false, false, false, 2), {0, kKept, kKept, kKept, clBlack});
  // Set back because the cases below expect white for even rows.
  globListenColor1 = clWhite;

  const TColor entry = 0x00C0E0E0;
  // In the new layout odd rows take the entry's colour. Even rows take the second colour if it is
  // not 0, else the list's white if the grid colour equals the entry's, else the entry's colour
  // lightened by 40 %. The classic layout keeps the list colours in both of its cases.
  const struct {
    const char* what;
    bool neu;
    int row;
    TColor LEColor, LEColor2, LEGridColor, brush;
  } cases[] = {
      {"even, same grid colour", true, 2, entry, 0, entry, clWhite},
      {"odd", true, 3, entry, 0, entry, entry},
      {"even, second colour", true, 4, entry, 0x00D0D0FF, entry, 0x00D0D0FF},
      {"even, other grid colour", true, 4, entry, 0, clBlack, oGrafik->GetColorProzent_gc(entry, 40)},
      {"classic even", false, 2, entry, 0, entry, clWhite},
      {"classic odd keeps the list colour", false, 3, entry, 0, entry, 0xEFFFFF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set for each case, as the new and the classic rule alternate within one table.
    layout().Layoutqy5_intern = c.neu ? 1 : 0;
    EXPECT_EQ(colours(false, false, false, c.row, true, c.LEColor, c.LEColor2, c.LEGridColor).brush, c.brush);
  }
}

// ---- The string grid of a list panel

class StringGridCells : public LayoutFixture {
 protected:
  StringGridCells() {
    // Turns off the grid's own cell drawing, so that the pixels checked come from the list's
    // painting.
    grid->SetDefaultDrawing(false);
    const char* rows[][4] = {
        {"", "Rufzeichen", "Datum", "Band"},
        {"1", "DL1ABC", "12.05.2024", "20m"},
        {"2", "OE3XYZ", "12,5", "???"},
        {"3", "F5KAA", "12 5", "12a"},
    };
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) grid->SetCells(c, r, QString::fromUtf8(rows[r][c]));
    showForm(form);
  }
  ~StringGridCells() override { form->Free(); }

  QImage paint() {
    // The first picture is thrown away: it may still mix the old and new header height, while the
    // second shows the settled one.
    grabClient(grid);  // the header may change its height while it paints
    return grabClient(grid);
  }
  // The inside of a cell, without the line at its left and under it.
  QRect inside(int col, int row) { return grid->CellRect(col, row).adjusted(1, 0, 0, -2); }

  // First and last column in area holding a pixel other than background.
  static std::pair<int, int> ink(const QImage& image, const QRect& area, TColor background) {
    // An area without ink gives {-1, -1}, which the header checks use as the sign of an empty
    // cell.
    int first = -1, last = -1;
    for (int x = area.left(); x <= area.right(); ++x)
      for (int y = area.top(); y <= area.bottom(); ++y)
        if (pixel(image, x, y) != background) {
          if (first < 0) first = x;
          last = x;
          // One differing pixel is enough for a column, so the rest of it is skipped. The width of
          // the ink is last + 1 - first.
          break;
        }
    return {first, last};
  }
  // Measures with the font the grid's canvas holds at that moment, so the tests call it after
  // painting.
  int textWidth(const QString& text) { return grid->Canvas()->TextWidth(text); }

  // The order of these members matters: brow is built on form, and grid is read from brow.
  TvqForm* form = createForm<TvqForm>(Application);
  StandInListPanel* brow = new StandInListPanel(form);
  TStringGrid* grid = brow->BrowStringGrid;
};

TEST_F(StringGridCells, NewLayoutHeaderAndRows) {
  layout().Layoutqy5_intern = 1;
  // One picture covers the row states: 3 is hot, 1 current, 2 marked, while 4 and 5 stay plain.
  brow->gridPaint().hotindex = 3;
  grid->SetRow(1);
  for (int c = 0; c < 4; ++c) grid->SetObjects(c, 2, 1);  // row 2 is marked
  const QImage picture = paint();
  savePicture(picture, QStringLiteral("layout_string_grid_new"));

  // The header row is 32 pixels high and the grid draws no lines.
  EXPECT_EQ(grid->RowHeights(0), 32);
  // The lines seen in the picture are painted with the cells, so the grid's four line options have
  // to be off.
  EXPECT_EQ(grid->Options() & (goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine), 0u);
  const QRect header = grid->CellRect(1, 0);
  const TColor face = ColorToRGB(clBtnFace);
  EXPECT_EQ(pixel(picture, header.left() + 1, header.top() + 1), face);
  // The area is drawn in at the edges, so that the cell's border is not taken for the caption's
  // ink.
  const auto [captionLeft, captionRight] = ink(picture, header.adjusted(1, 1, -2, -2), face);
  EXPECT_GE(captionLeft, header.left() + 3);
  EXPECT_LE(captionLeft, header.left() + 5);

  // Plain rows: odd and even colours, the selection colour at each cell's
  // left and lightened by 40 % under the row.
  const QRect even = grid->CellRect(2, 4), odd = grid->CellRect(2, 5);
  // Rows 4 and 5 have no text, so a point near the right edge shows the bare row colour.
  EXPECT_EQ(pixel(picture, even.right() - 2, even.top() + 3), clWhite);
  EXPECT_EQ(pixel(picture, odd.right() - 2, odd.top() + 3), 0xEFFFFF);
  EXPECT_EQ(pixel(picture, odd.left(), odd.top() + 3), 0x800000);
  EXPECT_EQ(pixel(picture, odd.right() - 2, odd.bottom()), 0xB36666);

  // Current, marked and hot rows: a gradient down to the row colour.
  const struct {
    int row;
    TColor colour;
  } highlighted[] = {{1, 0x932626}, {2, 0x932626}, {3, 0xF4E9E9}};
  for (const auto& h : highlighted) {
    SCOPED_TRACE(h.row);
    const QRect cell = grid->CellRect(3, h.row);
    // Near the right edge, clear of the short text at the left. The upper point must differ from
    // the row colour and the lower one must equal it, which a flat fill would fail.
    const int x = cell.right() - 2;
    EXPECT_EQ(pixel(picture, cell.left(), cell.top() + 3), 0x800000);
    EXPECT_NE(pixel(picture, x, cell.top() + 1), h.colour);
    EXPECT_EQ(pixel(picture, x, cell.bottom() - 1), h.colour);
  }
  EXPECT_GT(brow->markingImages, 0);
}

TEST_F(StringGridCells, TextsNumbersAndTheBandMark) {
  layout().Layoutqy5_intern = 1;
  // Moves the current row away from rows 1 to 3. They keep their plain backgrounds, white for even
  // and 0xEFFFFF for odd, against which ink looks for text.
  grid->SetRow(6);
  const QImage picture = paint();
  const TColor white = clWhite;
  // "12,5" right-aligned 10 pixels from the right edge; "12 5" and "12a"
  // at the left.
  const QRect number = inside(2, 2);
  // The tolerance of 2 allows for the empty space that a glyph may carry at its side.
  EXPECT_NEAR(ink(picture, number, white).second, number.right() - 10, 2);
  // A blank or a letter between or after the digits makes the text no number. Row 3 is odd, hence
  // the other background.
  for (int col : {2, 3}) {
    const QRect cell = inside(col, 3);
    EXPECT_NEAR(ink(picture, cell, 0xEFFFFF).first, cell.left() + 2, 2) << col;
  }
  // "???" shows as "60m".
  const QRect band = inside(3, 2);
  const auto [left, right] = ink(picture, band, white);
  EXPECT_NEAR(right + 1 - left, textWidth(QStringLiteral("60m")), 2);
  // Makes sure that the two texts differ by more than the tolerance of 2 above; otherwise that
  // check could not tell which of them was painted.
  EXPECT_GT(std::abs(textWidth(QStringLiteral("60m")) - textWidth(QStringLiteral("???"))), 3);

  // Without right alignment numbers stand at the left too.
  brow->rightAligned = false;
  // Paints again, because the picture taken above still shows the old alignment.
  EXPECT_NEAR(ink(paint(), number, white).first, number.left() + 2, 2);
}

TEST_F(StringGridCells, ShortListSegmentsAndHeaders) {
  layout().Layoutqy5_intern = 1;
  brow->brLayout = ebrLayoutKurz;
  // The number in brackets is the width of the segment before it, counted in digits: "abc" gets
  // the width of "888", and "xyz" starts behind it.
  grid->SetCells(1, 4, QStringLiteral("abc[3]xyz"));
  grid->SetCells(2, 4, QStringLiteral("7[0]8"));
  grid->SetRow(6);
  const QImage picture = paint();
  savePicture(picture, QStringLiteral("layout_string_grid_short_list"));

  const QRect cell = inside(1, 4);
  const int column = textWidth(QStringLiteral("888"));
  const int start = grid->CellRect(1, 4).left();
  // Cut off where the first segment ends, so that only the ink of "abc" is measured.
  const auto abc = ink(picture, QRect(cell.left(), cell.top(), start + column - cell.left(), cell.height()), clWhite);
  EXPECT_NEAR(abc.first, start + 2, 2);
  EXPECT_LT(abc.second, start + column);
  const auto xyz = ink(picture, QRect(start + column, cell.top(), cell.right() - start - column, cell.height()), clWhite);
  // The second segment begins one pixel after the first, and its text stands 2 pixels in.
  EXPECT_NEAR(xyz.first, start + column + 1 + 2, 2);
  EXPECT_NEAR(xyz.second + 1 - xyz.first, textWidth(QStringLiteral("xyz")), 2);
  // A segment of no width writes nothing: only the "8" shows.
  const QRect second = inside(2, 4);
  const auto eight = ink(picture, second, clWhite);
  // If the "7" were painted too, the ink would be wider than a single "8".
  EXPECT_NEAR(eight.second + 1 - eight.first, textWidth(QStringLiteral("8")), 2);

  // Headers right of the fixed columns stay empty.
  const TColor face = ColorToRGB(clBtnFace);
  EXPECT_NE(ink(picture, grid->CellRect(1, 0).adjusted(1, 1, -2, -2), face).first, -1);
  EXPECT_EQ(ink(picture, grid->CellRect(2, 0).adjusted(1, 1, -2, -2), face).first, -1);
}

TEST_F(StringGridCells, EmptyRowsBelowTheFirstGetNoGradient) {
  layout().Layoutqy5_intern = 1;
  // Empties row 1 as well, so that it differs from the empty row 5 only in being the first row
  // below the header.
  for (int c = 0; c < 4; ++c) grid->SetCells(c, 1, QString());
  const struct {
    int row;
    bool gradient;
  } cases[] = {{1, true}, {5, false}, {2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    // Makes the row current, so its colour is 0x932626. One pixel below its top edge a gradient
    // still differs from that colour, while a flat row already has it.
    grid->SetRow(c.row);
    const QImage picture = paint();
    const QRect cell = grid->CellRect(2, c.row);
    EXPECT_EQ(pixel(picture, cell.right() - 2, cell.top() + 1) != 0x932626, c.gradient);
  }
}

TEST_F(StringGridCells, TheGradientStripIsMadeAnewOnlyForAnotherColourOrHeight) {
  layout().Layoutqy5_intern = 1;
  TBitmap strip;
  const QRect cell(0, 0, 100, 20);
  // Called directly instead of through the grid's painting, so that the test holds the strip and
  // can see when it is drawn anew.
  oLayout->gridRows().ZeichneStringGridRow(grid, cell, 1, 1, nullptr, &strip, true, false, false);
  // The font colour of the strip's canvas records which row colour the strip was made for; it is
  // compared together with the height to decide whether the strip can be used again.
  EXPECT_EQ(strip.Canvas()->Font()->Color(), 0x932626);
  // Two pixels wide and 3 lower than the cell: 20 - 3 = 17, and for the cell of 30 below 30 - 3 =
  // 27.
  EXPECT_EQ(QSize(strip.Width(), strip.Height()), QSize(2, 17));
  // A red pixel serves as a mark: it survives if the strip is used again and vanishes if it is
  // redrawn.
  strip.Canvas()->SetPixel(0, 0, clRed);
  oLayout->gridRows().ZeichneStringGridRow(grid, cell, 2, 2, nullptr, &strip, true, false, false);
  EXPECT_EQ(strip.Canvas()->Pixel(0, 0), clRed);  // kept
  oLayout->gridRows().ZeichneStringGridRow(grid, cell, 3, 1, nullptr, &strip, false, true, false);
  EXPECT_EQ(strip.Canvas()->Font()->Color(), 0xF4E9E9);
  EXPECT_NE(strip.Canvas()->Pixel(0, 0), clRed);
  strip.Canvas()->SetPixel(0, 0, clRed);
  // Only the height differs from the call before, so the new strip is due to that alone.
  oLayout->gridRows().ZeichneStringGridRow(grid, QRect(0, 0, 100, 30), 3, 1, nullptr, &strip, false, true, false);
  EXPECT_EQ(strip.Height(), 27);
  EXPECT_NE(strip.Canvas()->Pixel(0, 0), clRed);
}

TEST_F(StringGridCells, ClassicLayoutKeepsLinesAndHeaderHeight) {
  grid->SetRow(1);
  brow->gridPaint().hotindex = 4;
  const QImage picture = paint();
  savePicture(picture, QStringLiteral("layout_string_grid_classic"));
  // The new layout raises this row to 32; the classic one leaves it as it was.
  EXPECT_EQ(grid->RowHeights(0), 20);
  EXPECT_NE(grid->Options() & goHorzLine, 0u);
  const QRect current = grid->CellRect(2, 1), hot = grid->CellRect(2, 4);
  EXPECT_EQ(pixel(picture, current.right() - 2, current.top() + 2), 0x800000);
  EXPECT_EQ(pixel(picture, hot.right() - 2, hot.top() + 2), clWhite);  // painted plain
  // The header of the sort column is lighter.
  const TColor headerColour = layout().HGColorEingFenster_gc;
  // Column 1 is the sort column here, and the header of column 2 serves for comparison. The points
  // lie near the right edge, away from the caption.
  EXPECT_EQ(pixel(picture, grid->CellRect(1, 0).right() - 1, 1), oGrafik->GetColorProzent_gc(headerColour, 50));
  EXPECT_EQ(pixel(picture, grid->CellRect(2, 0).right() - 1, 1), ColorToRGB(headerColour));
}

// ---- The data grid

TEST_F(StringGridCells, DataGridCells) {
  layout().Layoutqy5_intern = 1;
  auto* data = static_cast<StandInDataGrid*>(brow->BrowDBGrid);
  grid->SetVisible(false);
  data->SetVisible(true);
  // Gives the grid the colour of the list's odd rows. A row of that colour needs no filling, which
  // the check on row 3 relies on.
  data->SetColor(globListenColor2);
  QList<TFontStyles> styles;
  // Runs while grabClient paints the grid, so the calls below draw on a live canvas. It captures
  // by reference, and the lists it fills belong to this test.
  data->OnPaint = [&](TObject*) {
    TCanvas* c = data->Canvas();
    // Red is none of the row colours, so an area still red afterwards was not filled.
    c->Brush()->SetColor(clRed);
    c->FillRect(data->ClientRect());
    const auto row = [&](int r, bool current, TGridDrawState state, bool fett) {
      // Cleared before each row, so that the recorded style comes from the call and not from the
      // row painted before.
      c->Font()->SetStyle(0);
      oLayout->gridRows().ZeichneDBGridRow(data, QRect(0, r * 20, 200, 20), nullptr, nullptr, current, false, state,
                                           false, fett, false, false, 0, 0, 0, QString());
      styles << c->Font()->Style();
    };
    // Rows 0 to 2 reach the same highlight in three ways: by the drawing state, by being current
    // and by the marked callback.
    row(0, false, gdRowSelected, false);
    row(1, true, 0, false);
    data->marked = [] { return true; };
    row(2, false, 0, false);
    data->marked = nullptr;
    row(3, false, 0, true);
    // An exception from the callback must not break off the painting. The row then counts as
    // unmarked and gets the plain colour and a regular font.
    data->marked = []() -> bool { throw std::runtime_error("no data set"); };
    row(4, false, 0, false);
    // A cell without height is left alone.
    oLayout->gridRows().ZeichneDBGridRow(data, QRect(0, 100, 200, 0), nullptr, nullptr, false, false, 0, false, false,
                                         false, false, 0, 0, 0, QString());
  };
  const QImage picture = grabClient(data);
  for (int r : {0, 1, 2}) EXPECT_EQ(pixel(picture, 100, r * 20 + 5), 0x932626) << r;  // highlighted
  EXPECT_EQ(pixel(picture, 100, 3 * 20 + 5), clRed);  // the grid's own colour: not filled again
  EXPECT_EQ(pixel(picture, 100, 4 * 20 + 5), clWhite);
  EXPECT_EQ(pixel(picture, 100, 100 + 5), clRed);
  // Five entries mean that the grid was painted once and that all five rows were reached; the
  // lines below index into the list.
  ASSERT_EQ(styles.size(), 5);
  EXPECT_EQ(styles[3], TFontStyles(fsBold));
  EXPECT_EQ(styles[4], 0u);

  layout().Kontrast = true;
  // Emptied, so that entry 4 comes from the second painting. Row 4 was regular before, so its bold
  // now comes from the contrast option alone.
  styles.clear();
  grabClient(data);
  EXPECT_EQ(styles[4], TFontStyles(fsBold));
}

}  // namespace
}  // namespace qy::test
