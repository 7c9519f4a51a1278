#pragma once
// The process-wide services of the storage folder, created in this order and
// destroyed in reverse: the start and end of storage with the binders'
// placeholder pair (oDBFkt), and the list of open databases
// (oSQLiteDriverListe). Stopping the layer closes every database.

#include "foundation/services/service_layers.h"

namespace qy {
extern const services::ServiceLayer storageLayer;
}
