#pragma once
// The process-wide services of the main-window folder, created in this
// order and destroyed in reverse: oInetSS (the download transport), oWebSS
// (the web service, installed as the lower folders' qy::WebAccess) and
// oUpdateFkt (the update of callsign and prefix data).

#include "foundation/services/service_layers.h"

namespace qy {
extern const services::ServiceLayer mainwindowLayer;
}
