#pragma once
// A time picker: a time of day typed or stepped in hours, minutes and
// seconds. OnCloseUp fires when the operator is done with it (Enter, or
// leaving it).

#include <QTime>

#include "platform/widgets/control.h"

class TTimePicker : public TWinControl {
 public:
  explicit TTimePicker(TComponent* AOwner);

  QTime Time() const;
  void SetTime(const QTime& time);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);

  TNotifyEvent OnCloseUp;

 private:
  TBorderStyle borderStyle_ = bsSingle;
};
