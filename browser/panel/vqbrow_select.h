#pragma once
// TvqBrowSelect: the marked rows of one list panel and every way of marking
// them: a click with or without Ctrl, Shift or the right button, Shift with
// the cursor keys, a rectangle dragged over rows or cells, and everything
// between an anchor row and the current row. It answers whether a row is
// marked, counts the marks and walks through them one by one.
//
// Where the marks live depends on the panel's active view: the string grid
// and the SQL list keep a list of references here (a record reference, an
// hrowID; 0 is a free slot that the next mark reuses, and the list is
// cleared when a scan finds no mark in it); the SQL grid keeps its own
// selected rows, and its current row is the one acted on.

#include <QRect>
#include <QtGlobal>
#include <array>
#include <cstdint>
#include <vector>

#include "foundation/records/record_types.h"
#include "platform/widgets/basic_types.h"

class TCanvas;
class TvqBrowPanel;
class TBrowDBGrid;
class TBrowDataSet;

// How the panel marks rows: not at all, here, or through the table's own
// mark field (the owning window marks by OnAddSelectRow).
enum enumInternSelectType { eInternSelectNone, eInternSelectIntern, eInternSelectdbSelect };

class TvqBrowSelect {
 public:
  // The tint of a dragged rectangle over grid cells and its opacity.
  static constexpr TColor DragColor = 0xECCAA8;
  static constexpr std::uint8_t DragOpacity = 80;
  // Drag cells up to this row and column are remembered per drag.
  static constexpr int MausFeldMax = 100;

  explicit TvqBrowSelect(TvqBrowPanel* aowner) : owner(aowner) {}

  // How the panel marks rows; clicks and keys mark rows here only while
  // it marks internally.
  enumInternSelectType internselect = eInternSelectNone;
  bool marksInternally() const { return internselect == eInternSelectIntern; }

  bool markiert();
  int anzmarkiert();
  bool erste();
  bool naechste();
  // Loads the record of the mark at the walk position into the panel's
  // table object; true when it was found.
  bool getDBFeld();
  void LoescheAlleMarker();
  // wie 0 removes, 1 sets, 2 toggles the mark of aref (the SQL grid: of its
  // current row); larger values set.
  void markiere_Current(int aref, int wie);
  void markiere_FindRef(int aref, int wie);
  bool istmarkiert_(int aref);
  bool istmarkiert_FindRef(int aref);
  bool istmarkiert_ColRow(int acol, int arow);
  // Mode 0 only moves the anchor, 1 toggles, 3 sets, 4 removes the current
  // row's mark; any other mode marks from the anchor to the current row.
  void AddSelectRow_Current(int Mode);
  // Mode 3 sets, 4 removes the mark of the row under a cell.
  void AddSelectRow_ColRow(int Mode, int ACol, int ARow);
  void MarkiereAktuelleZeile(int arow, int acol, TMouseButton Button, TShiftState Shift);

  // ---- Dragging a rectangle
  void ErstelleImg(int x, int y, TShiftState shift);
  // Returns the cells of the rectangle's corners as they were, then spans
  // it from the drag origin to (x, y).
  void ImgSetBounds(int x, int y, int& acolleft, int& arowtop, int& acolright, int& arowbottom);
  // Marks what the rectangle covers and unmarks what it left, within the
  // previous rectangle's cells and the current ones.
  void MarkiereUnterMaus(int acolleft, int arowtop, int acolright, int arowbottom);
  void LoescheImg();
  // Tints the part of a grid cell under the dragged rectangle.
  void ZeichneImg(TCanvas* acanvas, const QRect& LeftTop);

  // ---- State
  const std::vector<int>& internselectarray() const { return internselectarray_; }
  bool internselect_img_ = false;  // a rectangle is dragged over a grid
  QRect internselect_img_rect;     // that rectangle, in grid coordinates
  bool internselect_rect_vis = false;  // one is dragged over the SQL list
  QRect internselect_rect;
  qint64 internselectbookmark = 0;  // anchor of the SQL views' range; 0: none
  int lastaktref = 0;
  TKeyStr internSelectkeystr_;  // anchor of the string grid's range

 private:
  bool internalList() const;
  bool sqlGrid() const;
  TBrowDBGrid* grid() const;
  TBrowDataSet* dataSet() const;
  void fireInternselect();
  // Clears the list when it holds no mark; true when it holds one.
  bool anyMark();
  void rangeSql();
  void rangeStringGrid(const QString& oldAnchor, const QString& targetKey, int targetRef);
  void cellsOf(const QRect& r, int& colLeft, int& rowTop, int& colRight, int& rowBottom) const;
  void mouseToCell(int x, int y, int& col, int& row) const;
  void markUnderListRectangle();

  TvqBrowPanel* owner;
  std::vector<int> internselectarray_;
  int internselect_zaehler = -1;
  std::vector<qint64> gridWalk_;  // the data grid's marks in list order
  int internselect_img_x = 0, internselect_img_y = 0;
  QRect altimg_;  // the SQL list's rectangle at the previous mouse move
  std::array<std::array<std::uint8_t, MausFeldMax + 1>, MausFeldMax + 1> MausFeld{};
};
