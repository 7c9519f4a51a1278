#pragma once
// The band/time windows of a contest (TContestRec::BandBisZeit), which pick
// the band automatically while the header's band-automatic switch is on.

#include <QChar>
#include <cstdint>

#include "contest/records/contest_rec.h"

namespace qy {

// Whether the window is current at the UTC date (day number) and time of
// day (seconds): from Datumvon zeitvon up to, not including, Datumbis
// zeitbis (Datumbis empty: the day of Datumvon). A window whose texts do not
// read as dates and times is never current.
bool bandWindowCurrent(const TBandBisZeit& window, std::int32_t day, std::int32_t seconds);

// The band the first current window of the contest gives: aktBand when it
// is one of the window's bands, else the window's first band; aktBand
// itself when no window is current.
QChar bandByTimeWindows(const TContestRec& rec, QChar aktBand, std::int32_t day, std::int32_t seconds);

}  // namespace qy
