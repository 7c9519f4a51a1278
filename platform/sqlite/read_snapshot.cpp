#include "platform/sqlite/read_snapshot.h"

#include "platform/sqlite/connection.h"
#include "platform/sqlite/connection_state.h"

namespace qy::sqlite {

ReadSnapshot::ReadSnapshot(Connection& connection) : connection_(connection) {
  if (!connection_.isOpen() || connection_.inTransaction()) return;
  detail::ConnectionState& state = *connection_.state_;
  if (!state.runKept(detail::ConnectionState::BeginRead)) return;
  // The first read fixes the snapshot; what others committed before it is
  // seen here, once.
  connection_.othersCommitted();
  state.versionFixed = true;
  serial_ = ++state.transactionSerial;
  state_ = connection_.state_;
}

bool ReadSnapshot::isHeld() const {
  return state_ && connection_.state_ == state_ && connection_.inTransaction() && state_->transactionSerial == serial_;
}

ReadSnapshot::~ReadSnapshot() {
  if (!isHeld()) return;
  detail::ConnectionState& state = *connection_.state_;
  state.versionFixed = false;
  if (state.runKept(detail::ConnectionState::Commit)) return;
  // Writes that joined the snapshot and could not be committed are undone:
  // nothing read meanwhile may be trusted.
  ++state.changeCounter;
  ++state.rollbacks;
  state.runKept(detail::ConnectionState::Rollback);
}

}  // namespace qy::sqlite
