#pragma once
// The process-wide services of the contest folder, created in this order
// and destroyed in reverse: oDatContest, the binder of the contest tables,
// and oContestFkt, the contest rule object. Opening a contest table needs
// the storage services, and the settings services for the folders of its
// database; the contest rules read the band and settings services.

#include "foundation/services/service_layers.h"

namespace qy {
extern const services::ServiceLayer contestLayer;
}
