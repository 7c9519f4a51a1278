#pragma once
// List boxes. A click or a key that selects another item fires OnClick (a
// program setting ItemIndex does not, nor a click on the selected item); a
// click's OnClick follows its OnMouseDown. A double click fires OnDblClick.
// With Style lbOwnerDrawFixed each item of ItemHeight pixels is drawn by
// OnDrawItem (or as its text). TCheckListBox gives each item a check box;
// clicking it or pressing Space toggles it and fires OnClickCheck.
// A list box that drags its items (DragMode dmAutomatic) selects the item
// a press takes up and keeps it selected while the button is held, however
// the mouse moves; without, the selection follows the held mouse.

#include <memory>

#include "platform/widgets/control.h"
#include "platform/widgets/list_items.h"
#include "platform/widgets/strings.h"

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed };
enum TDragMode { dmManual, dmAutomatic };

class TListBox : public TWinControl {
 public:
  explicit TListBox(TComponent* AOwner);
  ~TListBox() override;

  TStrings* Items() { return items_.get(); }
  const TStrings* Items() const { return items_.get(); }
  int Count() const { return items_->Count(); }
  void Clear() { items_->Clear(); }
  // The current item, -1 for none.
  int ItemIndex() const;
  void SetItemIndex(int index);
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool multiSelect);
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  int SelCount() const;
  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);
  // The first item shown.
  int TopIndex() const;
  void SetTopIndex(int index);
  // The item at a client point; -1 there is none (with existing), else the
  // count when below the last item.
  int ItemAtPos(QPoint pos, bool existing) const;
  QRect ItemRect(int index) const;
  // The height that shows all items and no room below them.
  int HeightForItems() const;

  TDragMode DragMode() const { return dragMode_; }
  void SetDragMode(TDragMode mode) { dragMode_ = mode; }

  TListBoxStyle Style() const { return style_; }
  void SetStyle(TListBoxStyle style);
  int ItemHeight() const;
  void SetItemHeight(int height);

  TDrawItemEvent OnDrawItem;

 protected:
  // Draws one owner-drawn item: OnDrawItem, or the item's text.
  virtual void DrawItem(int index, QRect rect, TOwnerDrawState state);
  void ColorChanged() override;
  // Set up an item the list made (a check list box makes it checkable).
  virtual void ItemAdded(int index);

 private:
  friend class ListBoxItems;

  std::unique_ptr<TStrings> items_;
  bool multiSelect_ = false;
  bool sorted_ = false;
  bool settingByProgram_ = false;
  TListBoxStyle style_ = lbStandard;
  TDragMode dragMode_ = dmManual;
  int itemHeight_ = 0;
};

class TCheckListBox : public TListBox {
 public:
  explicit TCheckListBox(TComponent* AOwner);

  bool Checked(int index) const;
  void SetChecked(int index, bool checked);

  TNotifyEvent OnClickCheck;

 protected:
  void ItemAdded(int index) override;

 private:
  bool settingCheck_ = false;
};
