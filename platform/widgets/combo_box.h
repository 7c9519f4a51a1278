#pragma once
// Combo boxes: an edit with a drop-down list (csDropDown) or a drop-down
// list alone (csDropDownList). Choosing an item with the mouse or the keys
// fires OnClick, then OnSelect (OnChange when OnSelect is empty); typing
// in the edit fires OnChange. A program setting ItemIndex or Text fires
// nothing. With csOwnerDrawFixed the items of the list are drawn by
// OnDrawItem (or as their text).

#include <memory>

#include "platform/widgets/control.h"
#include "platform/widgets/list_items.h"
#include "platform/widgets/strings.h"

enum TComboBoxStyle { csDropDown, csDropDownList, csOwnerDrawFixed };

class TComboBox : public TWinControl {
 public:
  explicit TComboBox(TComponent* AOwner);
  ~TComboBox() override;

  TStrings* Items() { return items_.get(); }
  const TStrings* Items() const { return items_.get(); }
  // The chosen item, -1 for none.
  int ItemIndex() const;
  void SetItemIndex(int index);
  QString Text() const;
  void SetText(const QString& text);
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle style);
  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);
  // Rows the open list shows.
  int DropDownCount() const;
  void SetDropDownCount(int count);
  bool DroppedDown() const;
  void SetDroppedDown(bool dropped);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length);

  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;
  TNotifyEvent OnDropDown;
  TNotifyEvent OnCloseUp;
  TDrawItemEvent OnDrawItem;

 protected:
  virtual void Change();
  virtual void Select();
  virtual void DrawItem(int index, QRect rect, TOwnerDrawState state);
  void CaptionChanged() override;
  void ColorChanged() override;

 private:
  friend class ComboBoxItems;

  std::unique_ptr<TStrings> items_;
  TComboBoxStyle style_ = csDropDown;
  bool sorted_ = false;
  int maxLength_ = 0;
};
