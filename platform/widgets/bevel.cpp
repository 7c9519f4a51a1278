/*
 * Draws a line or box in shadow and highlight colours, whose order the style decides: lowered
 * starts with the shadow, raised with the highlight. The setters store the value and invalidate
 * the control; Paint works out colours and positions anew from style, shape and size.
 */
#include "platform/widgets/bevel.h"

#include <QPainter>

TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetParentColor(true);
  SetFillsBackground(false);
  SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape shape) {
  shape_ = shape;
  Invalidate();
}

void TBevel::SetStyle(TBevelStyle style) {
  style_ = style;
  Invalidate();
}

void TBevel::Paint() {
  QPainter* painter = Canvas()->painter();
  const QColor first = qy::toQColor(style_ == bsLowered ? clBtnShadow : clBtnHighlight);
  const QColor second = qy::toQColor(style_ == bsLowered ? clBtnHighlight : clBtnShadow);
  const int w = Width(), h = Height();
  // Each line is a pair: the first colour, then the second one pixel on.
  const auto hline = [&](int y) {
    painter->fillRect(QRect(0, y, w, 1), first);
    painter->fillRect(QRect(0, y + 1, w, 1), second);
  };
  const auto vline = [&](int x) {
    painter->fillRect(QRect(x, 0, 1, h), first);
    painter->fillRect(QRect(x + 1, 0, 1, h), second);
  };
  switch (shape_) {
    case bsTopLine: hline(0); break;
    // The line is two pixels thick: with h = 50 it fills rows 48 and 49.
    case bsBottomLine: hline(h - 2); break;
    case bsLeftLine: vline(0); break;
    case bsRightLine: vline(w - 2); break;
    case bsBox:
    case bsFrame:
      painter->setPen(first);
      // A one-pixel pen reaches one pixel past the rectangle's size, hence w - 1: with w = 50 the
      // outline spans columns 0 to 49, and the inner one of bsFrame 1 to 48.
      painter->drawRect(QRect(0, 0, w - 1, h - 1));
      if (shape_ == bsFrame) {
        painter->setPen(second);
        painter->drawRect(QRect(1, 1, w - 3, h - 3));
      }
      break;
    case bsSpacer: break;
  }
}
