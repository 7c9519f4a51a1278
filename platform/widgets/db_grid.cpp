/*
 * Lays a row source over a draw grid: an optional indicator column and title row are the fixed
 * cells, and behind them each column object takes a grid column and each record a row.
 * LayoutChanged() rebuilds the whole mapping after a change of options, columns or source, while
 * DataChanged() only adjusts the row count. The current record and the current row follow each
 * other: syncCurrent() carries the source's record to the grid, SelectCell() the operator's choice
 * to the source. One line editor is shared by all cells.
 */
#include "platform/widgets/db_grid.h"
#include "platform/widgets/text_fit.h"

#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>

#include "platform/widgets/qt_access.h"

namespace {
constexpr int kIndicatorWidth = 11;

QWidget* gridViewport(const TDBGrid* grid) { return static_cast<QAbstractScrollArea*>(qy::qtWidget(grid))->viewport(); }

int fontLineHeight(const TFont& font) { return QFontMetrics(font.qfont()).height(); }

int horizontalFlags(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}
}  // namespace

// ---- TColumn

TColumn::TColumn(TDBGrid* grid) : grid_(grid) {
  Font.Assign(*grid->Font());
  Title.Font.Assign(*grid->Font());
}

void TColumn::SetFieldName(const QString& name) {
  fieldName_ = name;
  grid_->Invalidate();
}

void TColumn::SetWidth(int width) {
  if (width == width_) return;
  width_ = std::max(0, width);
  // Leads to LayoutChanged(), which hands the widths of all columns to the grid again.
  grid_->ColWidthsChanged();
}

void TColumn::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  grid_->LayoutChanged();
}

int TColumn::Field() const {
  const qy::RowSource* source = grid_->RowSource();
  if (!source) return -1;
  // Looked up by name at each call, ignoring case, so a column follows a change of source by
  // itself; the first match wins and -1 means no such field.
  for (int f = 0; f < source->FieldCount(); ++f)
    if (source->FieldName(f).compare(fieldName_, Qt::CaseInsensitive) == 0) return f;
  return -1;
}

// ---- TDBGrid

TDBGrid::TDBGrid(TComponent* AOwner) : TDrawGrid(AOwner) {
  SetDefaultColWidth(64);
  LayoutChanged();
}

TDBGrid::~TDBGrid() = default;

void TDBGrid::SetOptions(TDBGridOptions options) {
  options_ = options;
  LayoutChanged();
}

void TDBGrid::SetRowSource(qy::RowSource* source) {
  // An open editor still shows text from the old source.
  HideEditor();
  source_ = source;
  if (!customized_) columnsFromFields();
  LayoutChanged();
}

TColumn* TDBGrid::AddColumn(const QString& fieldName) {
  // The first added column replaces those made from the fields; from then on customized_ keeps
  // SetRowSource() from building them again.
  if (!customized_) columns_.clear();
  customized_ = true;
  // Held by unique_ptr, so the pointer returned below stays valid while the vector grows;
  // ClearColumns() ends its life.
  columns_.push_back(std::make_unique<TColumn>(this));
  columns_.back()->SetFieldName(fieldName);
  columns_.back()->Title.Caption = fieldName;
  LayoutChanged();
  return columns_.back().get();
}

void TDBGrid::ClearColumns() {
  columns_.clear();
  // Set here too, so a grid cleared on purpose stays without columns when it gets another source.
  customized_ = true;
  LayoutChanged();
}

void TDBGrid::columnsFromFields() {
  columns_.clear();
  if (!source_) return;
  for (int f = 0; f < source_->FieldCount(); ++f) {
    columns_.push_back(std::make_unique<TColumn>(this));
    columns_.back()->SetFieldName(source_->FieldName(f));
    columns_.back()->Title.Caption = source_->FieldName(f);
  }
}

