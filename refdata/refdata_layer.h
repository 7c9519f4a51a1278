#pragma once
// The process-wide services of the reference-data folder, created in this
// order and destroyed in reverse: oDatPrefix, oPrefix, oBaender, oModi,
// oProtSS, oLocator.

#include "foundation/services/service_layers.h"

namespace qy {
extern const services::ServiceLayer refdataLayer;
}
