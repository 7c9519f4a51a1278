/*
 * Holds the settings of a gradient and repaints on each change to them; the drawing itself is left
 * to the shared colour helper.
 */
#include "controls/panels/vqgradient.h"

#include "controls/vqgrafik.h"

TvqGradient::TvqGradient(TComponent* AOwner) : TGraphicControl(AOwner) { SetBounds(0, 0, 100, 100); }

void TvqGradient::SetStartColor(TColor color) {
  startColor_ = color;
  Invalidate();
}

void TvqGradient::SetEndColor(TColor color) {
  endColor_ = color;
  Invalidate();
}

void TvqGradient::SetStyle(TGradStyle style) {
  style_ = style;
  Invalidate();
}

void TvqGradient::SetDirection(TGradDirection direction) {
  direction_ = direction;
  Invalidate();
}

void TvqGradient::SetStepWidth(TStepWidth width) {
  stepWidth_ = width;
  Invalidate();
}

void TvqGradient::Paint() {
  // An empty area would give end coordinates of -1; a 100 by 100 control passes 0, 0, 99, 99.
  if (!oGrafik || Width() <= 0 || Height() <= 0) return;
  oGrafik->ZeichneVerlauf(Canvas(), startColor_, endColor_, 0, 0, Width() - 1, Height() - 1, style_, direction_,
                          stepWidth_);
}

TColor TvqGradient::ShownBackground() const {
  // Without the helper the start colour stands in.
  return oGrafik ? oGrafik->Mixcolor_gc(ColorToRGB(startColor_), ColorToRGB(endColor_), 0.5f) : startColor_;
}
