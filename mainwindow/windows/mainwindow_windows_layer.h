#pragma once
// The windows of the main-window folder that lower folders open: the
// windows of the maker's other programs, installed as the contest
// folder's programs window while the layer runs.

#include "foundation/services/service_layers.h"

namespace qy {
extern const services::ServiceLayer mainwindowWindowsLayer;
}
