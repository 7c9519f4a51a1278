#pragma once
// TvqGradient: a control that fills its client area with a gradient from
// StartColor to EndColor in a Style (gsVertical: top to bottom,
// gsHorizontal: left to right), a Direction (gdDownRight: the start colour
// at the top or left) and a StepWidth, through the colour helpers'
// gradient painter. It is the title band and shadow bar of the layout.

#include "controls/gradient_types.h"
#include "platform/widgets/custom_control.h"

class TvqGradient : public TGraphicControl {
 public:
  explicit TvqGradient(TComponent* AOwner);

  TColor StartColor() const { return startColor_; }
  void SetStartColor(TColor color);
  TColor EndColor() const { return endColor_; }
  void SetEndColor(TColor color);
  TGradStyle Style() const { return style_; }
  void SetStyle(TGradStyle style);
  TGradDirection Direction() const { return direction_; }
  void SetDirection(TGradDirection direction);
  TStepWidth StepWidth() const { return stepWidth_; }
  void SetStepWidth(TStepWidth width);
  // Kept for the callers that set it: every control paints through a
  // buffer here.
  bool Buffered() const { return buffered_; }
  void SetBuffered(bool on) { buffered_ = on; }
  // The colour half way along the gradient.
  TColor ShownBackground() const override;

 protected:
  void Paint() override;

 private:
  TColor startColor_ = clWhite;
  TColor endColor_ = clBlack;
  TGradStyle style_ = gsVertical;
  TGradDirection direction_ = gdDownRight;
  TStepWidth stepWidth_ = 1;
  bool buffered_ = false;
};
