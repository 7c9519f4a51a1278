#pragma once
// The process-wide services of the storage folder: the list of open
// databases (oSQLiteDriverListe). Stopping the layer closes every database.

#include "foundation/services/service_layers.h"

namespace qy {
extern const services::ServiceLayer storageLayer;
}
