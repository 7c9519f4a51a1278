#pragma once
// TvqMouseDBGrid: the data grid of the list panel's grid view. It tells
// OnMouseEnter / OnMouseLeave only while it is enabled, paints the row
// under the pointer (MouseRow, kept by the browser) as hot, writes its own
// title row, never opens an in-place editor and keeps no vertical scroll
// bar (a window that wants one sets the scroll bars). It remembers a
// default row height (SetDefaultRowheightalt) and puts it back after the
// grid's own layout changed it on a new column width, unless
// nAnpassungDefaultrowheight is set; its title row is then 32 height units
// of the browser's scaling form.

#include "controls/panels/browser_data_grid.h"

class TvqMouseDBGrid : public BrowserDataGrid {
 public:
  explicit TvqMouseDBGrid(TComponent* AOwner);

  // Repaints one row.
  void InvalidateRowGrid(int ARow);
  // Sets and remembers the default row height; the title row takes 32
  // height units.
  void SetDefaultRowheightalt(int i);
  int GetDefaultRowHeight_alt() const { return defaultrowheight_; }
  // Puts the remembered height back when it differs, the title row 1.2
  // times as high.
  void ReSetDefaultRowHeightalt();

  // The cell under the pointer as the grid tracks it.
  struct HotTrackCell {
    int Col = -1;
    int Row = -1;
    bool Pressed = false;
  } FHotTrackCell;
  // Title cells filled in a gradient from the start colour at the top to
  // the end colour at the bottom instead of their title colour.
  void SetGradientTitles(TColor start, TColor end);
  bool GradientTitles() const { return gradientTitles_; }
  int LastMouseX = 0;
  int LastMouseY = 0;
  int MouseRow = -1;
  bool nAnpassungDefaultrowheight = false;

 protected:
  void DrawCell(int ACol, int ARow, QRect ARect, TGridDrawState AState) override;
  // The OnMouseDown handler first, then the grid's own handling without
  // it; the grid's errors there are swallowed.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  bool CanEditShow() const override { return false; }
  void ColWidthsChanged() override;
  void MouseEnter() override;
  void MouseLeave() override;

 private:
  // 32 height units of the browser's scaling form.
  int titleRowHeight() const;
  void drawTitle(int ACol, QRect ARect, TGridDrawState AState);
  // The width less one and back: the grid lays itself out anew.
  void nudgeWidth();

  int defaultrowheight_ = 0;
  bool gradientTitles_ = false;
  TColor gradientStart_ = clWhite;
  TColor gradientEnd_ = clWhite;
};
