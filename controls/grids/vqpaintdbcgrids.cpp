/*
 * Fits the panels to the control's size and repaints chosen panels as the mouse pointer moves over
 * them. AddDrawIndex collects panel numbers in drawindex, and DrawZeileUnterMouse invalidates
 * those panels together with altFocusPanel. PaintPanel sets altFocusPanel when it paints the panel
 * hotindex, and while the pointer is over that panel nothing is invalidated.
 */
#include "controls/grids/vqpaintdbcgrids.h"

#include <QCursor>
#include <algorithm>

void TvqPaintDBCtrlGrid::SetMuster(enumPaintPanelMuster muster) {
  muster_ = muster;
  SetDoubleBuffered(true);
  Invalidate();
}

void TvqPaintDBCtrlGrid::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  const bool horizontal = Orientation() == goHorizontal;
  const int reservedWidth = horizontal ? 0 : ScrollBarSize();
  const int reservedHeight = horizontal ? ScrollBarSize() : 0;
  // A width of 317 with a 17 pixel scroll bar and 3 columns gives panels 100 wide. ColCount and
  // PanelHeight must not be 0.
  const int panelWidth = std::max(1, (AWidth - reservedWidth) / ColCount());
  const int rows = std::max(1, (AHeight - reservedHeight) / PanelHeight());
  if (panelWidth != PanelWidth() || rows != RowCount()) {
    SetPanelWidth(panelWidth);
    SetRowCount(rows);
  }
  TDBCtrlGrid::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TvqPaintDBCtrlGrid::AddDrawIndex(int aindex) {
  int* end = drawindex + 10;
  // Slots hold the index plus one, since 0 marks a free slot: panel 0 is stored as 1. Duplicates
  // are ignored, and so is an eleventh panel.
  if (std::find(drawindex, end, aindex + 1) != end) return;
  if (int* slot = std::find(drawindex, end, 0); slot != end) *slot = aindex + 1;
}

bool TvqPaintDBCtrlGrid::DrawIndexVorhanden() const {
  return std::any_of(drawindex, drawindex + 10, [](int slot) { return slot > 0; });
}

int TvqPaintDBCtrlGrid::panelUnderPointer() const {
  const QPoint at = ScreenToClient(QCursor::pos());
  for (int i = 0; i < PanelCount(); ++i) {
    const QRect r = GetPanelBounds(i);
    // Both edges count as inside, so on a shared border the lower index wins.
    if (at.x() >= r.left() && at.x() <= r.left() + r.width() && at.y() >= r.top() && at.y() <= r.top() + r.height())
      return i;
  }
  return -1;
}

bool TvqPaintDBCtrlGrid::CanDrawZeileUnterMouse(int, int) const {
  const int panel = panelUnderPointer();
  return panel >= 0 && panel != altFocusPanel;
}

void TvqPaintDBCtrlGrid::DrawZeileUnterMouse(int, int) {
  const int panel = panelUnderPointer();
  if (panel < 0 || panel == altFocusPanel) return;
  for (int slot : drawindex)
    if (slot > 0) InvalidatePanel(slot - 1, false);
  InvalidatePanel(altFocusPanel, true);
}

void TvqPaintDBCtrlGrid::PaintPanel(int index) {
  if (index == hotindex) altFocusPanel = index;
  TDBCtrlGrid::PaintPanel(index);
}
