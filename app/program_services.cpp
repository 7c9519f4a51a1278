#include "app/program_services.h"

#include "contest/contest_layer.h"
#include "controls/controls_layer.h"
#include "controls/message_forms/dialog_presenter.h"
#include "dialogs/configuration_window/dialogs_layer.h"
#include "foundation/foundation_layer.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "layout/layout_layer.h"
#include "logbook/logbook_layer.h"
#include "logwindow/facade/logwindow_layer.h"
#include "mainwindow/first_start/start_prefixes.h"
#include "mainwindow/mainwindow_layer.h"
#include "mainwindow/windows/mainwindow_windows_layer.h"
#include "output/window/output_layer.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "storage/storage_layer.h"

namespace qy {
namespace {
// The program talks to the operator through the message dialogs, from the
// start of the first layer to the end of the last; without them, messages
// would only go to the standard error stream.
DialogPresenter dialogPresenter;
}  // namespace

void startMessageDialogs() {
  Hook<MessagePresenter>::install(&dialogPresenter);
  services::startLayers({&foundationLayer, &foundationWindowsLayer, &controlsLayer});
}

void startProgramServices() {
  startMessageDialogs();
  services::startLayers({&foundationLayer, &foundationWindowsLayer, &controlsLayer, &storageLayer, &refdataLayer,
                         &settingsLayer, &contestLayer, &logbookLayer, &layoutLayer, &mainwindowLayer,
                         &mainwindowWindowsLayer, &dialogsLayer, &logwindowLayer, &outputLayer});
  // A new data folder gets its prefixes before anything looks them up.
  installStartPrefixes(installedCountryFile());
}

void stopProgramServices() {
  services::stopAllLayers();
  Hook<MessagePresenter>::install(nullptr);
}

}  // namespace qy
