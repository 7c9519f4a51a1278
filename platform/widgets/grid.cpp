/*
 * Draws a scrollable grid of cells with fixed rows and columns, keeps a current cell, and adds a
 * variant that stores text and a number per cell. Sizes live in colWidths_ and rowHeights_;
 * columnLeft and rowTop turn them into positions, and painting, hit testing and scrolling build on
 * these. Keys, wheel and clicks go through moveCurrent, which asks SelectCell and then scrolls the
 * cell into view. The view moves through scrollTo, which sets topRow_ and leftCol_ and passes them
 * to the scroll bars; a dragged bar comes back to scrollTo through scrollContentsBy.
 */
#include "platform/widgets/grid.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "platform/widgets/qt_access.h"
#include "platform/widgets/widget_bridge.h"

// The grid's widget: the cells are painted on its viewport, and its scroll
// bars move the first scrolled row and column.
class GridWidget : public qy::Bridge<QAbstractScrollArea> {
 public:
  GridWidget() : Bridge<QAbstractScrollArea>(qy::PaintsOnCanvas) {
    viewport()->setMouseTracking(true);
    // OnClick tells a new current cell, not every click.
    setClicksOnRelease(false);
  }

  // nullptr until the grid is constructed.
  TDrawGrid* grid() const { return dynamic_cast<TDrawGrid*>(control()); }

 protected:
  void paintEvent(QPaintEvent*) override {
    TDrawGrid* g = grid();
    if (!g) return;
    QPainter painter(viewport());
    qy::guarded([g, &painter] { qy::ControlEvents::paint(g, &painter); });
  }

  // The base method is not called and no pixels are shifted: the bars count whole rows and
  // columns, and scrollTo repaints. Bar value 0 stands for the first row after the fixed ones, so
  // the fixed count is added back.
  void scrollContentsBy(int, int) override {
    TDrawGrid* g = grid();
    if (!g || following_) return;
    qy::guarded([g, this] {
      g->scrollTo(g->FixedRows() + verticalScrollBar()->value(), g->FixedCols() + horizontalScrollBar()->value());
    });
  }

 public:
  // The scroll bars show the grid's position without moving it again.
  void follow(int verticalValue, int verticalMax, int horizontalValue, int horizontalMax) {
    // setRange and setValue call scrollContentsBy when they change a bar. Without this flag the
    // grid would be scrolled halfway through, with the new vertical value and the old horizontal
    // one. The range is set before the value because setValue limits the value to the current
    // range.
    following_ = true;
    verticalScrollBar()->setRange(0, verticalMax);
    verticalScrollBar()->setValue(verticalValue);
    horizontalScrollBar()->setRange(0, horizontalMax);
    horizontalScrollBar()->setValue(horizontalValue);
    following_ = false;
  }

 private:
  bool following_ = false;
};

namespace {
// The cast holds because the TDrawGrid constructor hands a GridWidget to its base.
GridWidget* gridWidget(const TDrawGrid* grid) { return static_cast<GridWidget*>(qy::qtWidget(grid)); }
}  // namespace

TDrawGrid::TDrawGrid(TComponent* AOwner) : TWinControl(AOwner, new GridWidget) {
  // The sizes come first: SetScrollBars below already computes scroll ranges from them.
  colWidths_.assign(5, defaultColWidth_);
  rowHeights_.assign(5, defaultRowHeight_);
  SetTabStop(true);
  SetColor(clWindow);
  SetScrollBars(ssBoth);
  SetBounds(0, 0, 320, 120);
}

// ---- Sizes

void TDrawGrid::SetColCount(int count) {
  // At least one column stays, and at least one is not fixed. The order matters: fixedCols_ is
  // lowered first since it is the lower bound of both clamps. Cutting 5 columns with 2 fixed down
  // to 2 leaves fixedCols_ at 1, and col_ and leftCol_ at 1. The current cell moves here without
  // SelectCell or Click.
  colWidths_.resize(std::max(1, count), defaultColWidth_);
  fixedCols_ = std::min(fixedCols_, ColCount() - 1);
  col_ = std::clamp(col_, fixedCols_, ColCount() - 1);
  leftCol_ = std::clamp(leftCol_, fixedCols_, ColCount() - 1);
  updateScrollBars();
  Invalidate();
}

