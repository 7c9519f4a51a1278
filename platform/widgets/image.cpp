#include "platform/widgets/image.h"

#include <QPainter>

TImage::TImage(TComponent* AOwner) : QtControl(AOwner) {
  SetParentColor(true);
  SetBounds(0, 0, 105, 105);
}

void TImage::SetPicture(const QImage& picture) {
  picture_ = picture;
  AdjustSize();
  Invalidate();
}

void TImage::SetCenter(bool center) {
  center_ = center;
  Invalidate();
}

void TImage::SetTransparent(bool transparent) {
  transparent_ = transparent;
  ColorChanged();
  Invalidate();
}

void TImage::ColorChanged() {
  TControl::ColorChanged();
  qtWidget()->setAutoFillBackground(!transparent_);
}

QSize TImage::AutoSizeExtent() const {
  return picture_.isNull() ? QSize() : picture_.deviceIndependentSize().toSize();
}

void TImage::Paint() {
  if (picture_.isNull()) return;
  const QSize size = picture_.deviceIndependentSize().toSize();
  const QPoint at = center_ ? QPoint((Width() - size.width()) / 2, (Height() - size.height()) / 2)
                            : QPoint(0, 0);
  Canvas()->painter()->drawImage(QRect(at, size), picture_);
}
