#pragma once
// Static text: a text that, unlike a label, is a window of its own and can
// take the focus (with TabStop), so that a screen reader reaches it with the
// Tab key and reads it. With AutoSize (the default) it takes the size of its
// text on one line per line break; made narrower, it breaks lines at blanks.
// "&&" stands for "&" and a single "&" is not shown. FocusControl names the
// control the text is the caption of.

#include "platform/widgets/component_ref.h"
#include "platform/widgets/control.h"

class TStaticText : public TWinControl {
 public:
  explicit TStaticText(TComponent* AOwner);

  TWinControl* FocusControl() const { return focusControl_.get(); }
  void SetFocusControl(TWinControl* control) { focusControl_.reset(control); }
  // A transparent text leaves its parent's background showing.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

 protected:
  void CaptionChanged() override;
  QSize AutoSizeExtent() const override;

 private:
  QString displayText() const;

  qy::ComponentRef<TWinControl> focusControl_;
  bool transparent_ = false;
};
