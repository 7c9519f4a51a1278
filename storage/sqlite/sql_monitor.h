#pragma once
// Trace lines of the SQLite driver ("  -  " + operation + "  -  " + details).
// They go to the program's SQL monitor hook (oProgrammFkt->SQLMonitor) and to
// a listener that a diagnostic view, or a test checking which statements
// ran, installs. The hook itself shows nothing (the program opens no monitor
// window), so lines are built only while a listener is installed: a walk
// through a table then pays nothing for them.

#include <QString>
#include <QtGlobal>
#include <functional>

class QElapsedTimer;

namespace qy {

using SqlMonitorListener = std::function<void(const QString& line)>;

// Installs the listener; an empty one removes it.
void setSqlMonitorListener(SqlMonitorListener listener);

// Whether a listener is installed; when not, the driver builds no lines.
bool sqlMonitorActive();

void sendSqlMonitorLine(const QString& line);

// Milliseconds since timer was started, for the details of a trace line; 0
// for a timer that was not started.
qint64 elapsedMs(const QElapsedTimer& timer);

}  // namespace qy
