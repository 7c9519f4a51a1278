// A batch of saves: an import stores its contacts in transactions of many
// rows and refreshes the lists, marks, grid and score panel once at the
// end instead of after every contact.

#include "contest/tables/db_contest.h"
#include "foundation/messages/vqmessage.h"
#include "logwindow/model/contest_log_model.h"
#include "refdata/callbook/call_lookup.h"
#include "storage/database/error_report.h"

namespace qy {

namespace {

// Contacts stored between two commits of a batch: a crash loses at most
// these, and other programs on the log see the import grow in steps.
constexpr int batchSize = 1000;

// Begins a batch's transaction on table; a database that refuses it is
// reported.
void beginTransaction(std::optional<TableTransaction>& transaction, TdbBase& table) {
  transaction.emplace(table);
  if (transaction->failed() && table.sqlDatabase()) reportDatabaseError(transaction->failure());
}

// Commits a batch's transaction and ends it; a failed commit is reported
// and rolled back. True when nothing was lost.
bool commitTransaction(std::optional<TableTransaction>& transaction) {
  bool ok = true;
  if (transaction && !transaction->failed() && !(ok = transaction->commit()))
    reportDatabaseError(transaction->failure());
  transaction.reset();
  return ok;
}

}  // namespace

bool SaveBatch::begin(TdbBase& log, TdbBase& calls) {
  unsaved_ = 0;
  beginTransaction(log_, log);
  // Inside a transaction begun elsewhere the batch's commits would only
  // release savepoints: the batch stays off.
  if (log_->failed() || log_->isNested()) {
    log_.reset();
    return open_ = false;
  }
  beginTransaction(calls_, calls);
  return open_ = true;
}

bool SaveBatch::commit() {
  unsaved_ = 0;
  const bool log = commitTransaction(log_);
  commitTransaction(calls_);
  return log;
}

bool SaveBatch::stored() { return ++unsaved_ >= batchSize; }

ContestLogModel::BatchScope::BatchScope(ContestLogModel& m) : m_(m) {
  // Without a transaction of its own the batch stays off and every save
  // commits by itself, as when typed.
  if (!m_.beginBatch()) m_.batch_.close();
}

ContestLogModel::BatchScope::~BatchScope() {
  if (!m_.batch_.isOpen()) return;
  m_.commitBatch();
  m_.batch_.close();
  // The tentative values of a contact left in the entry are tested again
  // on the lists counted anew.
  const bool pending = std::any_of(m_.multipliers_.NeuMulties.begin(), m_.multipliers_.NeuMulties.end(),
                                   [](const QString& v) { return !v.trimmed().isEmpty(); });
  m_.multipliers_.listsFor.clear();
  m_.afterLateContacts(m_.batch_.takeOutOfOrder());
  m_.ZaehleAktMulties();
  if (pending)
    m_.CheckMulti();
  else
    m_.AktualisiereMultiesUndPunkteImEditor(false);
  m_.view().zeigeLetzteZeile();
}

bool ContestLogModel::beginBatch() {
  if (!dbContestQSO || !batch_.begin(*dbContestQSO, callDatabase())) return false;
  forgetWriteStamp();
  return true;
}

void ContestLogModel::commitBatch() {
  const int unsaved = batch_.unsaved();
  if (batch_.commit()) return;
  // The commit failed and took the contacts since the last one back: the
  // counters, which had taken them, are counted anew from the log.
  multipliers_.MultiesInitialisiert = false;
  oMessages->vqFehler(QString::number(unsaved) + QStringLiteral(" QSOs konnten nicht gespeichert werden."));
}

void ContestLogModel::storedInBatch() {
  if (!batch_.stored()) return;
  commitBatch();
  if (!beginBatch()) batch_.close();
}

void ContestLogModel::zeigeLetzteZeile() {
  if (!batch_.isOpen()) view().zeigeLetzteZeile();
}

}  // namespace qy
