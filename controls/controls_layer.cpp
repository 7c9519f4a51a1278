#include "controls/controls_layer.h"

#include "controls/vqgrafik.h"
#include "controls/vqpaintfkt.h"

namespace qy {
namespace {

void startControls() {
  oGrafik = new ToGrafik;
  oPaintFkt = new TvqPaintFkt;
}

void stopControls() {
  delete oPaintFkt;
  oPaintFkt = nullptr;
  delete oGrafik;
  oGrafik = nullptr;
}

}  // namespace

const services::ServiceLayer controlsLayer{"controls", &startControls, &stopControls};
}  // namespace qy
