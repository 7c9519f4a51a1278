#include "platform/sqlite/transaction.h"

#include "platform/sqlite/connection.h"
#include "platform/sqlite/connection_state.h"

#include <QElapsedTimer>

#include <sqlite3.h>

namespace qy::sqlite {

Transaction::~Transaction() {
  if (active_) rollback();
}

bool Transaction::savepointOpen() const {
  const auto& open = connection_.state_->openSavepoints;
  return depth_ < open.size() && open[depth_] == serial_;
}

bool Transaction::holdsSavepoints() const {
  return active_ && !isNested() && !connection_.state_->openSavepoints.empty();
}

bool Transaction::begin() { return begin(0); }

bool Transaction::beginWithoutWaiting() {
  detail::ConnectionState& state = *connection_.state_;
  // A savepoint inside a transaction of this connection takes no lock.
  if (active_ || !state.db || connection_.inTransaction()) return begin(0);
  sqlite3_busy_timeout(state.db, 0);
  const bool begun = begin(-1);
  sqlite3_busy_timeout(state.db, state.busyTimeoutMs);
  return begun;
}

bool Transaction::begin(int patienceMs) {
  if (active_) return true;
  busy_ = false;
  writesAtBegin_ = connection_.state_->writes;
  serial_ = 0;
  detail::ConnectionState& state = *connection_.state_;
  if (connection_.inTransaction()) {
    const std::size_t depth = state.openSavepoints.size();
    if (!state.runSavepoint(depth, detail::ConnectionState::Open)) return false;
    depth_ = depth;
    serial_ = ++state.savepointSerial;
    state.openSavepoints.push_back(serial_);
  } else {
    // Savepoints left over from a transaction that ended by itself are gone.
    state.openSavepoints.clear();
    if (!beginWhileOthersWrite(patienceMs)) return false;
  }
  active_ = true;
  return true;
}

bool Transaction::beginWhileOthersWrite(int patienceMs) {
  detail::ConnectionState& state = *connection_.state_;
  QElapsedTimer waited;
  waited.start();
  qint64 before = 0;
  if (!connection_.readDataVersion(before)) return false;
  while (!state.runKept(detail::ConnectionState::Begin)) {
    if ((sqlite3_extended_errcode(state.db) & 0xff) != SQLITE_BUSY) return false;
    // The lock error stays the message when the wait ends here.
    const QString locked = connection_.lastError();
    qint64 now = 0;
    if (!connection_.readDataVersion(now)) return false;
    if (patienceMs < 0 || (now == before && waited.elapsed() >= patienceMs)) {
      state.setError(locked);
      busy_ = true;
      return false;
    }
    before = now;
  }
  // What others committed before the lock was taken is seen once; from
  // here to the transaction's end nobody else can commit.
  connection_.othersCommitted();
  state.versionFixed = true;
  ++state.transactionSerial;
  return true;
}

bool Transaction::commit() {
  if (!active_) return connection_.fail(QStringLiteral("no transaction to commit"));
  detail::ConnectionState& state = *connection_.state_;
  bool done;
  if (!isNested()) {
    done = state.runKept(detail::ConnectionState::Commit);
    if (done) state.versionFixed = false;
  } else if (savepointOpen()) {
    done = state.runSavepoint(depth_, detail::ConnectionState::Release);
    // Releasing a savepoint releases those opened inside it too.
    if (done) state.openSavepoints.resize(depth_);
  } else {
    done = connection_.fail(QStringLiteral("no such savepoint: qy_savepoint_%1").arg(depth_ + 1));
  }
  if (done) {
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
  detail::ConnectionState& state = *connection_.state_;
  // Undone writes change what a reader sees: an answer kept from inside the
  // undone work must not be trusted any more. Work that wrote nothing
  // undoes nothing.
  if (state.writes != writesAtBegin_) {
    ++state.changeCounter;
    ++state.rollbacks;
  }
  if (isNested()) {
    if (!savepointOpen())
      return connection_.fail(QStringLiteral("no such savepoint: qy_savepoint_%1").arg(depth_ + 1));
    const bool undone = state.runSavepoint(depth_, detail::ConnectionState::RollbackTo) &&
                        state.runSavepoint(depth_, detail::ConnectionState::Release);
    state.openSavepoints.resize(depth_);
    return undone;
  }
  state.versionFixed = false;
  // Some failures end the transaction by themselves.
  return !connection_.inTransaction() || state.runKept(detail::ConnectionState::Rollback);
}

}  // namespace qy::sqlite
