#pragma once
// A progress bar from Min to Max at Position.

#include <QProgressBar>

#include "platform/widgets/qt_control.h"

class TProgressBar : public qy::QtControl<TWinControl, QProgressBar> {
 public:
  explicit TProgressBar(TComponent* AOwner);

  int Min() const { return minimum(); }
  void SetMin(int min) { setMinimum(min); }
  int Max() const { return maximum(); }
  void SetMax(int max) { setMaximum(max); }
  int Position() const { return value(); }
  // Kept between Min and Max.
  void SetPosition(int position);
  void StepBy(int delta) { SetPosition(Position() + delta); }
};
