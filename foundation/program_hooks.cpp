#include "foundation/program_hooks.h"

TProgrammFkt* oProgrammFkt = nullptr;

void TProgrammFkt::SQLMonitor(const QString&, bool, bool, bool) {}

bool TProgrammFkt::SQLMonitorGetSetAnzeige(bool) { return false; }
