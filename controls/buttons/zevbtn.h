#pragma once
// TZevBtn: a small flat speed button that the layout object colours: a
// rounded face in zevcolor with a black frame and the caption centred, or
// in silver while disabled.

#include "platform/widgets/speed_button.h"

class TZevBtn : public TSpeedButton {
 public:
  explicit TZevBtn(TComponent* AOwner);

  TColor zevcolor = 0xAADFFF;

 protected:
  void Paint() override;
};
