#pragma once
// A fresh data folder and the foundation and settings services for one test.

#include "foundation/foundation_layer.h"
#include "foundation/services/service_layers.h"
#include "settings/settings_layer.h"
#include "tests/fixtures/test_support.h"

namespace qy::test {

struct SettingsServices {
  TempDataFolder data;
  services::ServicesScope scope{{&foundationLayer, &settingsLayer}};
};

}  // namespace qy::test
