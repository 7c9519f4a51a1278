#include "contest/hints/programs_window.h"

namespace qy {
namespace {
const ProgramsWindow kDefault;
const ProgramsWindow* installed = nullptr;
}  // namespace

const ProgramsWindow& programsWindow() { return installed ? *installed : kDefault; }

void installProgramsWindow(const ProgramsWindow* window) { installed = window; }

}  // namespace qy
