#pragma once
// The window of "QSO ändern" joins its controller: the dialogs' service
// layer starts it (the form factory and oeingcont2alle) and stops it.

namespace qy {
void startQsoEditWindows();
void stopQsoEditWindows();
}  // namespace qy