void TDrawGrid::SetRowCount(int count) {
  rowHeights_.resize(std::max(1, count), defaultRowHeight_);
  fixedRows_ = std::min(fixedRows_, RowCount() - 1);
  row_ = std::clamp(row_, fixedRows_, RowCount() - 1);
  topRow_ = std::clamp(topRow_, fixedRows_, RowCount() - 1);
  updateScrollBars();
  Invalidate();
}

void TDrawGrid::SetFixedCols(int count) {
  // The current and the first scrolled column are pushed out of the fixed part, so both stay at or
  // above fixedCols_.
  fixedCols_ = std::clamp(count, 0, ColCount() - 1);
  col_ = std::max(col_, fixedCols_);
  leftCol_ = std::max(leftCol_, fixedCols_);
  updateScrollBars();
  Invalidate();
}

void TDrawGrid::SetFixedRows(int count) {
  fixedRows_ = std::clamp(count, 0, RowCount() - 1);
  row_ = std::max(row_, fixedRows_);
  topRow_ = std::max(topRow_, fixedRows_);
  updateScrollBars();
  Invalidate();
}

void TDrawGrid::SetDefaultColWidth(int width) {
  defaultColWidth_ = width;
  // Widths set singly with SetColWidths are overwritten; columns added later get the new default
  // too.
  std::fill(colWidths_.begin(), colWidths_.end(), width);
  updateScrollBars();
  Invalidate();
}

void TDrawGrid::SetDefaultRowHeight(int height) {
  defaultRowHeight_ = height;
  std::fill(rowHeights_.begin(), rowHeights_.end(), height);
  updateScrollBars();
  Invalidate();
}

int TDrawGrid::ColWidths(int col) const { return col >= 0 && col < ColCount() ? colWidths_[col] : 0; }

void TDrawGrid::SetColWidths(int col, int width) {
  if (col < 0 || col >= ColCount()) return;
  colWidths_[col] = std::max(0, width);
  updateScrollBars();
  Invalidate();
}

int TDrawGrid::RowHeights(int row) const { return row >= 0 && row < RowCount() ? rowHeights_[row] : 0; }

void TDrawGrid::SetRowHeights(int row, int height) {
  if (row < 0 || row >= RowCount()) return;
  rowHeights_[row] = std::max(0, height);
  updateScrollBars();
  Invalidate();
}

void TDrawGrid::SetGridLineWidth(int width) {
  gridLineWidth_ = std::max(0, width);
  updateScrollBars();
  Invalidate();
}

void TDrawGrid::SetOptions(TGridOptions options) {
  options_ = options;
  updateScrollBars();
  Invalidate();
}

void TDrawGrid::SetDefaultDrawing(bool on) {
  defaultDrawing_ = on;
  Invalidate();
}

void TDrawGrid::SetFixedColor(TColor color) {
  fixedColor_ = color;
  Invalidate();
}

void TDrawGrid::SetScrollBars(TScrollStyle scrollBars) {
  scrollBars_ = scrollBars;
  GridWidget* widget = gridWidget(this);
  const bool vertical = scrollBars == ssVertical || scrollBars == ssBoth;
  const bool horizontal = scrollBars == ssHorizontal || scrollBars == ssBoth;
  widget->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  widget->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  updateScrollBars();
}

QSize TDrawGrid::clientAreaSize() const { return gridWidget(this)->viewport()->size(); }

void TDrawGrid::ColorChanged() {
  TWinControl::ColorChanged();
  qy::setInputColor(gridWidget(this), Color());
}

// ---- Geometry

