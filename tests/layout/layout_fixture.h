#pragma once
// Fixture of the layout tests: the services up to the layout object on a
// fresh data folder, the layout settings the tests change, and a style the
// tests can simulate (the program never activates one).

#include <gtest/gtest.h>

#include <QMap>

#include "controls/controls_layer.h"
#include "foundation/foundation_layer.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "layout/layout_layer.h"
#include "layout/vqlayout.h"
#include "platform/widgets/styles.h"
#include "settings/settings_layer.h"
#include "settings/setups.h"
#include "tests/fixtures/test_support.h"

namespace qy::test {

// A style of the tests' choosing: its name, whether the system style is
// the default, and the element colours it reports.
struct SimulatedStyle : StyleServices {
  QString name = QStringLiteral("Carbon");
  bool systemDefault = false;
  QMap<std::pair<int, int>, TColor> elements;  // (detail, kind) -> colour
  QString activeStyleName() const override { return name; }
  bool isSystemStyleDefault() const override { return systemDefault; }
  bool elementColor(TThemedDetail detail, TElementColor kind, TColor& color) const override {
    const auto it = elements.find({detail, kind});
    if (it == elements.end()) return false;
    color = *it;
    return true;
  }
  TColor styleColor(TStyleColor color) const override { return 0x100 + color; }
  TColor styleFontColor(TStyleFont font) const override { return 0x200 + font; }
  TColor systemColor(TColor color) const override { return 0x300 + (color & 0xFF); }
};

class LayoutFixture : public ::testing::Test {
 protected:
  // The layout settings record of oSetups.
  static ToSetupLayout& layout() { return *oSetups->getLayout(); }

  TempDataFolder data;
  services::ServicesScope scope{
      {&foundationLayer, &foundationWindowsLayer, &settingsLayer, &controlsLayer, &layoutLayer}};
};

}  // namespace qy::test
