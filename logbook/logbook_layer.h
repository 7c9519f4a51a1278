#pragma once
// The process-wide services of the log-book folder: the field conditions
// oMatchQSO and the table binder oDatQSO. Opening a log-book table needs the storage, reference-data and
// settings services.

#include "foundation/services/service_layers.h"

namespace qy {
extern const services::ServiceLayer logbookLayer;
}
