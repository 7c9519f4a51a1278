#pragma once
// Controls that draw themselves: a descendant overrides Paint() and draws on
// Canvas(). TCustomControl can hold other controls and take the focus,
// TGraphicControl cannot; TPaintBox leaves the drawing to its OnPaint.

#include "platform/widgets/control.h"

class TCustomControl : public TWinControl {
 public:
  explicit TCustomControl(TComponent* AOwner);
};

class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* AOwner);
};

class TPaintBox : public TGraphicControl {
 public:
  explicit TPaintBox(TComponent* AOwner);
};
