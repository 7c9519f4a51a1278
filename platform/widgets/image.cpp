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
  Canvas()->painter()->drawImage(QRect(QPoint(0, 0), picture_.deviceIndependentSize().toSize()), picture_);
}
