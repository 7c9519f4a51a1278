#pragma once
// The clock of the date service. One reading is a moment in the computer's
// local time: its date and time of day are the local clock, and toUTC()
// gives the same moment in UTC. The default source reads the system clock;
// tests install a source of their own to stand at a chosen moment.

#include <QDateTime>
#include <functional>

namespace qy {

using ClockSource = std::function<QDateTime()>;

// Installs a clock source; an empty one restores the system clock.
void setClockSource(ClockSource source);

// One reading of the clock.
QDateTime readClock();

}  // namespace qy
