#include "app/program_services.h"

#include "foundation/foundation_layer.h"

namespace qy {

void startProgramServices() { services::startLayers({&foundationLayer}); }

void stopProgramServices() { services::stopAllLayers(); }

}  // namespace qy
