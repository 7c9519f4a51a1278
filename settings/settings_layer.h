#pragma once
// The process-wide services of the settings folder, created in this order
// and destroyed in reverse: the program folder value ProgrammPfad,
// oVerzeichnisse, oProjecte (the current projects and the default log
// fields), oDatSetup, oSetups (every setting at its default, the list
// colours at their values before loading), the project table binder
// oDatProject, and the settings source that the lower folders read
// (qy::settingsAccess), backed by oSetups. Opening a settings or project
// table needs the storage services; loading and storing the settings also
// the reference-data services.

#include "foundation/services/service_layers.h"

namespace qy {
extern const services::ServiceLayer settingsLayer;
}
