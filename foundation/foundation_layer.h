#pragma once
// The process-wide services of the foundation folder. The core layer
// creates, in this order, oStrings, oDates, oProgrammFkt and oMessages; the
// window layer (foundation/windows/) adds the toolkit's application object,
// oScreenSS, oWinskal and oFileBaseSS. Each destroys its own in reverse.

#include "foundation/services/service_layers.h"

namespace qy {
extern const services::ServiceLayer foundationLayer;
}
