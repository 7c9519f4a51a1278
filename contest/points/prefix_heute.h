#pragma once
// The DXCC prefix of a call for today, as the point rules look it up: on the
// given prefix table, or on one opened for the lookup, with the DXCC choice
// dialog shut.

#include <QString>

class TdbPrefix;

namespace qy {

// Empty when the call is not found. oPrefix->GlobPrefixMenue is off during
// the lookup and back at its value afterwards, also when the lookup throws.
QString dxccToday(const QString& call, TdbPrefix* dPrefix, TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpezial,
                  TdbPrefix* dbPrefixCty);

}  // namespace qy
