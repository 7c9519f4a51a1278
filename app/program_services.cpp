#include "app/program_services.h"

#include "foundation/foundation_layer.h"
#include "foundation/messages/dialog_presenter.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "storage/storage_layer.h"

namespace qy {
namespace {
// The program talks to the operator through the message dialogs; without
// it, messages would only go to the standard error stream.
DialogPresenter dialogPresenter;
}  // namespace

void startProgramServices() {
  services::startLayers({&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer});
  installMessagePresenter(&dialogPresenter);
}

void stopProgramServices() {
  installMessagePresenter(nullptr);
  services::stopAllLayers();
}

}  // namespace qy
