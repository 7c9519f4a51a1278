#pragma once
// The point function of a contest log window: the points of the contact on
// which dbContestQSO stands, by the rule of the window's contest type. It
// reads the contact, the log header, the own locator of the settings, and,
// where a rule asks, the window's contest log object, its second table on
// the log and the prefix tables; it writes nothing.

#include <cstdint>

#include "contest/points/berechne_punkte_func.h"
#include "contest/points/point_window.h"

namespace qy {

// 0 without a header or QSO table, for a duplicate and for a call of fewer
// than three characters; at most 65,535.
std::int32_t BerechnePunkte(const PointWindow& fenster, const TContestRec& contestrec, TdbContest* dbContestKopf,
                            TdbContest* dbContestQSO, TdbPrefix* dPrefix, TdbPrefix* dbPrefixEig,
                            TdbPrefix* dbPrefixSpezial, TdbPrefix* dbPrefixCty);

// BerechnePunkte bound to the window, which must outlive the function.
TBerechnePunkteFunc pointFunction(const PointWindow& fenster);

}  // namespace qy
