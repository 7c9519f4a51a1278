/*
 * Sends each scroll to the handler of its direction, and marks the box for repainting before the
 * base class handles the wheel.
 */
#include "controls/panels/vqpaintscrollbox.h"

void TvqPaintScrollBox::SetMuster(enumPaintPanelMuster muster) {
  muster_ = muster;
  SetDoubleBuffered(true);
  Invalidate();
}

void TvqPaintScrollBox::Scrolled(TScrollBarKind kind) {
  const TNotifyEvent& handler = kind == sbVertical ? OnScrollVert : OnScrollHorz;
  if (handler) handler(this);
}

bool TvqPaintScrollBox::MouseWheel(TShiftState shift, int delta, QPoint mousePos) {
  Invalidate();
  return TScrollBox::MouseWheel(shift, delta, mousePos);
}
