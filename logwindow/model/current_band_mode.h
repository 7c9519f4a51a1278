#pragma once
// The band and mode the entry is on, the band it returns to after a
// contact on another, and the frequency of the last contact. The contest
// log model owns it and changes it through its operations; the window
// reads it.

#include <QChar>
#include <QString>

namespace qy {

struct CurrentBandMode {
  // The current band code, and the current mode (at most 6 characters).
  QChar aktBand;
  QString aktMode;
  // The band the entry returns to (none: it stays).
  QChar lastBand;
  // The frequency of the last contact in MHz (0: none), which the next
  // contact takes.
  float lastfreq = 0;
};

}  // namespace qy
