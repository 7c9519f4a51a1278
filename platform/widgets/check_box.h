#pragma once
// A check box with its caption. Clicking it or pressing Space toggles
// Checked and fires OnClick.

#include <QCheckBox>

#include "platform/widgets/qt_control.h"

class TCheckBox : public qy::QtControl<TWinControl, QCheckBox> {
 public:
  explicit TCheckBox(TComponent* AOwner);

  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked) { setChecked(checked); }

 protected:
  void CaptionChanged() override { setText(Caption()); }
  bool qtClicksOnMouseUp() const override { return false; }
};
