/*
 * Passes each trace line to traceLine first, then to the one listener shared process-wide.
 */
#include "storage/sqlite/sql_monitor.h"

#include <QElapsedTimer>

#include "foundation/program_hooks.h"

namespace qy {
namespace {
SqlMonitorListener& listener() {
  static SqlMonitorListener instance;
  return instance;
}
}  // namespace

void setSqlMonitorListener(SqlMonitorListener l) { listener() = std::move(l); }

bool sqlMonitorActive() { return bool(listener()); }

void sendSqlMonitorLine(const QString& line) {
  traceLine(line);
  // Calling an empty std::function would throw std::bad_function_call.
  if (listener()) listener()(line);
}

// QElapsedTimer leaves elapsed() undefined for an invalid timer.
qint64 elapsedMs(const QElapsedTimer& timer) { return timer.isValid() ? timer.elapsed() : 0; }

}  // namespace qy
