/*
 * Lists the owned contest facade first, then hooks that same object in under its two service
 * interfaces.
 */
#include "logwindow/facade/logwindow_layer.h"

#include "logwindow/facade/qymodul_contest_fkt.h"

namespace qy {
using namespace services;

const ServiceLayer logwindowLayer{
    "logwindow",
    {owned<TQYModulContestFkt>(oQYModulContestFkt), hookedOwned<ContestModule>(oQYModulContestFkt),
     hookedOwned<ContestModuleAccess>(oQYModulContestFkt)}};
}  // namespace qy
