#pragma once
// Fixture of the control tests: the services up to the control library on
// a fresh data folder, and the layout settings the tests change.

#include <gtest/gtest.h>

#include "controls/controls_layer.h"
#include "foundation/foundation_layer.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "settings/settings_layer.h"
#include "settings/setups.h"
#include "tests/fixtures/test_support.h"

namespace qy::test {

class ControlsFixture : public ::testing::Test {
 protected:
  // The layout settings record of oSetups.
  static ToSetupLayout& layout() { return *oSetups->getLayout(); }

  TempDataFolder data;
  services::ServicesScope scope{{&foundationLayer, &foundationWindowsLayer, &settingsLayer, &controlsLayer}};
};

}  // namespace qy::test
