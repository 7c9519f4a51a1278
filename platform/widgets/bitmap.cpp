/*
 * Keeps a picture in memory together with a canvas that is given its address to draw on. Code that
 * reads pixels or replaces the picture first calls flush, which closes the canvas's surface. After
 * a replacement setSurface hands the picture over again, or null when it is empty.
 */
#include "platform/widgets/bitmap.h"

#include <QPainter>
#include <algorithm>

TBitmap::TBitmap() : canvas_(std::make_unique<TCanvas>(&picture_)) {}

TBitmap::TBitmap(int width, int height) : TBitmap() { SetSize(width, height); }

TBitmap::~TBitmap() { canvas_->closeSurface(); }

// Delegating first gives the copy a canvas on its own picture; the assignment then takes over only
// the contents and the transparency settings.
TBitmap::TBitmap(const TBitmap& other) : TBitmap() { *this = other; }

TBitmap& TBitmap::operator=(const TBitmap& other) {
  if (this == &other) return *this;
  other.flush();
  Assign(other.picture_);
  transparent_ = other.transparent_;
  transparentColor_ = other.transparentColor_;
  return *this;
}

void TBitmap::flush() const { canvas_->closeSurface(); }

void TBitmap::SetSize(int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  if (width == Width() && height == Height()) return;
  flush();
  QImage grown(width, height, QImage::Format_ARGB32_Premultiplied);
  grown.fill(Qt::white);
  // The temporary painter ends with this statement, so drawing on grown is finished before it is
  // assigned below.
  if (!picture_.isNull() && width > 0 && height > 0) QPainter(&grown).drawImage(0, 0, picture_);
  picture_ = width > 0 && height > 0 ? grown : QImage();
  canvas_->setSurface(picture_.isNull() ? nullptr : &picture_);
}

TColor TBitmap::TransparentColor() const {
  if (transparentColor_ != clDefault || picture_.isNull()) return transparentColor_;
  flush();
  return qy::fromQColor(picture_.pixelColor(0, picture_.height() - 1));
}

void TBitmap::Assign(const QImage& picture) {
  flush();
  picture_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  canvas_->setSurface(picture_.isNull() ? nullptr : &picture_);
}

bool TBitmap::LoadFromFile(const QString& fileName) {
  QImage loaded;
  if (!loaded.load(fileName)) return false;
  Assign(loaded);
  return true;
}

bool TBitmap::SaveToFile(const QString& fileName) const {
  flush();
  return picture_.save(fileName);
}

QImage TBitmap::image() const {
  flush();
  if (!transparent_ || picture_.isNull()) return picture_;
  // rgb() has alpha 255, so the loop forces each pixel's alpha to 255 before comparing; a match
  // becomes 0, fully transparent.
  const QRgb key = qy::toQColor(TransparentColor()).rgb();
  // Not premultiplied, so that a half-transparent pixel's colour is compared unscaled by its
  // alpha.
  QImage result = picture_.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < result.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x)
      if ((line[x] | 0xFF000000u) == key) line[x] = 0;
  }
  return result;
}
