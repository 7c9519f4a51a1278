#pragma once
// TvqMouseImage: an image that tells the pointer coming and going
// (OnMouseEnter, OnMouseLeave) only while it is enabled.

#include "platform/widgets/image.h"

class TvqMouseImage : public TImage {
 public:
  explicit TvqMouseImage(TComponent* AOwner) : TImage(AOwner) {}

 protected:
  void MouseEnter() override;
  void MouseLeave() override;
};
