#pragma once
// The points of one contact by the rule of its contest type.

#include <QChar>
#include <cstdint>

#include "contest/points/scored_contact.h"

namespace qy {

// The rule of contest type code typ alone; 0 for a code without a rule.
std::int32_t pointsByType(QChar typ, const PointInput& in);

// Whether the rule of typ looks at other contacts of the log, so that a
// contact's points can change with a change of another one.
bool pointsReadTheLog(QChar typ);

// The points that the log stores for the contact: 0 for a duplicate and for
// a call of fewer than three characters, otherwise the rule of typ, kept
// within the 16-bit points field (0 to 65,535).
std::int32_t contactPoints(QChar typ, const PointInput& in);

}  // namespace qy
