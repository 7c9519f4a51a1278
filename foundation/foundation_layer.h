#pragma once
// The process-wide services of the foundation folder, created in this order
// and destroyed in reverse: the window layer (Screen, Application),
// oStrings, oDates, oProgrammFkt, oMessages, oScreenSS, oWinskal.

#include "foundation/services/service_layers.h"

namespace qy {
extern const services::ServiceLayer foundationLayer;
}
