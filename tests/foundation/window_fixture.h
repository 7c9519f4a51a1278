#pragma once
// Fixture of the window tests of the foundation: the foundation's services
// with fixed screen metrics, and switches for the layout and the settings
// that the tests change.

#include <gtest/gtest.h>

#include "foundation/foundation_layer.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "foundation/forms/layout_access.h"
#include "foundation/settings_access.h"
#include "platform/widgets/screen.h"

namespace qy::test {

struct TestLayout : LayoutAccess {
  bool newer = false;
  bool layoutQy5() const override { return newer; }
};

struct TestSettings : SettingsAccess {
  int fontSize = 9;
  bool blinde = false;
  bool kontrast = false;
  int GetFontsize() const override { return fontSize; }
  bool Blinde() const override { return blinde; }
  bool Kontrast() const override { return kontrast; }
};

class WindowFixture : public ::testing::Test {
 protected:
  WindowFixture() {
    Hook<LayoutAccess>::install(&layout);
    Hook<SettingsAccess>::install(&settings);
    useMonitors({TMonitor(0, QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), 96, true)});
  }
  ~WindowFixture() override {
    Hook<LayoutAccess>::install(nullptr);
    Hook<SettingsAccess>::install(nullptr);
  }

  void useMonitors(const QList<TMonitor>& monitors) { Screen->SimulateMonitors(monitors); }

  services::ServicesScope scope{{&foundationLayer, &foundationWindowsLayer}};
  TestLayout layout;
  TestSettings settings;
};

}  // namespace qy::test
