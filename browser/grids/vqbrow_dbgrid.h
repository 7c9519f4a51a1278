#pragma once
// TvqBrowDBGridCtrl: the list panel's view of an SQLite table as a data
// grid in the detailed table layout: one row per record, one column per
// column head of the panel, sortable by a click on a head, with rows marked
// by click, Shift, Ctrl, keys and dragging.
//
// The grid shows the rows of the panel's SQL data set, the one the SQL
// list view builds its statement for, reopens and positions (the two views
// never show at once); this view adds the columns, their widths, keys, the
// scroll bar's mapping, mouse handling, cell painting and keeping the
// current row in place on a refresh.

#include <QString>

#include "browser/panel/brow_view.h"
#include "platform/widgets/basic_types.h"
#include "platform/widgets/grid.h"

class TvqBrowPanel;
class TvqBrowDBListeCtrl;
class TBrowDataSet;
class TBrowDBGrid;
class TColumn;

class TvqBrowDBGridCtrl : public TvqBrowView {
 public:
  explicit TvqBrowDBGridCtrl(TvqBrowPanel* aowner);
  ~TvqBrowDBGridCtrl() override;

  void InitDataSource(bool reinit) override;
  // New column heads ("Call;Name;QTH") and field map ("Head:Field;...");
  // a footer of the single character 254 clears the panel's footer.
  void SetHeaderFooterPrim(const QString& AHeader, const QString& AFooter, bool start, const QString& sFelder,
                           bool updateerzwingen, bool aktualisierebrowser);
  void SetHeaderFooterPrim2(bool start, const QString& NewKeyStr, int NewRef, enumBrowRefMode RefMode,
                            bool updateerzwingen, bool aktualisierebrowser);
  // Sets every column's width from its head, a handler or a kept width.
  void GridResetColwidths();
  void SetAndUpdateBrowserEx(const QString& NewKeyStr, int NewRef, enumBrowRefMode RefMode,
                             bool updateerzwingen) override;
  void SetDataQuery(bool updateerzwingen, const QString& NewKeyStr, int NewRef, enumBrowRefMode RefMode);
  bool refresh_Position(bool neueinlesen) override;
  void refresh_Position2();
  int GetCurrentDatRef() override;
  int GetCurrentRec() override;
  TBrowDataSet* GetDataSet() const;
  TWinControl* control() override;

  // ---- Moving
  void FirstPage() override;
  void LastPage() override;
  void PageDown() override;
  void PageUp() override;
  void LineDown() override;
  void LineUp() override;
  // A key the grid passed on; true when handled.
  bool iProcessPostCommand(TShiftState BS, TKeyCode BK, bool Status) override;
  // The panel's vertical scroll bar moved to ScrollPos of Max.
  void OnScroll(TScrollCode ScrollCode, int& ScrollPos, int Max) override;
  // The scroll bar's position for the current row.
  void DataSourceDBDataChange();
  // Selects every row of the statement; the number of rows.
  int GridSelectAll();

  // ---- Mouse and painting
  void BrowGridMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  void BrowGridMouseMove(TShiftState Shift, int X, int Y);
  void BrowGridOnDrawColumnCell(QRect Rect, int DataCol, TColumn* Column, TGridDrawState State);

  TBrowDBGrid* DBControl = nullptr;
  int VertScrollMax = 100;
  int VertScrollPos = 0;
  bool bookmarkvergleichgesperrt = false;
  bool inMousedown = false;
  // Where the row menu last opened, in screen pixels.
  QPoint LastRowMenuAt;

 private:
  TvqBrowDBListeCtrl* query() const;
  void moveBy(int rows);
  // The rows changed: the grid follows and widens its columns to them.
  void rowsChanged();
  // Each column at least as wide as its texts in the rows in view: a text
  // longer than its head widens the column, which keeps that width.
  void widenColumnsToRows();
  void setFieldNames();
  int pageRows() const;

  TvqBrowPanel* owner;
  // The heads the columns were built for.
  QString colHeader_;
};
