#pragma once
// What makes a stored contact the contact it is, for a write that must
// change exactly the contact it read: every field of the contact but those
// the judge decides (its number, duplicate mark, multiplier columns,
// district letter and points) and the mark a list sets on selected rows.
// A row whose identity still equals the one read holds that contact,
// whatever the judge or a list made of it since.

#include <QString>

class TdbContestBase;

namespace qy {

QString contactIdentity(const TdbContestBase& contact);

// What the operator is told when a change finds its contact changed or
// deleted by another program meanwhile.
QString contactChangedMeanwhile();

}  // namespace qy
