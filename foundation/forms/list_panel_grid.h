#pragma once
// What the window scaling needs of a list panel (the record browser's
// TvqBrow implements it): its grid columns, and scaling its data grid back
// without changing the grid's rows and fonts. The scaling finds such panels
// among the components a form owns.

namespace qy {

class ListPanelGrid {
 public:
  virtual ~ListPanelGrid() = default;
  // The number of columns of the active grid.
  virtual int GridColCount() = 0;
  // The width of column index (from 0); with both flags false the plain
  // pixel width.
  virtual int GridColWidths(int index, bool fuerSpeichern, bool formskaliert) = 0;
  // Sets the width of column index in the data grid and the string grid.
  virtual void GridSetColwidths(int index, int width, bool ausLaden, bool formskaliert) = 0;
  // Scales the data grid of the panel's grid view, when it has one, by M/D
  // and then gives it back its default row height, font size and canvas
  // font size.
  virtual void ScaleDataGridKeepingRows(int M, int D) = 0;
};

}  // namespace qy
