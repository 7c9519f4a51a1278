/*
 * Pairs a read snapshot of each of two driver groups' databases with a shared pointer that keeps
 * that database alive; without the driver list or a group's connection that group is skipped, so
 * the hold may cover none.
 */
#include "storage/database/reference_data_hold.h"

#include "platform/sqlite/read_snapshot.h"
#include "storage/database/sql_database.h"
#include "storage/database/sqlite_driver_liste.h"

namespace qy {

ReferenceDataHold::ReferenceDataHold() {
  for (const enumTreiberTabelleGruppe group : {eTreiberTabDaten, eTreiberTabUserTempMem}) {
    std::shared_ptr<SqlDatabase> database = oSQLiteDriverListe ? oSQLiteDriverListe->connection(group) : nullptr;
    if (!database) continue;
    snapshots_.push_back(std::make_unique<sqlite::ReadSnapshot>(database->connection()));
    databases_.push_back(std::move(database));
  }
}

// The snapshots end before the databases they hold may close.
ReferenceDataHold::~ReferenceDataHold() { snapshots_.clear(); }

}  // namespace qy
