/*
 * Paints a figure from the control's own pen and brush. Changes to either, or to the shape kind,
 * only invalidate the control, and Paint() copies the settings to the canvas when it next runs.
 * Paint() first works out one rectangle that leaves room for the pen, then hands it to the canvas
 * or, for rounded corners, to QPainter.
 */
#include "platform/widgets/shape.h"

#include <QPainter>
#include <algorithm>

TShape::TShape(TComponent* AOwner) : TGraphicControl(AOwner) {
  pen_.OnChange = [this] { Invalidate(); };
  brush_.OnChange = [this] { Invalidate(); };
  SetFillsBackground(false);
  SetBounds(0, 0, 65, 65);
}

void TShape::SetShape(TShapeType shape) {
  shape_ = shape;
  Invalidate();
}


void TShape::Paint() {
  TCanvas* canvas = Canvas();
  canvas->Pen()->SetColor(pen_.Color());
  canvas->Pen()->SetWidth(pen_.Width());
  canvas->Pen()->SetStyle(pen_.Style());
  canvas->Brush()->SetColor(brush_.Color());
  canvas->Brush()->SetStyle(brush_.Style());
  // The figure fills the bounds less half the pen on each side.
  const int x = pen_.Width() / 2;
  // A 65-pixel width with a pen of 3 gives x = 1 and w = 63. A pen of 0 would give 66, hence the
  // decrement below.
  int w = Width() - pen_.Width() + 1;
  int h = Height() - pen_.Width() + 1;
  if (pen_.Width() == 0) {
    --w;
    --h;
  }
  int left = x, top = x;
  // The shorter side wins and the rest is split evenly: 100 by 60 becomes a side of 60, moved
  // right by 20.
  if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
    const int side = std::min(w, h);
    left += (w - side) / 2;
    top += (h - side) / 2;
    w = h = side;
  }
  switch (shape_) {
    case stRectangle:
    case stSquare: canvas->Rectangle(left, top, left + w, top + h); break;
    case stRoundRect:
    case stRoundSquare: {
      QPainter* painter = canvas->painter();
      painter->save();
      painter->setRenderHint(QPainter::Antialiasing);
      painter->setPen(pen_.Style() == psClear ? QPen(Qt::NoPen) : QPen(qy::toQColor(pen_.Color()), std::max(1, pen_.Width())));
      painter->setBrush(brush_.Style() == bsClear ? QBrush(Qt::NoBrush) : QBrush(qy::toQColor(brush_.Color())));
      const int radius = std::min(w, h) / 4;
      // QPainter strokes one pen width beyond a QRect's size, so w - 1 makes a one-pixel outline
      // cover w pixels.
      painter->drawRoundedRect(QRect(left, top, w - 1, h - 1), radius, radius);
      painter->restore();
      break;
    }
    case stEllipse:
    case stCircle: canvas->Ellipse(left, top, left + w, top + h); break;
  }
}
