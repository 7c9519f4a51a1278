#pragma once
// An image: a picture drawn in the control, at its top left corner, centred
// (Center) or stretched over it (Stretch; with Proportional keeping its
// shape, centred). With AutoSize the control takes the picture's size;
// Transparent leaves the parent's background around and under the picture.
// A program that draws on Picture()->Canvas() calls Invalidate() after.

#include <QImage>

#include "platform/widgets/bitmap.h"
#include "platform/widgets/custom_control.h"

class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* AOwner);

  TBitmap* Picture() { return &picture_; }
  const TBitmap* Picture() const { return &picture_; }
  void SetPicture(const QImage& picture);
  void SetPicture(const TBitmap& picture);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);
  bool Proportional() const { return proportional_; }
  void SetProportional(bool proportional);
  bool Center() const { return center_; }
  void SetCenter(bool center);

 protected:
  void Paint() override;
  QSize AutoSizeExtent() const override;

 private:
  void pictureChanged();
  QRect destination() const;

  TBitmap picture_;
  bool transparent_ = false;
  bool stretch_ = false;
  bool proportional_ = false;
  bool center_ = false;
};
