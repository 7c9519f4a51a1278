/*
 * Opens one SQLite transaction on the connection that the given tables share and ends it by commit
 * or rollback.
 */
#include "mainwindow/update/table_transaction.h"

#include "storage/database/sql_database.h"
#include "storage/table/dbbase.h"

namespace qy {

TableTransaction::TableTransaction(std::initializer_list<TdbBase*> tables) {
  SqlDatabase* shared = nullptr;
  for (TdbBase* table : tables) {
    SqlDatabase* database = table->sqlDatabase().get();
    // Returning here leaves transaction_ null, which failed() reports.
    if (!database || (shared && database != shared)) return;
    shared = database;
  }
  if (!shared) return;
  transaction_ = std::make_unique<sqlite::Transaction>(shared->connection());
  if (!transaction_->begin()) transaction_.reset();
}

bool TableTransaction::finish(bool ok) {
  if (failed()) return false;
  // A commit that fails falls through to the rollback.
  if (ok && transaction_->commit()) return true;
  transaction_->rollback();
  return false;
}

}  // namespace qy
