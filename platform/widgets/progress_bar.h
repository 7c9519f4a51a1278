#pragma once
// A progress bar from Min to Max at Position.

#include "platform/widgets/control.h"

class TProgressBar : public TWinControl {
 public:
  explicit TProgressBar(TComponent* AOwner);

  int Min() const;
  void SetMin(int min);
  int Max() const;
  void SetMax(int max);
  int Position() const;
  // Kept between Min and Max.
  void SetPosition(int position);
  void StepBy(int delta) { SetPosition(Position() + delta); }
};
