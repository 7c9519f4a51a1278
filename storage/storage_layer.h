#pragma once
// The process-wide services of the storage folder, created in this order and
// destroyed in reverse: the start and end of storage with the binders'
// placeholder pair (oDBFkt), and the list of open databases
// (oSQLiteDriverListe), and the ISAM shell behind qy::IsamShell. Stopping
// the layer ends the ISAM file manager and closes every database.

#include "foundation/services/service_layers.h"

namespace qy {
extern const services::ServiceLayer storageLayer;
}
