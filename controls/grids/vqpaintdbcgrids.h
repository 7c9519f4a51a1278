#pragma once
// TvqPaintDBCtrlGrid: the control grid of the list panel's data list. It
// carries a pattern, fits its panel width and its rows to its size before
// every move, and repaints the panel under the pointer together with up to
// ten panels the browser notes for repainting (drawindex, each stored as
// panel index + 1, 0 a free slot). The panel last painted as hot (hotindex,
// kept by the browser) is the one the pointer counts as highlighted.

#include <functional>

#include "controls/vqpainttype.h"
#include "platform/widgets/db_ctrl_grid.h"

class TvqPaintDBCtrlGrid : public TDBCtrlGrid {
 public:
  explicit TvqPaintDBCtrlGrid(TComponent* AOwner) : TDBCtrlGrid(AOwner) {}

  enumPaintPanelMuster Muster() const { return muster_; }
  // Stores the pattern, buffers the painting and repaints.
  void SetMuster(enumPaintPanelMuster muster);
  void SetThemaMusterID(enumThemaMusterID id) { themaMusterID_ = id; }
  enumThemaMusterID GetThemaMusterID() const { return themaMusterID_; }

  // Before the move: the panel width from the width beside the scroll bar
  // (per column) and the rows from the height (per panel height), at least
  // 1 each.
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

  // Notes a panel for repainting once; a note beyond the tenth is dropped.
  void AddDrawIndex(int aindex);
  bool DrawIndexVorhanden() const;
  // The pointer lies on a panel (edges included) other than the one last
  // painted as hot. x and y are not used: the pointer is read.
  bool CanDrawZeileUnterMouse(int x, int y) const;
  // When the pointer lies on another panel than the one last painted as
  // hot: the noted panels are repainted, and that panel with its
  // background.
  void DrawZeileUnterMouse(int x, int y);
  QRect GetPanelRect(int i) const { return GetPanelBounds(i); }

  int drawindex[10] = {};
  int hotindex = -1;
  // The heading drawing the browser assigns; the grid does not call it.
  std::function<void()> OnDrawueberschrift;

 protected:
  void PaintPanel(int index) override;

 private:
  // The panel under the pointer (edges included), -1 when none.
  int panelUnderPointer() const;

  int altFocusPanel = 0;
  enumPaintPanelMuster muster_ = ePaintPNone;
  enumThemaMusterID themaMusterID_ = eThemaMusterIDNone;
};
