#pragma once
// Trace lines of the SQLite driver ("  -  " + operation + "  -  " + details).
// They go to the program's SQL monitor hook (oProgrammFkt->SQLMonitor) and to
// a listener that a diagnostic view, or a test checking which statements
// ran, may install.

#include <QString>
#include <functional>

namespace qy {

using SqlMonitorListener = std::function<void(const QString& line)>;

// Installs the listener; an empty one removes it.
void setSqlMonitorListener(SqlMonitorListener listener);

// Whether a line would reach anyone; when not, the driver does not build it.
bool sqlMonitorActive();

void sendSqlMonitorLine(const QString& line);

}  // namespace qy
