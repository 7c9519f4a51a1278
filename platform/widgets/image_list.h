#pragma once
// An image list: pictures of one size (Width x Height) drawn by index, as
// tool buttons and menus use them. A bitmap several times as wide as the
// list adds one picture per width. AddMasked leaves out the pixels of the
// mask colour (clDefault: the bottom-left pixel's colour). Draw with enabled
// off draws the picture greyed and faded, as for a disabled button.

#include <QImage>
#include <QList>
#include <QString>

#include "platform/widgets/bitmap.h"
#include "platform/widgets/component.h"

// The names of a button's pictures in a named image list, one for each
// state. The layer has no named lists: the names are kept for the program.
struct TImageNames {
  QString Image, Hot, Pressed, Selected, Disabled;
  bool operator==(const TImageNames&) const = default;
};

class TImageList : public TComponent {
 public:
  explicit TImageList(TComponent* AOwner);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Clears the list.
  void SetSize(int width, int height);
  int Count() const { return static_cast<int>(images_.size()); }

  // The index of the first added picture, -1 when nothing was added.
  int Add(const TBitmap& image);
  int AddMasked(const TBitmap& image, TColor maskColor);
  void Replace(int index, const TBitmap& image);
  void Delete(int index);
  void Clear() { images_.clear(); }

  void Draw(TCanvas* canvas, int x, int y, int index, bool enabled = true) const;
  // Copies the picture into bitmap (sized to it).
  bool GetBitmap(int index, TBitmap* bitmap) const;

 private:
  int addPieces(const QImage& picture);

  int width_ = 16;
  int height_ = 16;
  QList<QImage> images_;
};
