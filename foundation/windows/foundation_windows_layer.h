#pragma once
// The window services of the foundation folder, started after its core
// layer: the toolkit's application object, oScreenSS, oWinskal and
// oFileBaseSS, and the window services that the folders without windows
// reach through their interface (broadcast, beep, interface fonts).

#include "foundation/services/service_layers.h"

namespace qy {
extern const services::ServiceLayer foundationWindowsLayer;
}
