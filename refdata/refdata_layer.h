#pragma once
// The process-wide services of the reference-data folder, created in this
// order and destroyed in reverse: oDatPrefix, oPrefix, oDatCall, oBaender,
// oModi, oProtSS, oLocator. While they exist the string service's word
// tests reach them. Opening a prefix or callsign table needs the storage
// services.

#include "foundation/services/service_layers.h"

namespace qy {
extern const services::ServiceLayer refdataLayer;
}
