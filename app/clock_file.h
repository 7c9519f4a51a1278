#pragma once
// The program's clock, set from outside for a test of the whole program:
// when the environment names a clock file (ORVOCONT_CLOCK_FILE), the clock
// stands at the moment the file holds (UTC, "2024-08-25T09:00:00Z") when the
// program first reads it and runs on from there in real time; when the
// file's moment changes, the clock jumps to the new one and runs on again.
// So a test can start a session at a contest's hour and move it on by
// minutes between its steps.

#include <QString>

namespace qy {

// The environment variable that names the clock file.
inline constexpr const char* clockFileVariable = "ORVOCONT_CLOCK_FILE";

// Installs the clock of the file named by the environment, if any. False,
// with a message on the standard error stream, when it names a file that
// does not hold a moment; the program then keeps the system clock.
bool installClockFileFromEnvironment();

}  // namespace qy
