/*
 * Keeps a selected row, a hot row and the first row shown over a bare count of rows; the contents
 * stay with the owner, who draws them through callbacks. Mouse, wheel and keys change these
 * indexes through the setters or directly, and each change asks for a repaint. Painting and hit
 * testing work from the same margins, row height and top index, so ItemRect and ItemAtPos have to
 * change together. An index of -1 means no row.
 */
#include "platform/widgets/row_list.h"

#include <algorithm>

#include "platform/widgets/graphics.h"

TRowList::TRowList(TComponent* AOwner) : TCustomControl(AOwner) {
  SetTabStop(true);
  SetBounds(0, 0, 200, 150);
}

void TRowList::SetItemCount(int count) {
  itemCount_ = std::max(0, count);
  if (itemIndex_ >= itemCount_) itemIndex_ = -1;
  if (hotIndex_ >= itemCount_) hotIndex_ = -1;
  // Fewer rows may leave the old top row too far down; setting it again clamps it to the new
  // count.
  SetTopIndex(topIndex_);
  Invalidate();
}

void TRowList::SetItemHeight(int height) {
  itemHeight_ = std::max(1, height);
  Invalidate();
}

void TRowList::SetItemMargins(int left, int top, int bottom) {
  marginLeft_ = left;
  marginTop_ = top;
  marginBottom_ = bottom;
  Invalidate();
}

void TRowList::SetItemIndex(int index) {
  itemIndex_ = index >= 0 && index < itemCount_ ? index : -1;
  if (itemIndex_ >= 0 && itemIndex_ < topIndex_) SetTopIndex(itemIndex_);
  // Scrolls just far enough to make the row the last whole one: with 6 rows visible from row 0,
  // selecting row 8 makes row 3 the top.
  if (itemIndex_ >= topIndex_ + visibleRows()) SetTopIndex(itemIndex_ - visibleRows() + 1);
  Invalidate();
}

// Counts whole rows only, and at least 1, so that a very low control still scrolls by rows.
int TRowList::visibleRows() const { return std::max(1, (ClientHeight() - marginTop_ - marginBottom_) / itemHeight_); }

void TRowList::SetTopIndex(int index) {
  // The inner max keeps the upper bound from going below 0 when all rows fit, as std::clamp needs
  // ordered bounds.
  topIndex_ = std::clamp(index, 0, std::max(0, itemCount_ - visibleRows()));
  Invalidate();
}

int TRowList::ItemAtPos(QPoint p) const {
  // Points above the rows must be refused before the division, which rounds towards zero: -5 / 25
  // would give the top row.
  if (p.x() < marginLeft_ || p.y() < marginTop_) return -1;
  const int index = topIndex_ + (p.y() - marginTop_) / itemHeight_;
  return index < itemCount_ ? index : -1;
}

QRect TRowList::ItemRect(int index) const {
  return QRect(marginLeft_, marginTop_ + (index - topIndex_) * itemHeight_, ClientWidth() - marginLeft_,
               itemHeight_);
}

void TRowList::Paint() {
  TCanvas* c = Canvas();
  const QRect all(0, 0, ClientWidth(), ClientHeight());
  if (OnBeforeDrawItems) {
    OnBeforeDrawItems(c, all);
  } else {
    c->Brush()->SetColor(Color());
    c->FillRect(all);
  }
  if (!OnDrawItem) return;
  // One row more than the whole ones, for the row cut off at the lower edge.
  const int last = std::min(itemCount_, topIndex_ + visibleRows() + 1);
  for (int i = topIndex_; i < last; ++i)
    OnDrawItem(c, i, ItemRect(i), i == itemIndex_, i == hotIndex_);
}

void TRowList::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomControl::MouseDown(button, shift, x, y);
  if (CanFocus()) SetFocus();
  const int index = ItemAtPos(QPoint(x, y));
  if (button != mbLeft || index < 0) return;
  // Selected before the report, so the handler already finds the new ItemIndex.
  SetItemIndex(index);
  if (OnItemClick) OnItemClick(index);
}

void TRowList::MouseMove(TShiftState shift, int x, int y) {
  TCustomControl::MouseMove(shift, x, y);
  const int index = ItemAtPos(QPoint(x, y));
  // Repaints only when the pointer reaches another row, not on every move.
  if (index == hotIndex_) return;
  hotIndex_ = index;
  Invalidate();
}

void TRowList::MouseLeave() {
  TCustomControl::MouseLeave();
  hotIndex_ = -1;
  Invalidate();
}

bool TRowList::MouseWheel(TShiftState shift, int delta, QPoint mousePos) {
  if (TCustomControl::MouseWheel(shift, delta, mousePos)) return true;
  // One wheel notch is 120: a delta of 240 at top row 5 leads to row 3.
  SetTopIndex(topIndex_ - delta / 120);
  return true;
}

void TRowList::KeyDown(TKeyCode& key, TShiftState shift) {
  // The base class goes first; a key it sets to 0 matches neither branch below.
  TCustomControl::KeyDown(key, shift);
  if (key == VK_DOWN || key == VK_UP) {
    SetItemIndex(std::clamp(itemIndex_ + (key == VK_DOWN ? 1 : -1), 0, itemCount_ - 1));
    key = 0;
  } else if ((key == VK_RETURN || key == VK_SPACE) && itemIndex_ >= 0) {
    if (OnItemClick) OnItemClick(itemIndex_);
    key = 0;
  }
}
