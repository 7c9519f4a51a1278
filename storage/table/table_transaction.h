#pragma once
// One transaction over the writes to one or more tables of one database,
// held for a scope: it begins when made and rolls back when it ends without
// a commit. Begun while the database already runs a transaction (a batch of
// saves), it is a savepoint in that one, so that a failure inside rolls back
// only its own writes.
//
//   qy::TableTransaction transaction({&header, &extras});
//   if (transaction.failed()) return false;
//   ... writes ...
//   return ok && transaction.commit();

#include <QString>
#include <initializer_list>
#include <memory>

#include "platform/sqlite/transaction.h"
#include "storage/database/error_report.h"

class TdbBase;
class TdbTreiber;

namespace qy {

class SqlDatabase;

class TableTransaction {
 public:
  // Begins on the database the tables share; failed() when one of them is
  // not open on SQLite, they lie in different databases or the transaction
  // cannot begin; failed() too once it has ended.
  explicit TableTransaction(std::initializer_list<TdbBase*> tables);
  // The same, waiting up to patienceMs for another writer's lock (see
  // sqlite::Transaction::begin); with withoutWaiting not at all (busy()
  // tells that another writer held it).
  TableTransaction(std::initializer_list<TdbBase*> tables, int patienceMs);
  static constexpr int withoutWaiting = -1;
  explicit TableTransaction(TdbBase& table) : TableTransaction({&table}) {}
  // The same on the table of a driver pair.
  explicit TableTransaction(TdbTreiber& driver);
  // Rolls back what was not committed.
  ~TableTransaction();
  TableTransaction(const TableTransaction&) = delete;
  TableTransaction& operator=(const TableTransaction&) = delete;

  bool failed() const { return !transaction_ || !transaction_->isActive(); }
  // It could not begin because another connection held the write lock.
  bool busy() const { return busy_; }
  // A savepoint inside a transaction begun elsewhere.
  bool isNested() const { return transaction_ && transaction_->isNested(); }
  // Work inside it is under way (a savepoint in it is open): a commit now
  // would commit half of that work.
  bool holdsSavepoints() const { return transaction_ && transaction_->holdsSavepoints(); }
  // True when committed; otherwise the writes are rolled back.
  [[nodiscard]] bool commit();

  // The database's message after a failed begin or commit; empty without a
  // shared database.
  QString lastError() const;
  // The same as the storage layer reports a failed batch: the first table's
  // name and the database's message.
  QString failure() const;

 private:
  // Begins on database (none: failed()), for the table of that name.
  void begin(std::shared_ptr<SqlDatabase> database, const QString& tableName, int patienceMs = 0);
  // Ends the transaction: a commit when commit is set, else a rollback.
  bool end(bool commit);

  // The database errors reported while the transaction is open, told when
  // it has ended (first made, last gone): the operator reads them with no
  // other program waiting on the database.
  HeldDatabaseErrors heldErrors_;
  std::shared_ptr<SqlDatabase> database_;
  QString tableName_;
  std::unique_ptr<sqlite::Transaction> transaction_;
  bool busy_ = false;
};

}  // namespace qy
