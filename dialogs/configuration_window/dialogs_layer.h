#pragma once
// The process-wide part of the dialogs' windows: the configuration window
// becomes the form of the contest configuration, in the layout the layout
// settings choose (the newer one, or the classic one while the classic
// generation is selected); the window "QSO ändern" becomes the form of the
// QSO edit controller, whose DXCC button picks from the prefix list; the
// DXCC choice dialog settles the choice groups of the call lookup. Needs the
// layout folder's services.

#include "foundation/services/service_layers.h"

namespace qy {
extern const services::ServiceLayer dialogsLayer;
}
