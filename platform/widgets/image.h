#pragma once
// An image: a picture drawn at the control's top left corner.
// With AutoSize the control takes the picture's size; Transparent leaves
// the parent's background around and under the picture.

#include <QImage>
#include <QWidget>

#include "platform/widgets/qt_control.h"

class TImage : public qy::QtControl<TControl, QWidget> {
 public:
  explicit TImage(TComponent* AOwner);

  QImage Picture() const { return picture_; }
  void SetPicture(const QImage& picture);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

 protected:
  void Paint() override;
  void ColorChanged() override;
  QSize AutoSizeExtent() const override;

 private:
  QImage picture_;
  bool transparent_ = false;
};
