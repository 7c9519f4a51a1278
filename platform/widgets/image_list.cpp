/*
 * Keeps equally sized pictures in a list whose positions are the indexes callers use, so a
 * deletion moves the later ones down by one. Adding and replacing both cut their bitmap up in
 * addPieces, which appends to the end. An index out of range is ignored.
 */
#include "platform/widgets/image_list.h"

#include <QPainter>

TImageList::TImageList(TComponent* AOwner) : TComponent(AOwner) {}

void TImageList::SetSize(int width, int height) {
  // A size of at least 1 keeps the division in addPieces defined.
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  images_.clear();
}

int TImageList::addPieces(const QImage& picture) {
  if (picture.isNull()) return -1;
  const int first = Count();
  // At width 16, a picture 50 pixels wide gives 3 pieces and its last 2 pixel columns are dropped;
  // one narrower than 16 still gives one piece.
  const int pieces = std::max(1, picture.width() / width_);
  for (int i = 0; i < pieces; ++i) {
    QImage piece(width_, height_, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, which would show through wherever the picture is
    // transparent.
    piece.fill(Qt::transparent);
    QPainter(&piece).drawImage(0, 0, picture.copy(i * width_, 0, width_, height_));
    images_.append(piece);
  }
  return first;
}

int TImageList::Add(const TBitmap& image) { return addPieces(image.image()); }

int TImageList::AddMasked(const TBitmap& image, TColor maskColor) {
  // The mask is set on a copy, as the caller's bitmap is const.
  TBitmap masked(image);
  masked.SetTransparent(true);
  masked.SetTransparentColor(maskColor);
  return addPieces(masked.image());
}

void TImageList::Replace(int index, const TBitmap& image) {
  if (index < 0 || index >= Count()) return;
  // The pieces go to the end first; the first then takes the place at index and the resize cuts
  // off all that were appended, so the count stays the same.
  const int at = addPieces(image.image());
  if (at < 0) return;
  images_[index] = images_.at(at);
  images_.resize(at);
}

void TImageList::Delete(int index) {
  if (index >= 0 && index < Count()) images_.removeAt(index);
}

void TImageList::Draw(TCanvas* canvas, int x, int y, int index, bool enabled) const {
  QPainter* painter = canvas ? canvas->painter() : nullptr;
  if (!painter || index < 0 || index >= Count()) return;
  if (enabled) {
    painter->drawImage(x, y, images_.at(index));
    return;
  }
  // 32 bits a pixel for the QRgb access below, and not premultiplied, so that alpha can be halved
  // without touching the grey value.
  QImage grey = images_.at(index).convertToFormat(QImage::Format_ARGB32);
  for (int row = 0; row < grey.height(); ++row) {
    auto* line = reinterpret_cast<QRgb*>(grey.scanLine(row));
    for (int col = 0; col < grey.width(); ++col) {
      const int g = qGray(line[col]);
      line[col] = qRgba(g, g, g, qAlpha(line[col]) / 2);
    }
  }
  painter->drawImage(x, y, grey);
}

bool TImageList::GetBitmap(int index, TBitmap* bitmap) const {
  if (!bitmap || index < 0 || index >= Count()) return false;
  bitmap->Assign(images_.at(index));
  return true;
}
