#pragma once
// The process-wide service of the log window's folder: the contest-module
// facade oQYModulContestFkt, installed as the main window's
// qy::ContestModule and as the configuration's qy::ContestModuleAccess
// while the layer runs.

#include "foundation/services/service_layers.h"

namespace qy {
extern const services::ServiceLayer logwindowLayer;
}
