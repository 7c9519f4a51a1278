#include "foundation/progress_window.h"

namespace qy {
namespace {
const ProgressWindows kDefault;
const ProgressWindows* installed = nullptr;
}  // namespace

void ProgressWindow::UpdateAnzeige(const QString&, int, bool&, int) {}

std::unique_ptr<ProgressWindow> ProgressWindows::Init(const ProgressSetup&) const {
  return std::make_unique<ProgressWindow>();
}

const ProgressWindows& progressWindows() { return installed ? *installed : kDefault; }

void installProgressWindows(const ProgressWindows* windows) { installed = windows; }

}  // namespace qy
