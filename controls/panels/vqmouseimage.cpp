/*
 * Passes enter and leave on only while enabled.
 */
#include "controls/panels/vqmouseimage.h"

void TvqMouseImage::MouseEnter() {
  if (Enabled()) TImage::MouseEnter();
}

void TvqMouseImage::MouseLeave() {
  if (Enabled()) TImage::MouseLeave();
}
