#pragma once
// Starts the process-wide services of every folder in building order and
// stops them in reverse at shutdown.

namespace qy {
void startProgramServices();
void stopProgramServices();
}  // namespace qy
