#include "mainwindow/windows/mainwindow_windows_layer.h"

#include "mainwindow/windows/wagprogs.h"

namespace qy {
namespace {
ProgramsWindows programsWindows;

void startMainwindowWindows() { Hook<ProgramsWindow>::install(&programsWindows); }
void stopMainwindowWindows() { Hook<ProgramsWindow>::install(nullptr); }
}  // namespace

const services::ServiceLayer mainwindowWindowsLayer{"mainwindow windows", &startMainwindowWindows,
                                                    &stopMainwindowWindows};
}  // namespace qy
