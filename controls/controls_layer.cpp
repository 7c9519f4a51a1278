/*
 * Gathers the controls' global helpers, the release of the kind bitmaps and the progress window
 * hook into one service layer value.
 */
#include "controls/controls_layer.h"

#include "controls/buttons/button_kinds.h"
#include "controls/progress/fortschritt.h"
#include "controls/vqgrafik.h"
#include "controls/vqpaintfkt.h"

namespace qy {
namespace {

// Has static lifetime because the hook entry below keeps its address.
FortschrittWindows progressWindows;

}  // namespace

using namespace services;

const ServiceLayer controlsLayer{"controls",
                                 {owned<ToGrafik>(oGrafik),
                                  owned<TvqPaintFkt>(oPaintFkt),
                                  {{}, &freeKindBitmaps},
                                  hooked<ProgressWindows>(&progressWindows)}};
}  // namespace qy
