#pragma once
// The focus of the entry: the windowed entry controls of the entry panel
// in tab order, which the entry form's build arranges, and the control
// that has the focus, which the window tells on each change. The contest
// log model owns it.

#include <QList>
#include <optional>

#include "logwindow/model/log_controls.h"

namespace qy {

class ContestLogModel;

class EntryFocus {
 public:
  const QList<Control>& tabOrder() const { return tabOrder_; }
  // The entry control that has the focus (none: no entry control).
  std::optional<Control> active;

 private:
  friend class ContestLogModel;
  QList<Control> tabOrder_;
};

}  // namespace qy
