#pragma once
// Check boxes and radio buttons with their captions. OnClick fires whenever
// the state changes, by the mouse, by Space or by the program setting
// Checked, as in the toolkit the windows were written for. Clicking anywhere
// on the control toggles it. AutoSize fits the width to the caption.
//
// Radio buttons with the same parent exclude each other. TRadioGroup is a
// framed group of radio buttons made from its Items, in Columns; ItemIndex
// is the checked one (-1 for none), and a change fires OnClick.

#include <memory>

#include "platform/widgets/control.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/strings.h"

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCheckBox : public TWinControl {
 public:
  explicit TCheckBox(TComponent* AOwner);

  bool Checked() const { return State() == cbChecked; }
  void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
  TCheckBoxState State() const;
  void SetState(TCheckBoxState state);
  // The operator's clicks pass through the grayed state too.
  bool AllowGrayed() const;
  void SetAllowGrayed(bool allow);

 protected:
  void CaptionChanged() override;
  QSize AutoSizeExtent() const override;
};

class TRadioButton : public TWinControl {
 public:
  explicit TRadioButton(TComponent* AOwner);

  bool Checked() const;
  void SetChecked(bool checked);

 protected:
  void CaptionChanged() override;
  QSize AutoSizeExtent() const override;
};

class TRadioGroup : public TGroupBox {
 public:
  explicit TRadioGroup(TComponent* AOwner);
  ~TRadioGroup() override;

  TStrings* Items() { return items_.get(); }
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  int Columns() const { return columns_; }
  void SetColumns(int columns);

 protected:
  void Resized() override;
  void FontChanged() override;
  void EnabledChanged() override;

 private:
  friend class RadioGroupItems;
  void rebuild();
  void arrange();

  std::unique_ptr<TStrings> items_;
  QStringList texts_;
  int itemIndex_ = -1;
  int columns_ = 1;
};
