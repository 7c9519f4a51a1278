#pragma once
// The flags of the call check while typing: whether a changed call waits
// for a pause in typing, whether the current call passed the duplicate
// rules, whether the field change comes from Enter, how often a changed
// call was processed, and whether its duplicate was told in a notice and
// how that notice was answered. The contest log model owns it and changes
// it through its operations; the window and tests read it.

#include <cstdint>
#include <optional>

#include "platform/input/run_watch.h"

namespace qy {

struct CallCheckState {
  // A changed call is tested after a pause in typing (the call timer);
  // without it, at once.
  bool MitTimerCallchange = false;
  // The current call passed the duplicate rules.
  bool wagcallchecked = false;
  // 1 while the field change comes from Enter.
  std::uint8_t GetLastCommand = 0;
  // How often a changed call was processed.
  int callChanges = 0;
  // The last check of a call told the operator of a duplicate in a notice,
  // and the contact may be logged.
  bool duplicateTold = false;
  // How the last check's duplicate notice ended, apart from any notice
  // after it (none without a notice).
  std::optional<input::RunOutcome> duplicateAnswer;
};

}  // namespace qy
