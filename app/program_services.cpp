#include "app/program_services.h"

#include "foundation/foundation_layer.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "storage/storage_layer.h"

namespace qy {

void startProgramServices() {
  services::startLayers({&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer});
}

void stopProgramServices() { services::stopAllLayers(); }

}  // namespace qy
