#pragma once
// Grids: TDrawGrid is a grid of cells that its OnDrawCell draws, TStringGrid
// one that keeps a text per cell and draws it. Fixed rows and columns (the
// first FixedRows / FixedCols) stay in place while the others scroll; the
// current cell (Col, Row) moves by the arrow keys, Page Up/Down, Home/End
// (with Ctrl: first and last row), the mouse and the wheel, and by the
// program setting Col or Row; each move asks OnSelectCell first, which can
// refuse it, and fires OnClick after. TopRow / LeftCol are the first scrolled row and column shown;
// OnTopLeftChanged tells when they change. Sizes are pixels; a cell's
// rectangle leaves out the grid line after it, and a grid without vertical
// (horizontal) lines in its options has no room for them between columns
// (rows).
//
// With DefaultDrawing, cells are filled (fixed cells in FixedColor, the
// selection in the highlight colour) and a string grid writes each text at
// 2, 2 inside its cell before OnDrawCell runs; the canvas's brush and font
// colour are those of the cell's state.

#include <QList>
#include <QRect>
#include <QString>
#include <vector>

#include "platform/widgets/control.h"

enum TGridOption : unsigned {
  goFixedVertLine = 1,
  goFixedHorzLine = 2,
  goVertLine = 4,
  goHorzLine = 8,
  goRangeSelect = 16,
  goDrawFocusSelected = 32,
  goRowSizing = 64,
  goColSizing = 128,
  goRowSelect = 256,
  goThumbTracking = 512,
};
using TGridOptions = unsigned;

// gdRowSelected: the row is among the marked rows of a grid that marks
// whole rows; gdHotTrack: the row lies under the pointer, for grids that
// track it.
enum TGridDrawStateFlag : unsigned { gdSelected = 1, gdFocused = 2, gdFixed = 4, gdRowSelected = 8, gdHotTrack = 16 };
using TGridDrawState = unsigned;

using TDrawCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, QRect Rect, TGridDrawState State)>;
using TSelectCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;

class TDrawGrid : public TWinControl {
 public:
  explicit TDrawGrid(TComponent* AOwner);

  int ColCount() const { return static_cast<int>(colWidths_.size()); }
  void SetColCount(int count);
  int RowCount() const { return static_cast<int>(rowHeights_.size()); }
  void SetRowCount(int count);
  int FixedCols() const { return fixedCols_; }
  void SetFixedCols(int count);
  int FixedRows() const { return fixedRows_; }
  void SetFixedRows(int count);
  int DefaultColWidth() const { return defaultColWidth_; }
  // Gives every column this width.
  void SetDefaultColWidth(int width);
  int DefaultRowHeight() const { return defaultRowHeight_; }
  // Gives every row this height.
  void SetDefaultRowHeight(int height);
  int ColWidths(int col) const;
  void SetColWidths(int col, int width);
  int RowHeights(int row) const;
  void SetRowHeights(int row, int height);
  int GridLineWidth() const { return gridLineWidth_; }
  void SetGridLineWidth(int width);
  TGridOptions Options() const { return options_; }
  void SetOptions(TGridOptions options);
  bool DefaultDrawing() const { return defaultDrawing_; }
  void SetDefaultDrawing(bool on);
  TColor FixedColor() const { return fixedColor_; }
  void SetFixedColor(TColor color);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle scrollBars);

  int Col() const { return col_; }
  void SetCol(int col) { moveCurrent(col, row_); }
  int Row() const { return row_; }
  void SetRow(int row) { moveCurrent(col_, row); }
  int TopRow() const { return topRow_; }
  void SetTopRow(int row);
  int LeftCol() const { return leftCol_; }
  void SetLeftCol(int col);
  // Scrolled rows / columns that fit wholly into the client area.
  int VisibleRowCount() const;
  int VisibleColCount() const;

  // The cell's rectangle in client pixels; empty when it is not shown.
  QRect CellRect(int col, int row) const;
  // The cell at a client point; -1, -1 outside the cells.
  void MouseToCell(int x, int y, int& col, int& row) const;

  TDrawCellEvent OnDrawCell;
  TSelectCellEvent OnSelectCell;
  TNotifyEvent OnTopLeftChanged;

 protected:
  // Draws one cell: fires OnDrawCell.
  virtual void DrawCell(int col, int row, QRect rect, TGridDrawState state);
  // Whether the cell may become the current one: fires OnSelectCell.
  virtual bool SelectCell(int col, int row);
  virtual void TopLeftChanged();
  // Scrolls the least that brings the current cell into view (and leaves
  // no empty room below the last row or right of the last column).
  void ShowCurrent();

  void Paint() override;
  void Resized() override;
  void KeyDown(TKeyCode& key, TShiftState shift) override;
  bool MouseWheel(TShiftState shift, int delta, QPoint mousePos) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  QSize clientAreaSize() const override;
  void ColorChanged() override;

 private:
  friend class GridWidget;

  // Moves the current cell when SelectCell agrees, and brings it into view.
  void moveCurrent(int col, int row);
  void scrollTo(int topRow, int leftCol);
  void updateScrollBars();
  // The width of the lines between columns / rows: GridLineWidth while the
  // grid draws such lines (fixed or not), else 0.
  int colLine() const;
  int rowLine() const;
  // Left edges of the shown columns / top edges of the shown rows.
  int columnLeft(int col) const;
  int rowTop(int row) const;
  int lastVisible(int first, int fixedExtent, int extent, bool rows) const;
  // Extent of the fixed rows / columns with their lines.
  int fixedHeight() const;
  int fixedWidth() const;
  // The largest first scrolled row / column that still fills the client area.
  int maxTopRow() const;
  int maxLeftCol() const;

  std::vector<int> colWidths_;
  std::vector<int> rowHeights_;
  int fixedCols_ = 1;
  int fixedRows_ = 1;
  int defaultColWidth_ = 64;
  int defaultRowHeight_ = 24;
  int gridLineWidth_ = 1;
  TGridOptions options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
  bool defaultDrawing_ = true;
  TColor fixedColor_ = clBtnFace;
  TScrollStyle scrollBars_ = ssBoth;
  int col_ = 1;
  int row_ = 1;
  int topRow_ = 1;
  int leftCol_ = 1;
};

class TStringGrid : public TDrawGrid {
 public:
  explicit TStringGrid(TComponent* AOwner);

  QString Cells(int col, int row) const;
  void SetCells(int col, int row, const QString& text);
  // A value the program keeps with each cell (0 at first).
  qintptr Objects(int col, int row) const;
  void SetObjects(int col, int row, qintptr value);

 protected:
  void DrawCell(int col, int row, QRect rect, TGridDrawState state) override;

 private:
  QList<QList<QString>> cells_;  // by row, then column
  QList<QList<qintptr>> objects_;
};
