#pragma once
// Fixture of the window layer's tests: the layer, one form shown offscreen
// and a log of the events the handlers saw.

#include <gtest/gtest.h>

#include <QStringList>

#include "platform/widgets/form.h"
#include "platform/widgets/window_layer.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {

class LayerTest : public ::testing::Test {
 protected:
  LayerTest() {
    form->SetBounds(100, 100, 420, 320);
    form->SetName(QStringLiteral("form"));
  }

  // A handler that notes what happened.
  TNotifyEvent noting(const QString& what) {
    return [this, what](TObject*) { log << what; };
  }

  WindowLayerScope layer;
  TForm* form = createForm<TForm>(Application);
  QStringList log;
};

}  // namespace qy::test