TColumn* TDBGrid::columnOf(int col) const {
  // With the indicator shown, grid column 0 gives -1 and so no column object, and grid column 1
  // gives columns_[0].
  const int index = col - IndicatorOffset();
  return index >= 0 && index < ColumnCount() ? columns_[index].get() : nullptr;
}

void TDBGrid::ColWidthsChanged() { LayoutChanged(); }

void TDBGrid::LayoutChanged() {
  // Sizing the columns below can come back here through ColWidthsChanged(); the flag ends such a
  // call at once.
  if (laying_) return;
  laying_ = true;
  TGridOptions grid = goFixedVertLine | goFixedHorzLine | goThumbTracking;
  if (options_ & dgColLines) grid |= goVertLine;
  if (options_ & dgRowLines) grid |= goHorzLine;
  if (options_ & dgRowSelect) grid |= goRowSelect;
  // Named with its class because SetOptions() of this class takes the other option set and would
  // call LayoutChanged().
  TDrawGrid::SetOptions(grid);
  const int indicator = IndicatorOffset(), titles = options_ & dgTitles ? 1 : 0;
  const int records = source_ ? source_->RecordCount() : 0;
  // At least one column and one row remain beside the fixed ones: with indicator and titles, 3
  // columns and 10 records make 4 x 11 cells, and an empty grid 2 x 2.
  SetColCount(indicator + std::max(1, ColumnCount()));
  SetRowCount(titles + std::max(1, records));
  SetFixedCols(indicator);
  SetFixedRows(titles);
  if (indicator) SetColWidths(0, kIndicatorWidth);
  // A hidden column keeps its place at width 0, so grid columns and columns_ stay a fixed offset
  // apart.
  for (int i = 0; i < ColumnCount(); ++i) SetColWidths(indicator + i, columns_[i]->Showing() ? columns_[i]->Width() : 0);
  SetDefaultRowHeight(fontLineHeight(*Font()) + 3);
  if (titles) {
    // The title row fits the tallest title font, and is never lower than the grid's own font
    // needs.
    int title = fontLineHeight(*Font());
    for (const auto& column : columns_) title = std::max(title, fontLineHeight(column->Title.Font));
    SetRowHeights(0, title + 4);
  }
  laying_ = false;
  syncCurrent();
}

void TDBGrid::DataChanged() {
  const int records = source_ ? source_->RecordCount() : 0;
  const int rows = FixedRows() + std::max(1, records);
  if (rows != RowCount()) SetRowCount(rows);
  syncCurrent();
  Invalidate();
}

void TDBGrid::syncCurrent() {
  if (!source_ || source_->RecNo() < 0) return;
  // While this is set SelectCell() does not write the row back to the source it has just come
  // from. With a title row, record 4 is row 5.
  syncing_ = true;
  SetRow(FixedRows() + source_->RecNo());
  syncing_ = false;
  ShowCurrent();
}

void TDBGrid::Resized() {
  TDrawGrid::Resized();
  if (source_ && source_->RecNo() >= 0) ShowCurrent();
}

bool TDBGrid::SelectCell(int col, int row) {
  if (!TDrawGrid::SelectCell(col, row)) return false;
  HideEditor();
  // Moving along the same row leaves the record alone, and the blank row shown for an empty source
  // has no record to go to.
  if (!syncing_ && source_ && row != Row() && recordOf(row) < source_->RecordCount())
    source_->SetRecNo(recordOf(row));
  return true;
}

// ---- Editor

bool TDBGrid::CanEditShow() const { return (options_ & dgEditing) && !(options_ & dgRowSelect) && source_; }

bool TDBGrid::EditorMode() const { return editor_ && editor_->isVisible(); }

