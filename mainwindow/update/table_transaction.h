#pragma once
// One transaction over the writes to several tables of one database: the
// tables' own batches (StartCache ... EndCache) run inside it, and a
// failure anywhere rolls all of it back.

#include <initializer_list>
#include <memory>

#include "platform/sqlite/transaction.h"

class TdbBase;

namespace qy {

class TableTransaction {
 public:
  // Begins on the connection the tables share; failed() when one of them
  // is not open on SQLite, they lie in different databases or the
  // transaction cannot begin.
  explicit TableTransaction(std::initializer_list<TdbBase*> tables);
  bool failed() const { return !transaction_ || !transaction_->isActive(); }
  // Commits when ok, else rolls back; true when committed.
  bool finish(bool ok);

 private:
  std::unique_ptr<sqlite::Transaction> transaction_;
};

}  // namespace qy
