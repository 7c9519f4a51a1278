// One page of a list's string grid painted through the layout object's
// header and row painting, against plain QPainter fills and texts of the
// same cells as the baseline. With ORVO_BENCH_KEEP naming a folder, the
// painted page is saved there as grid_page.png, so that the pictures of
// two builds can be compared.

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "bench/bench_start.h"
#include "bench/bench_util.h"
#include "controls/controls_layer.h"
#include "foundation/forms/vqform.h"
#include "foundation/foundation_layer.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "layout/layout_layer.h"
#include "layout/vqlayout.h"
#include "platform/widgets/bitmap.h"
#include "platform/widgets/grid.h"
#include "settings/settings_layer.h"
#include "settings/setups.h"

namespace {

// kRows counts the data rows alone. The grid gets one more, row 0, for the header, so a page is 41
// * 12 = 492 cells.
constexpr int kCols = 12, kRows = 40, kColWidth = 80, kRowHeight = 20;

// The column picks one of four kinds of text, the row varies three of them. The day stays within 1
// to 28: row 40 gives 40 % 28 + 1 = 13.
QString cellText(int col, int row) {
  switch (col % 4) {
    case 0: return QStringLiteral("DL%1ABC").arg(row);
    case 1: return QStringLiteral("%1.05.2024").arg(row % 28 + 1);
    case 2: return QStringLiteral("14%1,5").arg(row % 10);
    default: return QStringLiteral("20m");
  }
}

// Paints the whole grid into a bitmap 101 times and takes the median, then does the same with
// plain QPainter calls over the same cell rectangles and texts.
void measureGridPage() {
  TvqForm* form = qy::createForm<TvqForm>(Application);
  form->SetBounds(0, 0, kCols * kColWidth + 40, kRows * kRowHeight + 120);
  auto* grid = new TStringGrid(form);
  grid->SetParent(form);
  grid->SetBounds(0, 0, kCols * kColWidth + 4, 32 + kRows * kRowHeight + 4);
  grid->SetScrollBars(ssNone);
  grid->SetColCount(kCols);
  grid->SetRowCount(kRows + 1);
  grid->SetFixedCols(0);
  grid->SetDefaultColWidth(kColWidth);
  grid->SetDefaultRowHeight(kRowHeight);
  // With the grid's own drawing off, the contents of the cells come from the handler below.
  grid->SetDefaultDrawing(false);
  for (int col = 0; col < kCols; ++col) {
    grid->SetCells(col, 0, QStringLiteral("Spalte %1").arg(col));
    for (int row = 1; row <= kRows; ++row) grid->SetCells(col, row, cellText(col, row));
  }
  // Row 5 is the current row and row 9 the hot one, so the page holds both special cases among its
  // ordinary rows.
  grid->SetRow(5);
  const int hot = 9;
  // Shared by all cells and captured by reference in the handler, so they must live as long as the
  // grid can paint.
  TBitmap buffer, strip;
  grid->OnDrawCell = [&](TObject*, int col, int row, QRect rect, TGridDrawState) {
    if (row == 0)
      oLayout->gridRows().ZeichneStringGridHeader(grid, rect, col, 1, col == 1, &buffer, &strip, true);
    else
      oLayout->gridRows().ZeichneStringGridRow(grid, rect, row, col, &buffer, &strip, row == grid->Row(), row == hot,
                                               true);
  };
  form->Show();

  TBitmap target(grid->Width(), grid->Height());
  grid->PaintTo(target.Canvas(), 0, 0);  // the header takes its height
  const double page = qy::bench::medianMicroseconds(101, [&](int) {
    // Closing the surface belongs to the sample, just as the baseline's QPainter ends within its
    // own.
    grid->PaintTo(target.Canvas(), 0, 0);
    target.Canvas()->closeSurface();
  });

  // The same cells as plain fills and texts.
  QImage plain(grid->Width(), grid->Height(), QImage::Format_ARGB32_Premultiplied);
  const QFont font = grid->Font()->qfont();
  // drawText at a point takes y as the text's baseline, so the ascent is added to place the text 2
  // pixels below the cell's top.
  const int baselineOffset = QFontMetrics(font).ascent() + 2;
  const double baseline = qy::bench::medianMicroseconds(101, [&](int) {
    QPainter painter(&plain);
    painter.setFont(font);
    for (int row = 0; row <= kRows; ++row)
      for (int col = 0; col < kCols; ++col) {
        const QRect cell = grid->CellRect(col, row);
        painter.fillRect(cell, row % 2 ? QColor(0xFF, 0xFF, 0xEF) : QColor(Qt::white));
        painter.drawText(cell.left() + 2, cell.top() + baselineOffset, grid->Cells(col, row));
      }
  });
  // Saved after both measurements, so that writing the file enters neither figure.
  if (const QString keep = qEnvironmentVariable("ORVO_BENCH_KEEP"); !keep.isEmpty())
    target.image().save(keep + QStringLiteral("/grid_page.png"));
  qy::bench::report("layout.grid_page_paint", page / 1000, "ms", baseline / 1000);
  // The form goes while the two bitmaps and the handler's other captures still exist.
  form->Free();
}

}  // namespace

int main(int argc, char** argv) {
  qy::bench::Start<QApplication> program(
      argc, argv,
      {&qy::foundationLayer, &qy::foundationWindowsLayer, &qy::settingsLayer, &qy::controlsLayer, &qy::layoutLayer});
  // Set before the form is created, so that every paint, the untimed first one included, runs
  // under the same layout.
  oSetups->getLayout()->Layoutqy5_intern = 1;
  measureGridPage();
}
