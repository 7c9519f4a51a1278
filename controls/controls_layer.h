#pragma once
// The process-wide services of the control library, created in this order
// and destroyed in reverse: the colour and drawing helpers oGrafik, the
// pattern painter oPaintFkt, and the progress window as the foundation's
// progress window maker; at the end the buttons' kind bitmaps are freed.
// The controls need the foundation's services alone (settings come
// through its settings access), so the program starts this layer right
// after the foundation's window layer: the message dialogs, which are built
// of these controls, serve from then on.

#include "foundation/services/service_layers.h"

namespace qy {
extern const services::ServiceLayer controlsLayer;
}
