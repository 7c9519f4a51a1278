#pragma once
// The program's start after its services: the main window is made (its
// start-up starts the database layer), shown and run until it closes. The
// end of the session (SIGTERM) closes the main window the ordinary way:
// settings stored, databases closed, no question.

namespace qy {

// Creates the data folder when it is missing. When that fails the operator
// is told in an error message (and on the error stream) which folder could
// not be made, and false is answered: the program cannot start without it.
// The message dialogs must be running.
bool prepareDataFolder();

// The exit code: 1 when the database layer could not start (no window is
// shown then), else 0 once the main window has closed.
int runContestProgram();

}  // namespace qy
