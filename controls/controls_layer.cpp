#include "controls/controls_layer.h"

#include "controls/buttons/button_kinds.h"
#include "controls/progress/fortschritt.h"
#include "controls/vqgrafik.h"
#include "controls/vqpaintfkt.h"

namespace qy {
namespace {

FortschrittWindows progressWindows;

void startControls() {
  oGrafik = new ToGrafik;
  oPaintFkt = new TvqPaintFkt;
  Hook<ProgressWindows>::install(&progressWindows);
}

void stopControls() {
  Hook<ProgressWindows>::install(nullptr);
  freeKindBitmaps();
  delete oPaintFkt;
  oPaintFkt = nullptr;
  delete oGrafik;
  oGrafik = nullptr;
}

}  // namespace

const services::ServiceLayer controlsLayer{"controls", &startControls, &stopControls};
}  // namespace qy
