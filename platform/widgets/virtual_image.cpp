/*
 * Draws one named picture, scaled and placed on the control's canvas. The setters only store a
 * value and invalidate; Paint looks the picture up and works out size and place afresh each time.
 */
#include "platform/widgets/virtual_image.h"

#include <QPainter>

#include "platform/widgets/graphics.h"

TVirtualImage::TVirtualImage(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetParentColor(true);
  SetFillsBackground(false);
  SetBounds(0, 0, 105, 105);
}

void TVirtualImage::SetImageCollection(TImageCollection* collection) {
  collection_.reset(collection);
  Invalidate();
}

void TVirtualImage::SetImageName(const QString& name) {
  imageName_ = name;
  Invalidate();
}

void TVirtualImage::SetImageWidth(int width) {
  imageWidth_ = width;
  Invalidate();
}

void TVirtualImage::SetImageHeight(int height) {
  imageHeight_ = height;
  Invalidate();
}

void TVirtualImage::SetProportional(bool on) {
  proportional_ = on;
  Invalidate();
}

void TVirtualImage::SetCenter(bool on) {
  center_ = on;
  Invalidate();
}

void TVirtualImage::Paint() {
  if (!collection_) return;
  const QImage picture = collection_->Picture(imageName_);
  if (picture.isNull()) return;
  // A side of zero or less takes the picture's own: a 200 x 100 picture with width 80 and height 0
  // wants 80 x 100, which proportional_ reduces to 80 x 40.
  const QSize wanted(imageWidth_ > 0 ? imageWidth_ : picture.width(),
                     imageHeight_ > 0 ? imageHeight_ : picture.height());
  const QSize size = proportional_ ? picture.size().scaled(wanted, Qt::KeepAspectRatio) : wanted;
  const QRect client = ClientRect();
  // A picture larger than the client area gets a negative offset, so its middle shows.
  const QPoint at = center_ ? QPoint((client.width() - size.width()) / 2, (client.height() - size.height()) / 2)
                            : QPoint(0, 0);
  Canvas()->painter()->drawImage(QRect(at, size), picture);
}
