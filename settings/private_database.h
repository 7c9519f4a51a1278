#pragma once
// Databases whose records hold passwords of outside services in the clear
// (the settings, the log projects) are kept readable and writable by their
// owner only.

#include <QString>

#include "storage/database/table_groups.h"

namespace qy {

// Before the storage layer first connects to the group's database in
// folder: a new file is created with mode 0600, an existing one (and its
// journal files) narrowed to it. Nothing for an in-memory group or one that
// is connected already; SQLite gives journal files it creates the
// permissions of the database.
void preparePrivateDatabase(enumTreiberTabelleGruppe group, const QString& folder);

}  // namespace qy
