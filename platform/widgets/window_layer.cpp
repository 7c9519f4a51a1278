#include "platform/widgets/window_layer.h"

#include "platform/widgets/application.h"
#include "platform/widgets/screen.h"

namespace qy {

void startWindowLayer() {
  if (!Screen) Screen = new TScreen;
  if (!Application) Application = new TApplication;
}

void stopWindowLayer() {
  delete Application;
  Application = nullptr;
  delete Screen;
  Screen = nullptr;
}

}  // namespace qy
