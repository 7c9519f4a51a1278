#pragma once
// A data grid: the records of a row source as the rows of a grid, one
// column per TColumn, with a title row (dgTitles) and an indicator column
// (dgIndicator) that marks the current record. The grid's current row is
// the source's current record: the operator's moves (keys, mouse, wheel)
// move the source, and DataChanged brings the grid in step with it and
// the current record into view.
//
// Columns come from the source's fields, one each, until the program adds
// columns of its own (AddColumn). Grid column c shows Columns(c - 1) with
// the indicator, Columns(c) without; a column that is not visible is
// narrowed to nothing.
//
// Row heights are the grid's own: whenever its layout changes (options,
// columns, a column's width) it gives every row the height of its font's
// text plus 3 pixels and the title row the height of the title fonts' text
// plus 4; ColWidthsChanged is where a column's new width takes effect.
//
// With dgEditing (and no dgRowSelect) a press on the current cell, or F2,
// opens an in-place editor over it while CanEditShow agrees; Escape closes
// it. With DefaultDrawing the grid writes the titles, the indicator and the
// fields' texts; OnDrawColumnCell then draws over each data cell.

#include <QString>
#include <memory>
#include <vector>

#include "platform/widgets/grid.h"
#include "platform/widgets/row_source.h"

enum TDBGridOption : unsigned {
  dgColLines = 1,
  dgRowLines = 2,
  dgEditing = 4,
  dgTitles = 8,
  dgIndicator = 16,
  dgColumnResize = 32,
  dgRowSelect = 64,
  dgAlwaysShowSelection = 128,
  dgTabs = 256,
  dgConfirmDelete = 512,
  dgCancelOnExit = 1024,
  dgMultiSelect = 2048,
  dgTitleClick = 4096,
  dgTitleHotTrack = 8192,
};
using TDBGridOptions = unsigned;

class QLineEdit;
class TDBGrid;

struct TColumnTitle {
  QString Caption;
  TAlignment Alignment = taLeftJustify;
  TColor Color = clBtnFace;
  TFont Font;
};

class TColumn {
 public:
  explicit TColumn(TDBGrid* grid);

  QString FieldName() const { return fieldName_; }
  void SetFieldName(const QString& name);
  int Width() const { return width_; }
  // A new width is a change of the grid's column widths.
  void SetWidth(int width);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // Shown in the grid (visible).
  bool Showing() const { return visible_; }
  // The field's index in the source, -1 when it has none of that name.
  int Field() const;

  TAlignment Alignment = taLeftJustify;
  TColor Color = clWindow;
  TFont Font;
  TColumnTitle Title;

 private:
  TDBGrid* grid_;
  QString fieldName_;
  int width_ = 64;
  bool visible_ = true;
};

using TDrawColumnCellEvent =
    std::function<void(TObject* Sender, QRect Rect, int DataCol, TColumn* Column, TGridDrawState State)>;

class TDBGrid : public TDrawGrid {
 public:
  explicit TDBGrid(TComponent* AOwner);
  ~TDBGrid() override;

  // The data grid's options (they hide those of the plain grid).
  TDBGridOptions Options() const { return options_; }
  void SetOptions(TDBGridOptions options);

  qy::RowSource* RowSource() const { return source_; }
  void SetRowSource(qy::RowSource* source);
  // The source's records or current record changed.
  void DataChanged();

  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  TColumn* Columns(int index) const { return columns_.at(index).get(); }
  // A column of the program's; the source's fields no longer give columns.
  TColumn* AddColumn(const QString& fieldName);
  // Removes every column; the source's fields give none until the program
  // adds its own again.
  void ClearColumns();
  // The grid column of Columns(0).
  int IndicatorOffset() const { return options_ & dgIndicator ? 1 : 0; }
  // The program added columns of its own.
  bool ColumnsCustomized() const { return customized_; }

  bool EditorMode() const;
  void ShowEditor();
  void HideEditor();

  TDrawColumnCellEvent OnDrawColumnCell;

 protected:
  // Whether the in-place editor may open now.
  virtual bool CanEditShow() const;
  // A column's width changed: the layout is laid out anew.
  virtual void ColWidthsChanged();
  // Columns, widths, fixed rows and columns and the rows' heights anew.
  void LayoutChanged();

  void DrawCell(int col, int row, QRect rect, TGridDrawState state) override;
  bool SelectCell(int col, int row) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(TKeyCode& key, TShiftState shift) override;
  // The current record stays in view when the grid changes its size.
  void Resized() override;

 private:
  friend class TColumn;
  // The column of a grid column, nullptr for the indicator.
  TColumn* columnOf(int col) const;
  int recordOf(int row) const { return row - FixedRows(); }
  void columnsFromFields();
  void syncCurrent();

  TDBGridOptions options_ = dgEditing | dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines |
                            dgTabs | dgConfirmDelete | dgCancelOnExit | dgTitleClick | dgTitleHotTrack;
  qy::RowSource* source_ = nullptr;
  std::vector<std::unique_ptr<TColumn>> columns_;
  bool customized_ = false;
  bool syncing_ = false;
  bool laying_ = false;
  QLineEdit* editor_ = nullptr;  // made on first use, owned by the viewport
};