int TDrawGrid::colLine() const {
  // The gap is the same after fixed and other columns, even if just one of the two options is set.
  // Paint decides which part of the grid shows a line in it.
  return options_ & (goFixedVertLine | goVertLine) ? gridLineWidth_ : 0;
}

int TDrawGrid::rowLine() const {
  return options_ & (goFixedHorzLine | goHorzLine) ? gridLineWidth_ : 0;
}

// Left edge in client pixels, or -1 for a column scrolled out behind the fixed ones. With one
// fixed column, widths of 64, lines of 1 and leftCol_ 3, column 0 is at 0, columns 1 and 2 give
// -1, column 3 is at 65 and column 4 at 130.
int TDrawGrid::columnLeft(int col) const {
  int x = 0;
  for (int c = 0; c < fixedCols_; ++c) {
    if (c == col) return x;
    x += colWidths_[c] + colLine();
  }
  if (col < leftCol_) return -1;
  for (int c = leftCol_; c < col; ++c) x += colWidths_[c] + colLine();
  return x;
}

int TDrawGrid::rowTop(int row) const {
  int y = 0;
  for (int r = 0; r < fixedRows_; ++r) {
    if (r == row) return y;
    y += rowHeights_[r] + rowLine();
  }
  if (row < topRow_) return -1;
  for (int r = topRow_; r < row; ++r) y += rowHeights_[r] + rowLine();
  return y;
}

// The rectangle leaves out the grid lines and may reach past the client area when the cell is
// partly visible. A cell that is out of range or scrolled away gives a null rectangle, which
// callers test for.
QRect TDrawGrid::CellRect(int col, int row) const {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return QRect();
  const int x = columnLeft(col), y = rowTop(row);
  if (x < 0 || y < 0 || x >= ClientWidth() || y >= ClientHeight()) return QRect();
  return QRect(x, y, colWidths_[col], rowHeights_[row]);
}

// A grid line counts as part of the cell to its left or above it. If either direction misses, both
// results are -1, so a caller never gets half a cell.
void TDrawGrid::MouseToCell(int x, int y, int& col, int& row) const {
  col = row = -1;
  if (x < 0 || y < 0 || x >= ClientWidth() || y >= ClientHeight()) return;
  for (int c = 0; c < ColCount() && col < 0; ++c)
    if (const int left = columnLeft(c); left >= 0 && x >= left && x < left + colWidths_[c] + colLine()) col = c;
  for (int r = 0; r < RowCount() && row < 0; ++r)
    if (const int top = rowTop(r); top >= 0 && y >= top && y < top + rowHeights_[r] + rowLine()) row = r;
  if (col < 0 || row < 0) col = row = -1;
}

int TDrawGrid::fixedHeight() const {
  return fixedRows_ > 0 ? rowTop(fixedRows_ - 1) + rowHeights_[fixedRows_ - 1] + rowLine() : 0;
}

int TDrawGrid::fixedWidth() const {
  return fixedCols_ > 0 ? columnLeft(fixedCols_ - 1) + colWidths_[fixedCols_ - 1] + colLine() : 0;
}

// Index of the last item that fits wholly, or first - 1 if not even the first does. The line after
// an item need not fit: with a fixed extent of 25, sizes of 24, lines of 1 and an extent of 100,
// items end at 49, 74 and 99, so three fit.
int TDrawGrid::lastVisible(int first, int fixedExtent, int extent, bool rows) const {
  const std::vector<int>& sizes = rows ? rowHeights_ : colWidths_;
  int used = fixedExtent, last = first - 1;
  for (int i = first; i < static_cast<int>(sizes.size()); ++i) {
    used += sizes[i];
    if (used > extent) break;
    last = i;
    used += rows ? rowLine() : colLine();
  }
  return last;
}

int TDrawGrid::VisibleRowCount() const {
  return std::max(0, lastVisible(topRow_, fixedHeight(), ClientHeight(), true) - topRow_ + 1);
}

