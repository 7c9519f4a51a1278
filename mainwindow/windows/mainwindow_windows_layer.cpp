/*
 * Offers the one ProgramsWindows object as a ProgramsWindow through a service layer.
 */
#include "mainwindow/windows/mainwindow_windows_layer.h"

#include "mainwindow/windows/wagprogs.h"

namespace qy {
namespace {
// Defined ahead of the layer, which takes its address.
ProgramsWindows programsWindows;
}  // namespace

const services::ServiceLayer mainwindowWindowsLayer{"mainwindow windows",
                                                    {services::hooked<ProgramsWindow>(&programsWindows)}};
}  // namespace qy
