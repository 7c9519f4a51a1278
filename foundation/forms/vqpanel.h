#pragma once
// TvqPanel: the program's panel. BorderColor and Shadow are the look the
// layout object gives it; the panel keeps them for it.

#include "platform/widgets/panel.h"

class TvqPanel : public TPanel {
 public:
  explicit TvqPanel(TComponent* AOwner) : TPanel(AOwner) {}

  TColor BorderColor() const { return borderColor_; }
  void SetBorderColor(TColor color) { borderColor_ = color; }
  // A drop shadow below the panel.
  bool Shadow() const { return shadow_; }
  void SetShadow(bool shadow) { shadow_ = shadow; }

 private:
  TColor borderColor_ = clBlack;
  bool shadow_ = false;
};
