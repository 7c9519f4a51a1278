#pragma once
// A bitmap: a picture in memory with a canvas that draws on it at any time,
// not only while a control paints. A new or grown bitmap is white. With
// Transparent, pixels of TransparentColor (the bottom-left pixel's colour
// while it is clDefault) are left out where the bitmap is drawn.

#include <QImage>
#include <QString>
#include <memory>

#include "platform/widgets/graphics.h"

class TBitmap : public TObject {
 public:
  TBitmap();
  TBitmap(int width, int height);
  ~TBitmap() override;
  TBitmap(const TBitmap& other);
  TBitmap& operator=(const TBitmap& other);

  int Width() const { return picture_.width(); }
  int Height() const { return picture_.height(); }
  void SetWidth(int width) { SetSize(width, Height()); }
  void SetHeight(int height) { SetSize(Width(), height); }
  // Keeps the picture in the top left corner.
  void SetSize(int width, int height);
  bool Empty() const { return picture_.isNull(); }

  TCanvas* Canvas() { return canvas_.get(); }

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent) { transparent_ = transparent; }
  TColor TransparentColor() const;
  void SetTransparentColor(TColor color) { transparentColor_ = color; }

  void Assign(const QImage& picture);
  // PNG, BMP or JPEG by content; false when the file cannot be read.
  bool LoadFromFile(const QString& fileName);
  bool SaveToFile(const QString& fileName) const;

  // The picture as drawn: with Transparent, the transparent colour made
  // see-through.
  QImage image() const;

 private:
  void flush() const;

  QImage picture_;
  std::unique_ptr<TCanvas> canvas_;
  bool transparent_ = false;
  TColor transparentColor_ = clDefault;
};
