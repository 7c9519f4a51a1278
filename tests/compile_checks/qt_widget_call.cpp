// Scratch uses of a window-layer control, each compiled on its own (CASE):
// case 0 changes the panel through the layer and compiles; the other cases
// call a method of the Qt widget that draws the panel, which the layer
// keeps private, and must not compile.

#include "platform/widgets/panel.h"

void scratchUse(TPanel* panel) {
#if CASE == 0
  panel->SetVisible(false);
  panel->SetBounds(0, 0, 10, 10);
#elif CASE == 1
  panel->setVisible(false);
#elif CASE == 2
  panel->resize(10, 10);
#elif CASE == 3
  panel->close();
#endif
}
