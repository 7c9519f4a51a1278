#include "app/program_services.h"

#include "foundation/foundation_layer.h"
#include "refdata/refdata_layer.h"

namespace qy {

void startProgramServices() { services::startLayers({&foundationLayer, &refdataLayer}); }

void stopProgramServices() { services::stopAllLayers(); }

}  // namespace qy
