#pragma once
// The window's side of a batch of saves (an import): whether one is open,
// its transaction on the call database, committed every batchSize
// contacts as the judge commits the log's (LogJudge::beginBatch), and the
// reference data the call check reads (prefixes, call lists) held at one
// state between two commits. The contest log model owns it and runs the
// batch.

#include <optional>

#include "storage/database/reference_data_hold.h"
#include "storage/table/table_transaction.h"

class TdbBase;

namespace qy {

class SaveBatch {
 public:
  bool isOpen() const { return open_; }

  // Begins the transaction on the call database; the batch is open.
  void begin(TdbBase& calls);
  // A contact stored in the batch: every batchSize of them the call
  // database's transaction is committed and the next one begun.
  void stored(TdbBase& calls);
  // Commits and ends; the batch is closed.
  void end();
  // While the program waits for the operator: commits and lets the
  // reference data go; then begins again and holds it anew.
  void release();
  void retake(TdbBase& calls);

  SaveBatch();
  ~SaveBatch();
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;

 private:
  bool open_ = false;
  int unsaved_ = 0;
  std::optional<TableTransaction> calls_;
  // The reference data held at one state between two commits.
  std::optional<ReferenceDataHold> referenceData_;
};

}  // namespace qy
