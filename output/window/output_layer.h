#pragma once
// The process-wide services of the output folder, created in this order and
// destroyed in reverse: the printer object (Printer) with the engine's
// paper on it, the engine's save dialog and EDI station form, the output
// engine (oAlleRout), the printing layer of the tool dialogs (oPrintSS), the list
// printing (oToolsListeDruckFkt), the one-line entry's hand-offs
// (oToolsZeileEingFkt), the locator conversions (oToolKalkLocFkt), the tools
// facade (oToolsFkt) and the notes editor's print and mail (oToolsMemoFkt);
// the output command becomes the configuration's output jobs and the notes
// editor the contest services' MemoEditor. They need the window
// services of the foundation folder.

#include "foundation/services/service_layers.h"

namespace qy {
extern const services::ServiceLayer outputLayer;
}
