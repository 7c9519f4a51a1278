/*
 * Paints a picture into a rectangle that destination() works out afresh at each paint. A new
 * picture may change the control's size as well, so it goes through pictureChanged; stretching,
 * proportion and centring only need a repaint.
 */
#include "platform/widgets/image.h"

#include <QPainter>

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetParentColor(true);
  SetBounds(0, 0, 105, 105);
}

void TImage::SetPicture(const QImage& picture) {
  picture_.Assign(picture);
  pictureChanged();
}

void TImage::SetPicture(const TBitmap& picture) {
  picture_ = picture;
  pictureChanged();
}

void TImage::pictureChanged() {
  AdjustSize();
  Invalidate();
}

void TImage::SetTransparent(bool transparent) {
  transparent_ = transparent;
  SetFillsBackground(!transparent);
}

void TImage::SetStretch(bool stretch) {
  stretch_ = stretch;
  Invalidate();
}

void TImage::SetProportional(bool proportional) {
  proportional_ = proportional;
  Invalidate();
}

void TImage::SetCenter(bool center) {
  center_ = center;
  Invalidate();
}

QSize TImage::AutoSizeExtent() const {
  // In device-independent pixels: a picture 200 pixels wide with a pixel ratio of 2 counts as 100.
  return picture_.Empty() ? QSize() : picture_.image().deviceIndependentSize().toSize();
}

QRect TImage::destination() const {
  const QSize own = picture_.image().deviceIndependentSize().toSize();
  const QRect client = ClientRect();
  QSize size = own;
  // Stretched in proportion, a 100 x 50 picture in a 200 x 200 client area becomes 200 x 100 and
  // lands at 0, 50.
  if (stretch_) size = proportional_ ? own.scaled(client.size(), Qt::KeepAspectRatio) : client.size();
  const bool centred = center_ || (stretch_ && proportional_);
  // A centred picture larger than the client area gets a negative offset and reaches past both
  // edges alike.
  const QPoint at = centred ? QPoint((client.width() - size.width()) / 2, (client.height() - size.height()) / 2)
                            : QPoint(0, 0);
  return QRect(at, size);
}

void TImage::Paint() {
  if (picture_.Empty()) return;
  Canvas()->StretchDraw(destination(), picture_);
}
