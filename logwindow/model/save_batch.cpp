// A batch of saves: an import stores its contacts in transactions of many
// rows and refreshes the lists, marks, grid and score panel once at the
// end instead of after every contact.

#include "logwindow/model/save_batch.h"

#include "contest/log/log_judge.h"
#include "contest/tables/db_contest.h"
#include "foundation/messages/vqmessage.h"
#include "logwindow/model/contest_log_model.h"
#include "refdata/callbook/call_lookup.h"
#include "storage/database/error_report.h"

namespace qy {

namespace {

// Contacts stored between two commits, as the judge's batch commits them.
constexpr int batchSize = 1000;

// Commits a transaction of the batch and ends it; a failed commit is
// reported and rolled back.
void commitTransaction(std::optional<TableTransaction>& transaction) {
  if (transaction && !transaction->failed() && !transaction->commit()) reportDatabaseError(transaction->failure());
  transaction.reset();
}

void beginTransaction(std::optional<TableTransaction>& transaction, TdbBase& table) {
  transaction.emplace(table);
  if (transaction->failed() && table.sqlDatabase()) reportDatabaseError(transaction->failure());
}

}  // namespace

SaveBatch::SaveBatch() = default;
SaveBatch::~SaveBatch() = default;

void SaveBatch::begin(TdbBase& calls) {
  unsaved_ = 0;
  beginTransaction(calls_, calls);
  referenceData_.emplace();
  open_ = true;
}

void SaveBatch::stored(TdbBase& calls) {
  if (++unsaved_ < batchSize) return;
  unsaved_ = 0;
  commitTransaction(calls_);
  beginTransaction(calls_, calls);
  // What others changed in the reference data meanwhile is read from here.
  referenceData_.reset();
  referenceData_.emplace();
}

void SaveBatch::release() {
  commitTransaction(calls_);
  referenceData_.reset();
}

void SaveBatch::retake(TdbBase& calls) {
  beginTransaction(calls_, calls);
  referenceData_.emplace();
}

void SaveBatch::end() {
  commitTransaction(calls_);
  referenceData_.reset();
  open_ = false;
}

ContestLogModel::BatchScope::BatchScope(ContestLogModel& m) : m_(m) {
  // Without a transaction of its own the batch stays off and every save
  // commits by itself, as when typed.
  if (!m_.dbContestQSO || !m_.judge().beginBatch()) return;
  m_.batch_.begin(m_.callDatabase());
  // Another program on the log types on while a notice or question of the
  // batch waits for the operator, and sees every contact stored before it.
  waits_.emplace(
      [this] {
        m_.judge().releaseBatch();
        m_.batch_.release();
      },
      [this] {
        m_.judge().retakeBatch();
        m_.batch_.retake(m_.callDatabase());
      });
}

ContestLogModel::BatchScope::~BatchScope() {
  waits_.reset();
  if (!m_.batch_.isOpen()) return;
  m_.batch_.end();
  // The contacts stored before others judged again where that moves a
  // verdict; the counts, the header and the lists with the batch's
  // contacts.
  if (!m_.judge().endBatch())
    oMessages->vqFehler(QStringLiteral("Die importierten QSOs konnten nicht vollständig gespeichert werden."));
  // The tentative values of a contact left in the entry are tested again
  // on the lists counted anew.
  const bool pending = std::any_of(m_.multipliers_.NeuMulties.begin(), m_.multipliers_.NeuMulties.end(),
                                   [](const QString& v) { return !v.trimmed().isEmpty(); });
  m_.afterJudgedChange();
  if (pending) m_.CheckMulti();
  m_.view().zeigeLetzteZeile();
}

void ContestLogModel::storedInBatch() {
  if (!judge().storedInBatch()) oMessages->vqFehler(QStringLiteral("QSOs konnten nicht gespeichert werden."));
  batch_.stored(callDatabase());
}

void ContestLogModel::zeigeLetzteZeile() {
  if (!batch_.isOpen()) view().zeigeLetzteZeile();
}

}  // namespace qy
