#pragma once
// Fixture of the control tests: the foundation's window services with
// fixed screen metrics and the test switches of layout and settings
// (tests/foundation), and the services of the control library.

#include <QImage>

#include "controls/controls_layer.h"
#include "tests/fixtures/foundation/window_fixture.h"

namespace qy::test {

// The colour of a pixel of a picture.
inline TColor pixelAt(const QImage& picture, int x, int y) { return fromQColor(picture.pixelColor(x, y)); }

class ControlsFixture : public WindowFixture {
 protected:
  services::ServicesScope controls{{&controlsLayer}};
};

}  // namespace qy::test
