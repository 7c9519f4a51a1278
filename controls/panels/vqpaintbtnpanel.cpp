#include "controls/panels/vqpaintbtnpanel.h"

TvqPaintBtnPanel::TvqPaintBtnPanel(TComponent* AOwner) : TvqPaintPanel(AOwner) {
  SetBevelInner(bvNone);
  SetBevelOuter(bvNone);
}

void TvqPaintBtnPanel::SetBtnMuster(enumPaintBtnPanelMuster muster) {
  btnMuster_ = muster;
  SetDoubleBuffered(true);
  Invalidate();
}
