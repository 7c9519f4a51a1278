#pragma once
// The process-wide services of the contest folder: oDatContest, the binder
// of the contest tables. Opening a contest table needs the storage services,
// and the settings services for the folders of its database.

#include "foundation/services/service_layers.h"

namespace qy {
extern const services::ServiceLayer contestLayer;
}
