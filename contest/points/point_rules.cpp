/*
 * Finds a contact's points by asking the rule families in turn until one answers, then limits the
 * result for storage.
 */
#include "contest/points/point_rules.h"

#include <algorithm>

#include "contest/points/point_rule_families.h"

namespace qy {

std::int32_t pointsByType(QChar typ, const PointInput& in) {
  const int code = typ.unicode();
  // An answer of 0 also ends the search; only nullopt passes the code on.
  for (auto family : {flatAndDistancePoints, modeAndCallPoints, dokPoints, stationListPoints, exchangePoints,
                      internationalPoints})
    if (const FamilyPoints p = family(code, in)) return *p;
  return 0;
}

bool pointsReadTheLog(QChar typ) { return dokPointsReadTheLog(typ.unicode()); }

std::int32_t contactPoints(QChar typ, const PointInput& in) {
  if (in.qso.clistdoppelt || in.qso.clCALL.size() < 3) return 0;
  return std::clamp(pointsByType(typ, in), 0, 65535);
}

}  // namespace qy
