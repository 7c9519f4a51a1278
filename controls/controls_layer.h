#pragma once
// The process-wide services of the control library, created in this order
// and destroyed in reverse: the colour and drawing helpers oGrafik and the
// pattern painter oPaintFkt. The controls read the settings (oSetups), so
// the settings layer runs before this one.

#include "foundation/services/service_layers.h"

namespace qy {
extern const services::ServiceLayer controlsLayer;
}
