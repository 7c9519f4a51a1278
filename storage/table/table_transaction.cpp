/*
 * The constructors look for one common database and pass it to begin(), which either opens the
 * transaction or leaves the object failed. commit() and the destructor both finish through end(),
 * and only while failed() is false, so a finished transaction is not ended twice.
 */
#include "storage/table/table_transaction.h"

#include "storage/database/sql_database.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/dbbase.h"
#include "storage/table/dbtreiber.h"

namespace qy {

TableTransaction::TableTransaction(std::initializer_list<TdbBase*> tables) : TableTransaction(tables, 0) {}

TableTransaction::TableTransaction(std::initializer_list<TdbBase*> tables, int patienceMs) {
  std::shared_ptr<SqlDatabase> shared;
  QString name;
  for (TdbBase* table : tables) {
    std::shared_ptr<SqlDatabase> database = table->sqlDatabase();
    // Returning before begin() leaves transaction_ null, which failed() reports; an empty list
    // ends the same way through begin()'s null check.
    if (!database || (shared && database != shared)) return;
    if (!shared) name = table->getDB()->sqlite()->tableName();
    shared = std::move(database);
  }
  begin(std::move(shared), name, patienceMs);
}

TableTransaction::TableTransaction(TdbTreiber& driver) {
  if (TSqLiteDriver* table = driver.sqlite()) begin(table->database(), table->tableName());
}

void TableTransaction::begin(std::shared_ptr<SqlDatabase> database, const QString& tableName, int patienceMs) {
  if (!database) return;
  tableName_ = tableName;
  // Kept even when the begin fails, so that lastError() can still read the message.
  database_ = std::move(database);
  transaction_ = std::make_unique<sqlite::Transaction>(database_->connection());
  const bool begun =
      patienceMs == withoutWaiting ? transaction_->beginWithoutWaiting() : transaction_->begin(patienceMs);
  // Copied now because the reset below discards the object that knows it.
  busy_ = transaction_->busy();
  if (!begun) transaction_.reset();
}

TableTransaction::~TableTransaction() {
  if (!failed()) end(false);
}

bool TableTransaction::commit() { return !failed() && end(true); }

bool TableTransaction::end(bool commit) {
  const bool committed = commit && transaction_->commit();
  // A failed commit comes here too, so its writes are rolled back.
  if (!committed) transaction_->rollback();
  // Reads held since the writes must not be trusted after a rollback.
  database_->noteWrite();
  return committed;
}

QString TableTransaction::lastError() const { return database_ ? database_->lastError() : QString(); }

QString TableTransaction::failure() const { return tableName_ + u' ' + lastError(); }

}  // namespace qy
