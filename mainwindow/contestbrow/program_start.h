#pragma once
// The program's start after its services: the main window is made (its
// start-up starts the database layer), shown and run until it closes. The
// end of the session (SIGTERM, SIGINT) ends the program the ordinary way
// whatever window shows: modal windows and notices close as cancelled, a
// run that can be stopped stops, and the main window closes (settings
// stored, databases closed), with no question.

#include "platform/session_signal.h"

namespace qy {

// Creates the data folder when it is missing. When that fails the operator
// is told in an error message (and on the error stream) which folder could
// not be made, and false is answered: the program cannot start without it.
// The message dialogs must be running.
bool prepareDataFolder();

// The exit code: 1 when the database layer could not start or the main
// window's start-up failed on its databases (its message shown; no window
// is shown then), else 0 once the main window has closed, which the end of
// the session closes while it runs.
int runContestProgram(SessionEnd& sessionEnd);

}  // namespace qy
