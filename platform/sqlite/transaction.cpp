#include "platform/sqlite/transaction.h"

#include "platform/sqlite/connection.h"
#include "platform/sqlite/connection_state.h"

namespace qy::sqlite {

Transaction::~Transaction() {
  if (active_) rollback();
}

bool Transaction::begin() {
  if (active_) return true;
  savepoint_.clear();
  if (connection_.inTransaction()) {
    const QString name =
        QStringLiteral("qy_savepoint_%1").arg(++connection_.state_->savepointSerial);
    if (!connection_.exec(QStringLiteral("SAVEPOINT ") + name)) return false;
    savepoint_ = name;
  } else if (!connection_.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
    return false;
  }
  active_ = true;
  return true;
}

bool Transaction::commit() {
  if (!active_) return connection_.fail(QStringLiteral("no transaction to commit"));
  if (connection_.exec(isNested() ? QStringLiteral("RELEASE ") + savepoint_
                                  : QStringLiteral("COMMIT"))) {
    active_ = false;
    return true;
  }
  // A failed COMMIT may leave the transaction open (a lock, a deferred
  // constraint): undo it, and keep the reason for the caller.
  const QString reason = connection_.lastError();
  rollback();
  connection_.state_->setError(reason);
  return false;
}

bool Transaction::rollback() {
  if (!active_) return true;
  active_ = false;
  if (isNested())
    return connection_.exec(QStringLiteral("ROLLBACK TO ") + savepoint_ +
                            QStringLiteral("; RELEASE ") + savepoint_);
  // Some failures end the transaction by themselves.
  return !connection_.inTransaction() || connection_.exec(QStringLiteral("ROLLBACK"));
}

}  // namespace qy::sqlite