void TDBGrid::ShowEditor() {
  TColumn* column = columnOf(Col());
  if (!CanEditShow() || !column || Row() < FixedRows()) return;
  // Made at first use and then kept; the viewport is its parent, so Qt deletes it along with the
  // viewport.
  if (!editor_) editor_ = new QLineEdit(gridViewport(this));
  // Placed and filled afresh at each showing, as the same editor may last have stood on another
  // cell.
  editor_->setGeometry(CellRect(Col(), Row()));
  editor_->setText(column->Field() >= 0 ? source_->Text(recordOf(Row()), column->Field()) : QString());
  editor_->show();
  editor_->setFocus();
}

void TDBGrid::HideEditor() {
  if (editor_) editor_->hide();
}

void TDBGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  int col, row;
  MouseToCell(x, y, col, row);
  // Worked out before the base class handles the press, which can move the current cell. So a
  // press on another cell only selects it, and a press on the current one opens the editor.
  const bool onCurrent = button == mbLeft && col == Col() && row == Row() && row >= FixedRows();
  TDrawGrid::MouseDown(button, shift, x, y);
  if (onCurrent) ShowEditor();
}

void TDBGrid::KeyDown(TKeyCode& key, TShiftState shift) {
  // VK_F1 + 1 is F2. The key counts as taken even when ShowEditor() declines.
  if (key == VK_F1 + 1) {
    ShowEditor();
    key = 0;
    return;
  }
  // Without a visible editor, Escape goes on to the base class like other keys.
  if (key == VK_ESCAPE && EditorMode()) {
    HideEditor();
    key = 0;
    return;
  }
  TDrawGrid::KeyDown(key, shift);
}

// ---- Painting

namespace {

void drawCellText(QPainter* painter, const QRect& cell, int alignment, const QString& text) {
  // Leaves 2 pixels free on each side; the note and the drawing have to get the same area, flags
  // and text.
  const QRect area = cell.adjusted(2, 2, -2, -2);
  qy::noteTextDrawn(painter, area, alignment | Qt::AlignTop, text);
  painter->drawText(area, alignment | Qt::AlignTop, text);
}

}  // namespace

void TDBGrid::DrawCell(int col, int row, QRect rect, TGridDrawState state) {
  TCanvas* canvas = Canvas();
  TColumn* column = columnOf(col);
  const bool title = row < FixedRows();
  if (DefaultDrawing()) {
    if (title && column) {
      canvas->Font()->Assign(column->Title.Font);
      canvas->painter()->setFont(canvas->Font()->qfont());
      canvas->painter()->setPen(qy::toQColor(column->Title.Font.Color()));
      drawCellText(canvas->painter(), rect, horizontalFlags(column->Title.Alignment), column->Title.Caption);
    } else if (!column && !title && source_ && recordOf(row) == source_->RecNo()) {
      // An arrow pointing right marks the current record: in an 11 pixel cell starting at x = 0,
      // cx is 5 and the arrow spans 3 to 7.
      const int cx = rect.left() + rect.width() / 2, cy = rect.top() + rect.height() / 2;
      canvas->Brush()->SetColor(clWindowText);
      canvas->Pen()->SetColor(clWindowText);
      canvas->Polygon({QPoint(cx - 2, cy - 4), QPoint(cx + 2, cy), QPoint(cx - 2, cy + 4)});
    } else if (column && source_ && column->Field() >= 0 && recordOf(row) < source_->RecordCount()) {
      const QString text = source_->Text(recordOf(row), column->Field());
      canvas->painter()->setFont(canvas->Font()->qfont());
      canvas->painter()->setPen(qy::toQColor(canvas->Font()->Color()));
      drawCellText(canvas->painter(), rect, horizontalFlags(column->Alignment), text);
    }
  }
  // Comes after the default text, so a handler draws over it; with DefaultDrawing off it starts
  // without that text. The index passed counts from the first column object, not from the
  // indicator.
  if (column && !title && OnDrawColumnCell && !Destroying())
    OnDrawColumnCell(this, rect, col - IndicatorOffset(), column, state);
  TDrawGrid::DrawCell(col, row, rect, state);
}
