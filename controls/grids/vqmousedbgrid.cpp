/*
 * Keeps a remembered row height in force, paints the title row and runs the mouse handler apart
 * from the base grid. SetDefaultRowheightalt stores the height in defaultrowheight_;
 * ColWidthsChanged and ReSetDefaultRowHeightalt compare the grid's current height with it and put
 * it back, and until a height above 0 is stored both leave the rows alone. Cells reach the screen
 * through DrawCell, which sends title cells to drawTitle and the rest to the base grid.
 */
#include "controls/grids/vqmousedbgrid.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <exception>

#include "controls/panels/vqbrow.h"
#include "foundation/forms/vqform.h"

TvqMouseDBGrid::TvqMouseDBGrid(TComponent* AOwner) : BrowserDataGrid(AOwner) { SetScrollBars(ssHorizontal); }

// Repaints the whole grid; the row number is not used.
void TvqMouseDBGrid::InvalidateRowGrid(int) { Invalidate(); }

// Looks for the scaling form at the owning browser first, then at the parent form; without either,
// the height is 32 unscaled pixels.
int TvqMouseDBGrid::titleRowHeight() const {
  TvqForm* form = nullptr;
  if (auto* brow = dynamic_cast<TvqBrow*>(Owner())) form = brow->GetSkalForm();
  if (!form) form = dynamic_cast<TvqForm*>(GetParentForm(this));
  return form ? form->Wert2ScreenX(32, eFontFaktorHeight) : 32;
}

void TvqMouseDBGrid::nudgeWidth() {
  SetWidth(Width() - 1);
  SetWidth(Width() + 1);
}

void TvqMouseDBGrid::SetDefaultRowheightalt(int i) {
  SetDefaultRowHeight(i);
  // Stored before the width is nudged, so a ColWidthsChanged during the new layout already
  // compares with the new height.
  defaultrowheight_ = i;
  if (const int title = titleRowHeight(); RowHeights(0) != title) SetRowHeights(0, title);
  nudgeWidth();
}

void TvqMouseDBGrid::ReSetDefaultRowHeightalt() {
  if (defaultrowheight_ <= 0 || DefaultRowHeight() == defaultrowheight_) return;
  SetDefaultRowHeight(defaultrowheight_);
  // A default height of 30 gives a title row of 36.
  SetRowHeights(0, static_cast<int>(std::nearbyint(DefaultRowHeight() * 1.2)));
  nudgeWidth();
}

void TvqMouseDBGrid::ColWidthsChanged() {
  BrowserDataGrid::ColWidthsChanged();
  if ((RowSource() || ColumnsCustomized()) && !nAnpassungDefaultrowheight && defaultrowheight_ >= 1 &&
      defaultrowheight_ != DefaultRowHeight()) {
    SetDefaultRowHeight(defaultrowheight_);
    if (const int title = titleRowHeight(); RowHeights(0) != title) SetRowHeights(0, title);
  }
}

void TvqMouseDBGrid::MouseEnter() {
  if (Enabled()) BrowserDataGrid::MouseEnter();
}

void TvqMouseDBGrid::MouseLeave() {
  if (Enabled()) BrowserDataGrid::MouseLeave();
}

void TvqMouseDBGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // The handler runs before the base grid acts, so it still sees the state from before the click.
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
  // The grid's own handling would call the handler again.
  struct Restore {
    TMouseEvent& slot;
    TMouseEvent saved;
    // Runs on every way out, also when an exception passes through. A handler assigned during the
    // base call is overwritten by the saved one.
    ~Restore() { slot = std::move(saved); }
  } restore{OnMouseDown, std::move(OnMouseDown)};
  // A moved-from handler need not be empty, so it is cleared explicitly.
  OnMouseDown = nullptr;
  try {
    BrowserDataGrid::MouseDown(button, shift, x, y);
  } catch (const std::exception&) {
  }
}

// ---- Painting

void TvqMouseDBGrid::DrawCell(int ACol, int ARow, QRect ARect, TGridDrawState AState) {
  if (ARow == MouseRow) AState |= gdHotTrack;
  const bool titleRow = ARow == 0 && (Options() & dgTitles);
  // The indicator cell of the title row is left to the base grid, as it belongs to no column.
  if (!titleRow || (ACol == 0 && IndicatorOffset() > 0 && (AState & gdFixed))) {
    BrowserDataGrid::DrawCell(ACol, ARow, ARect, AState);
    return;
  }
  drawTitle(ACol, ARect, AState);
}

void TvqMouseDBGrid::SetGradientTitles(TColor start, TColor end) {
  gradientTitles_ = true;
  gradientStart_ = start;
  gradientEnd_ = end;
  Invalidate();
}

void TvqMouseDBGrid::drawTitle(int ACol, QRect ARect, TGridDrawState AState) {
  TCanvas* canvas = Canvas();
  const int index = ACol - IndicatorOffset();
  // Stays null for a cell outside the columns, which then gets a background but no caption.
  TColumn* column = index >= 0 && index < ColumnCount() ? Columns(index) : nullptr;
  if (column && column->Showing() && !(AState & gdFixed)) {
    canvas->Font()->Assign(column->Font);
    canvas->Brush()->SetColor(column->Color);
  }
  const int quarter = ARect.height() / 4;
  if (column) {
    canvas->Font()->Assign(column->Title.Font);
    canvas->Brush()->SetColor(column->Title.Color);
  }
  const bool lines = (Options() & dgRowLines) && (Options() & dgColLines);
  // With both line options on, one pixel is left free on each side for the edge drawn at the end.
  QRect r = lines ? ARect.adjusted(1, 1, -1, -1) : ARect;
  canvas->Brush()->SetStyle(bsSolid);
  if (QPainter* painter = canvas->painter(); gradientTitles_ && painter) {
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, qy::toQColor(gradientStart_));
    fill.setColorAt(1, qy::toQColor(gradientEnd_));
    painter->fillRect(r, fill);
  } else {
    canvas->FillRect(r);
  }
  if (column) {
    const QString caption = column->Title.Caption;
    const int width = canvas->TextWidth(caption);
    // A quarter of the cell height serves as left indent and top offset: 8 for a height of 32.
    // With r.left() = 1, a width of 98 and a caption 40 wide, right alignment gives x = 56 and
    // centring x = 30.
    int x = r.left() + quarter;
    if (column->Title.Alignment == taRightJustify) x = r.left() + r.width() - 3 - width;
    if (column->Title.Alignment == taCenter) x = r.left() + (r.width() - width) / 2;
    // A clear brush lets the gradient show behind the caption.
    canvas->Brush()->SetStyle(bsClear);
    canvas->TextRect(r, x, ARect.top() + quarter, caption);
    canvas->Brush()->SetStyle(bsSolid);
  }
  if (lines && !FHotTrackCell.Pressed) qy::drawEdge(canvas, ARect, false);
}
