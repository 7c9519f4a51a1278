#pragma once
// What the contest services use of the main-window folder: the window that
// presents the maker's other programs. That folder sits above the contest
// folder and installs its window at start-up; until then the default below
// shows nothing.

#include "platform/hook.h"

namespace qy {

class ProgramsWindow {
 public:
  virtual ~ProgramsWindow() = default;
  // Shows the window modally over the application and frees it when it
  // closes. Default: nothing.
  virtual void showPrograms() const {}
};

}  // namespace qy
