#pragma once
// The point rules, one family of contests per file. Each family answers the
// points of a contact for the contest type codes it knows and nothing for
// any other code.

#include <cstdint>
#include <optional>

#include "contest/points/scored_contact.h"

namespace qy {

using FamilyPoints = std::optional<std::int32_t>;

// Flat points, distance, and distance by band or participation kind.
FamilyPoints flatAndDistancePoints(int code, const PointInput& in);
// Points by mode and by the shape of the call.
FamilyPoints modeAndCallPoints(int code, const PointInput& in);
// Points by the own DOK and the DOK and district bonus lists.
FamilyPoints dokPoints(int code, const PointInput& in);
// Whether a rule of the family asks whether the log holds the contact's
// DOK already (a station of the own DOK counts once).
bool dokPointsReadTheLog(int code);
// Points of club and special-event stations.
FamilyPoints stationListPoints(int code, const PointInput& in);
// Points by the received exchange.
FamilyPoints exchangePoints(int code, const PointInput& in);
// Points of DX and international contests.
FamilyPoints internationalPoints(int code, const PointInput& in);

}  // namespace qy