int TDrawGrid::VisibleColCount() const {
  return std::max(0, lastVisible(leftCol_, fixedWidth(), ClientWidth(), false) - leftCol_ + 1);
}

// ---- Scrolling and the current cell

namespace {
// The largest first index from which the items up to the last fit into
// extent (at least first).
int largestFirst(const std::vector<int>& sizes, int first, int fixedExtent, int extent, int line) {
  // Walks back from the end while items still fit. Ten rows of 24 with lines of 1, one row fixed
  // and an extent of 100 take rows 9, 8 and 7 and give 7. If the last item alone is too large, the
  // clamp still returns its index, so it can be scrolled to.
  int used = fixedExtent, start = static_cast<int>(sizes.size());
  while (start > first && used + sizes[start - 1] <= extent) {
    used += sizes[start - 1] + line;
    --start;
  }
  return std::clamp(start, first, std::max(first, static_cast<int>(sizes.size()) - 1));
}
}  // namespace

int TDrawGrid::maxTopRow() const {
  return largestFirst(rowHeights_, fixedRows_, fixedHeight(), ClientHeight(), rowLine());
}

int TDrawGrid::maxLeftCol() const {
  return largestFirst(colWidths_, fixedCols_, fixedWidth(), ClientWidth(), colLine());
}

void TDrawGrid::scrollTo(int topRow, int leftCol) {
  topRow = std::clamp(topRow, fixedRows_, maxTopRow());
  leftCol = std::clamp(leftCol, fixedCols_, maxLeftCol());
  // Ends the round trip with the scroll bars and keeps TopLeftChanged to real moves. The limits
  // were applied before, so a request past the end changes nothing once the end is reached.
  if (topRow == topRow_ && leftCol == leftCol_) return;
  topRow_ = topRow;
  leftCol_ = leftCol;
  updateScrollBars();
  Invalidate();
  TopLeftChanged();
}

void TDrawGrid::SetTopRow(int row) { scrollTo(row, leftCol_); }
void TDrawGrid::SetLeftCol(int col) { scrollTo(topRow_, col); }

void TDrawGrid::updateScrollBars() {
  // Bar values count from the first row and column that are not fixed, the reverse of what
  // scrollContentsBy adds.
  gridWidget(this)->follow(topRow_ - fixedRows_, maxTopRow() - fixedRows_, leftCol_ - fixedCols_,
                           maxLeftCol() - fixedCols_);
}

// Targets outside the grid are pulled to the nearest cell that is not fixed, so callers may pass
// row_ - 1 or row_ + page unchecked. SelectCell can refuse while col_ and row_ still hold the old
// cell; Click comes last, when the new cell is current and scrolled into view.
void TDrawGrid::moveCurrent(int col, int row) {
  col = std::clamp(col, fixedCols_, ColCount() - 1);
  row = std::clamp(row, fixedRows_, RowCount() - 1);
  if (col == col_ && row == row_) return;
  if (!SelectCell(col, row)) return;
  col_ = col;
  row_ = row;
  ShowCurrent();
  Invalidate();
  Click();
}

// Scrolls as little as needed to show the current cell whole. The loops stop at the cell itself,
// so one larger than the client area ends up first in view. With goRowSelect the view is not moved
// right for the column, since the whole row is the selection.
void TDrawGrid::ShowCurrent() {
  int top = topRow_, left = leftCol_;
  if (row_ < top) top = row_;
  while (top < row_ && lastVisible(top, fixedHeight(), ClientHeight(), true) < row_) ++top;
  if (col_ < left) left = col_;
  if (!(options_ & goRowSelect))
    while (left < col_ && lastVisible(left, fixedWidth(), ClientWidth(), false) < col_) ++left;
  scrollTo(top, left);
}

bool TDrawGrid::SelectCell(int col, int row) {
  // Without a handler the move is allowed.
  bool can = true;
  if (OnSelectCell && !Destroying()) OnSelectCell(this, col, row, can);
  return can;
}

