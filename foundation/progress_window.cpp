/*
 * Supplies the progress window that shows nothing; its updates leave Abbruch untouched, so it
 * cancels no run.
 */
#include "foundation/progress_window.h"

namespace qy {
void ProgressWindow::UpdateAnzeige(const QString&, int, bool&, int) {}
void ProgressWindow::noteProgress(const QString&, int) {}

std::unique_ptr<ProgressWindow> ProgressWindows::Init(const ProgressSetup&) const {
  return std::make_unique<ProgressWindow>();
}

}  // namespace qy
