#include "platform/widgets/progress_bar.h"

#include <algorithm>

TProgressBar::TProgressBar(TComponent* AOwner) : QtControl(AOwner) {
  setRange(0, 100);
  setValue(0);
  setTextVisible(false);
  SetBounds(0, 0, 150, 16);
}

void TProgressBar::SetPosition(int position) {
  setValue(std::clamp(position, minimum(), std::max(minimum(), maximum())));
}
