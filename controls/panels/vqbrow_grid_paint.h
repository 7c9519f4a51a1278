#pragma once
// TBrowGridPaint: what a list panel's grids paint with: the string grid's
// cell buffer and gradient strip, the row painted hot and the row under
// the pointer. The panel owns it and hands it out through gridPaint().

#include "platform/widgets/bitmap.h"

class TBrowGridPaint {
 public:
  TBitmap FBitmap;    // the cell buffer
  TBitmap vbitmap;    // the gradient strip
  int hotindex = -1;  // the row under the pointer, painted hot
  int MouseRow = -1;
};
