#pragma once
// The colours of list rows, and the header and row cells of the lists'
// grids: every list takes its row colours from GetColorsGridRowDB, and the
// list panel hands each cell of its string grid and its data grid here
// instead of letting the grid draw it. A part of the layout object
// (ToLayoutBasis::gridRows()), whose colours it uses.

#include <QRect>
#include <QString>

#include "platform/widgets/graphics.h"
#include "platform/widgets/grid.h"

class TBitmap;
class TObject;
class TStringGrid;
class ToLayoutBasis;

class GridRowLook {
 public:
  explicit GridRowLook(const ToLayoutBasis& layout) : layout_(layout) {}

  // Rows are current, marked, hot (under the pointer) or plain; even rows
  // (RowNr mod 2 = 0) and odd rows take the two list colours. The new
  // layout paints a gradient over highlighted and hot rows and thin cell
  // lines, the classic one solid rows with lines in the list colour.

  // The colours of a row: background, frame, the line at each cell's left,
  // the line under the row, text and line style. LE asks for log-entry
  // colours (LEColor, with LEGridmuster LEColor2 or a derived colour for
  // even rows). Outputs the rule does not set keep their values;
  // MitStyles has no effect.
  void GetColorsGridRowDB(bool current, bool mouseover, bool istmarkiert, int RowNr, TColor& rectbrushcolor,
                          TColor& rectpencolor, TColor& slinepencolor, TColor& wlinepencolor, TColor& fontcolor,
                          TPenStyle& linepenstyle, bool LE, bool LEGridmuster, TColor LEColor, TColor LEColor2,
                          TColor LEGridColor, bool MitStyles) const;
  // Paints header cell acol of row 0; down marks the column of the current
  // sort key. With hoehe the new layout gives the header row FScale times
  // 32 pixels (scaled). FBitmap (the cell buffer) and VBitmap (the
  // gradient strip) may be nullptr.
  void ZeichneStringGridHeader(TStringGrid* grid, const QRect& Rect, int acol, double FScale, bool down,
                               TBitmap* FBitmap, TBitmap* VBitmap, bool hoehe) const;
  // Paints data cell (acol, arow) with its text; mitrechtsbuendig puts
  // numbers right. A cell whose Objects value is 1 is marked.
  void ZeichneStringGridRow(TStringGrid* grid, const QRect& Rect, int arow, int acol, TBitmap* FBitmap,
                            TBitmap* VBitmap, bool current, bool mouseover, bool mitrechtsbuendig) const;
  // Paints the background of a data-grid cell and prepares the grid's
  // canvas for the caller's text (fett: bold). A sender that is no data
  // grid has the cell filled with its canvas's brush. VBitmap,
  // mitrechtsbuendig and Suchmarkierung are not used.
  void ZeichneDBGridRow(TObject* sender, const QRect& Rect, TBitmap* FBitmap, TBitmap* VBitmap, bool current,
                        bool mouseover, TGridDrawState State, bool mitrechtsbuendig, bool fett, bool LE,
                        bool LEGridmuster, TColor LEColor, TColor LEColor2, TColor LEGridColor,
                        const QString& Suchmarkierung) const;

 private:
  const ToLayoutBasis& layout_;
};
