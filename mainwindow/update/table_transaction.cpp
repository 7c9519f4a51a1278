#include "mainwindow/update/table_transaction.h"

#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/dbbase.h"

namespace qy {

TableTransaction::TableTransaction(std::initializer_list<TdbBase*> tables) {
  SqlDatabase* shared = nullptr;
  for (TdbBase* table : tables) {
    TdbTreiber* driver = table->getDB();
    SqlDatabase* database =
        driver && driver->SqLiteTreiber ? driver->SqLiteTreiber->connection().get() : nullptr;
    if (!database || (shared && database != shared)) return;
    shared = database;
  }
  if (!shared) return;
  transaction_ = std::make_unique<sqlite::Transaction>(shared->connection());
  if (!transaction_->begin()) transaction_.reset();
}

bool TableTransaction::finish(bool ok) {
  if (failed()) return false;
  if (ok && transaction_->commit()) return true;
  transaction_->rollback();
  return false;
}

}  // namespace qy