void TDrawGrid::TopLeftChanged() {
  if (OnTopLeftChanged && !Destroying()) OnTopLeftChanged(this);
}

void TDrawGrid::Resized() {
  // The largest first row and column depend on the client size, so the bar ranges are computed
  // anew.
  updateScrollBars();
  TWinControl::Resized();
}

void TDrawGrid::KeyDown(TKeyCode& key, TShiftState shift) {
  // The base goes first and gets key by reference; if it sets key to 0, the switch ends in default
  // and the grid does not move.
  TWinControl::KeyDown(key, shift);
  // A page is the number of rows wholly visible, but at least 1, so the paging keys still move
  // when no row fits.
  const int page = std::max(1, VisibleRowCount());
  const bool rows = options_ & goRowSelect;
  switch (key) {
    case VK_UP: moveCurrent(col_, row_ - 1); break;
    case VK_DOWN: moveCurrent(col_, row_ + 1); break;
    case VK_LEFT:
      // With whole rows selected, left and right scroll the view and leave the current cell alone.
      if (rows)
        SetLeftCol(leftCol_ - 1);
      else
        moveCurrent(col_ - 1, row_);
      break;
    case VK_RIGHT:
      if (rows)
        SetLeftCol(leftCol_ + 1);
      else
        moveCurrent(col_ + 1, row_);
      break;
    case VK_PRIOR: moveCurrent(col_, row_ - page); break;
    case VK_NEXT: moveCurrent(col_, row_ + page); break;
    case VK_HOME:
      if (shift & ssCtrl || rows)
        moveCurrent(col_, fixedRows_);
      else
        moveCurrent(fixedCols_, row_);
      break;
    case VK_END:
      if (shift & ssCtrl || rows)
        moveCurrent(col_, RowCount() - 1);
      else
        moveCurrent(ColCount() - 1, row_);
      break;
    default: return;
  }
  key = 0;  // the grid moved; the scroll area does nothing more
}

bool TDrawGrid::MouseWheel(TShiftState shift, int delta, QPoint mousePos) {
  if (TWinControl::MouseWheel(shift, delta, mousePos)) return true;
  // One event moves the current cell by one row, whatever the size of delta: 120 and 240 both go
  // one row up.
  moveCurrent(col_, row_ + (delta < 0 ? 1 : -1));
  return true;
}

void TDrawGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  int col, row;
  MouseToCell(x, y, col, row);
  // MouseToCell gives -1 outside the cells, which fails both comparisons, as do fixed cells. The
  // move comes before the base handles the press, so the new cell is already current there.
  if (button == mbLeft && col >= fixedCols_ && row >= fixedRows_) moveCurrent(col, row);
  TWinControl::MouseDown(button, shift, x, y);
}

// ---- Painting

