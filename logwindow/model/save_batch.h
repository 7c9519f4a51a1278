#pragma once
// The state of a batch of saves (an import): whether one is open, its
// transactions on the log and on the call database, the contacts stored
// since its last commit, and the first contact stored before one already
// in the log. The contest log model owns it and runs the batch.

#include <optional>
#include <utility>

#include "storage/table/table_transaction.h"

class TdbBase;

namespace qy {

class SaveBatch {
 public:
  bool isOpen() const { return open_; }
  // The contacts stored since the last commit.
  int unsaved() const { return unsaved_; }

  // Begins the transactions on the log and on the call database; the
  // batch is open when the log's began. Inside a transaction begun
  // elsewhere the batch's commits would only release savepoints: the batch
  // stays closed.
  bool begin(TdbBase& log, TdbBase& calls);
  // Commits both transactions and ends them; a failed commit is reported
  // and rolled back. False when the log's commit failed (the contacts
  // since the last commit are lost).
  bool commit();
  void close() { open_ = false; }
  // A contact stored in the batch; true when the batch is due to commit.
  bool stored();
  // The contact of row ref was stored before a contact already in the log
  // (in a batch: since the batch began); after the save, or at the batch's
  // end, the log is judged again where that moves a verdict.
  void noteOutOfOrder(int ref) {
    if (firstOutOfOrder_ == 0 || ref < firstOutOfOrder_) firstOutOfOrder_ = ref;
  }
  // The row of the first contact that went out of order, 0 when none did;
  // the note is cleared.
  int takeOutOfOrder() { return std::exchange(firstOutOfOrder_, 0); }

 private:
  bool open_ = false;
  int unsaved_ = 0;
  int firstOutOfOrder_ = 0;
  std::optional<TableTransaction> log_;
  std::optional<TableTransaction> calls_;
};

}  // namespace qy
