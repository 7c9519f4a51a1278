#pragma once
// The process-wide services of the settings folder, created in this order
// and destroyed in reverse: the program folder value ProgrammPfad,
// oVerzeichnisse, oDatSetup, oSetups (every setting at its default, the list
// colours at their values before loading), and the settings source that the
// lower folders read (qy::settingsAccess), backed by oSetups. Loading and
// storing the settings needs the storage and reference-data services. Opening a settings table needs the storage services.

#include "foundation/services/service_layers.h"

namespace qy {
extern const services::ServiceLayer settingsLayer;
}
