#pragma once
// A painted list of rows of one height, each drawn by its owner
// (OnDrawItem) after the background was handed to OnBeforeDrawItems: a
// click selects a row and reports it (OnItemClick), the wheel and the
// arrow keys move through the rows. Rows are kept apart from the edges by
// the item margins.

#include <functional>

#include "platform/widgets/custom_control.h"

class TRowList : public TCustomControl {
 public:
  explicit TRowList(TComponent* AOwner);

  int ItemCount() const { return itemCount_; }
  // A new count keeps the selection when it still exists.
  void SetItemCount(int count);
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int height);
  // Left, top and bottom margin of every row.
  void SetItemMargins(int left, int top, int bottom);
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  // The row under the mouse, -1 for none.
  int HotItemIndex() const { return hotIndex_; }
  // The first row shown.
  int TopIndex() const { return topIndex_; }
  void SetTopIndex(int index);
  // The row at a client point, -1 for none.
  int ItemAtPos(QPoint p) const;
  // The client rectangle of a row (its margins taken off).
  QRect ItemRect(int index) const;

  // The background of the whole list, before its rows are drawn.
  std::function<void(TCanvas* canvas, const QRect& r)> OnBeforeDrawItems;
  // Draws row index into r; selected rows and the focused list's current
  // row are marked by the flags.
  std::function<void(TCanvas* canvas, int index, const QRect& r, bool selected, bool hot)> OnDrawItem;
  std::function<void(int index)> OnItemClick;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseLeave() override;
  bool MouseWheel(TShiftState shift, int delta, QPoint mousePos) override;
  void KeyDown(TKeyCode& key, TShiftState shift) override;

 private:
  int visibleRows() const;
  int itemCount_ = 0;
  int itemHeight_ = 25;
  int marginLeft_ = 0, marginTop_ = 0, marginBottom_ = 0;
  int itemIndex_ = -1;
  int hotIndex_ = -1;
  int topIndex_ = 0;
};
