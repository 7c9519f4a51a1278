#pragma once
// Starts the process-wide services of every folder in building order and
// stops them in reverse at shutdown.

namespace qy {
// Only what the message dialogs need, so that the operator can be told
// why the program cannot start; startProgramServices() adds the rest.
void startMessageDialogs();
void startProgramServices();
void stopProgramServices();
}  // namespace qy
