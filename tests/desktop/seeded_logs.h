#pragma once
// Contest logs that stand in the data folder before the program starts, as
// the builds titled for other contests leave them in the suite's shared
// data folder: a log header of a contest type, named and otherwise left for
// the operator to configure. Written through the program's own tables; the
// program is not running then.

#include <QString>

namespace qy::test::desktop {

// Adds a log header of the contest type with the name, and the locator the
// other build made it with, to the contest database of the data folder;
// false when it cannot be written.
bool seedContestLog(const QString& dataFolder, char type, const QString& name, const QString& locator = QString());

}  // namespace qy::test::desktop
