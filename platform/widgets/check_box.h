#pragma once
// A check box with its caption. Clicking it or pressing Space toggles
// Checked and fires OnClick. AutoSize fits the width to the caption.

#include "platform/widgets/control.h"

class TCheckBox : public TWinControl {
 public:
  explicit TCheckBox(TComponent* AOwner);

  bool Checked() const;
  void SetChecked(bool checked);

 protected:
  void CaptionChanged() override;
  QSize AutoSizeExtent() const override;
};
