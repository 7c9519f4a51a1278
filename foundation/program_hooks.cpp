/*
 * Looks up the trace monitor for each line, so installing or removing one takes effect at once.
 */
#include "foundation/program_hooks.h"

TProgrammFkt* oProgrammFkt = nullptr;

void TProgrammFkt::SQLMonitor(const QString& s, bool, bool, bool) {
  if (qy::TraceMonitor* monitor = qy::Hook<qy::TraceMonitor>::installed()) monitor->SchreibeZeile(s);
}

bool TProgrammFkt::SQLMonitorGetSetAnzeige(bool) { return false; }