void TDrawGrid::Paint() {
  TCanvas* canvas = Canvas();
  QPainter* painter = canvas->painter();
  // Covers the area beyond the last cells and the gaps whose lines are switched off.
  painter->fillRect(ClientRect(), qy::toQColor(Color()));
  const bool focused = Focused();
  const QColor line = qy::toQColor(clSilver), fixedLine = qy::toQColor(clBtnShadow);
  for (int row = 0; row < RowCount(); ++row) {
    if (row >= fixedRows_ && row < topRow_) continue;
    // rowTop does not decrease from here on, so no later row can be visible.
    if (rowTop(row) >= ClientHeight()) break;
    for (int col = 0; col < ColCount(); ++col) {
      const QRect rect = CellRect(col, row);
      if (rect.isNull()) continue;
      const bool fixed = col < fixedCols_ || row < fixedRows_;
      const bool current = col == col_ && row == row_;
      const bool selected = !fixed && (options_ & goRowSelect ? row == row_ : current);
      TGridDrawState state = fixed ? TGridDrawState(gdFixed) : 0;
      if (selected) state |= gdSelected;
      if (current && focused) state |= gdFocused;
      // A focused current cell is not highlighted unless goRowSelect or goDrawFocusSelected is
      // set; it gets the dotted frame below instead. Its state still contains gdSelected, so a
      // handler sees it as selected either way.
      const bool highlight = selected && (options_ & (goRowSelect | goDrawFocusSelected) || !focused);
      // Font and brush are set afresh for each cell, because DrawCell may have changed them for
      // the one before.
      canvas->Font()->Assign(*Font());
      canvas->Brush()->SetStyle(bsSolid);
      canvas->Brush()->SetColor(fixed ? fixedColor_ : highlight ? clHighlight : Color());
      if (highlight) canvas->Font()->SetColor(clHighlightText);
      if (defaultDrawing_) canvas->FillRect(rect);
      DrawCell(col, row, rect, state);
      if (defaultDrawing_ && current && focused && !highlight) {
        painter->save();
        painter->setPen(QPen(qy::toQColor(clWindowText), 1, Qt::DotLine));
        // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width and
        // height, hence the reduction by 1.
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
        painter->restore();
      }
      // Lines are painted after DrawCell, in the gap right of and below the cell. Each is
      // lengthened by the width of the crossing line so that the corner between four cells is
      // filled.
      const bool vertical = options_ & (fixed ? goFixedVertLine : goVertLine);
      const bool horizontal = options_ & (fixed ? goFixedHorzLine : goHorzLine);
      const QColor& color = fixed ? fixedLine : line;
      if (vertical)
        painter->fillRect(QRect(rect.right() + 1, rect.top(), colLine(), rect.height() + rowLine()), color);
      if (horizontal)
        painter->fillRect(QRect(rect.left(), rect.bottom() + 1, rect.width() + colLine(), rowLine()), color);
    }
  }
}

void TDrawGrid::DrawCell(int col, int row, QRect rect, TGridDrawState state) {
  if (OnDrawCell && !Destroying()) OnDrawCell(this, col, row, rect, state);
}

// ---- TStringGrid

TStringGrid::TStringGrid(TComponent* AOwner) : TDrawGrid(AOwner) {}

// Positions never set, negative ones included, read as an empty string, since QList::value returns
// a default outside the list.
QString TStringGrid::Cells(int col, int row) const { return cells_.value(row).value(col); }

void TStringGrid::SetCells(int col, int row, const QString& text) {
  if (col < 0 || row < 0) return;
  // Storage is by row, then column, and grows on demand: on an empty grid, column 2 of row 5 makes
  // six rows and gives row 5 three entries. It does not depend on ColCount and RowCount, so text
  // outside them is kept and shows once the grid grows.
  if (cells_.size() <= row) cells_.resize(row + 1);
  QList<QString>& line = cells_[row];
  if (line.size() <= col) line.resize(col + 1);
  if (line[col] == text) return;
  line[col] = text;
  // Text in a cell out of view needs no repaint.
  const QRect rect = CellRect(col, row);
  if (!rect.isNull()) Invalidate();
}

qintptr TStringGrid::Objects(int col, int row) const { return objects_.value(row).value(col); }

// Grows like SetCells but does not repaint, since these values are not drawn. Positions never set
// read as 0.
void TStringGrid::SetObjects(int col, int row, qintptr value) {
  if (col < 0 || row < 0) return;
  if (objects_.size() <= row) objects_.resize(row + 1);
  QList<qintptr>& line = objects_[row];
  if (line.size() <= col) line.resize(col + 1);
  line[col] = value;
}

void TStringGrid::DrawCell(int col, int row, QRect rect, TGridDrawState state) {
  // This TextRect fills the cell with the brush that Paint chose and clips the text to it.
  // OnDrawCell runs afterwards through the base, so a handler paints over the text; with
  // DefaultDrawing off, it draws the content alone.
  if (DefaultDrawing()) Canvas()->TextRect(rect, rect.left() + 2, rect.top() + 2, Cells(col, row));
  TDrawGrid::DrawCell(col, row, rect, state);
}
