#pragma once
// How the storage layer tells the operator about a database error: at once,
// through the message entry, and then it goes on with a failure result. No
// database error is raised to the caller.

#include <QString>

namespace qy {

// Shows text as an error (oMessages->vqFehler); without the message entry
// (a test or tool that did not start the foundation) it goes to the
// warning log instead.
void reportDatabaseError(const QString& text);
// Tells the operator that a database opened for reading only, as an
// attention message (to the warning log without the message entry).
void reportReadOnlyDatabase(const QString& text);

}  // namespace qy
