// A batch of saves: an import stores its contacts in transactions of many
// rows and refreshes the lists, marks, grid and score panel once at the
// end instead of after every contact.

#include "logwindow/model/save_batch.h"

#include "contest/log/log_judge.h"
#include "contest/tables/db_contest.h"
#include "foundation/messages/vqmessage.h"
#include "logwindow/model/contest_log_model.h"
#include "platform/sqlite/read_snapshot.h"
#include "refdata/callbook/call_lookup.h"
#include "storage/database/error_report.h"
#include "storage/database/sqlite_driver_liste.h"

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

void SaveBatch::holdReferenceData() {
  // The shipped data (prefixes, call lists) and the in-memory tables built
  // from them; not the operator's own data, which another program of the
  // suite may write meanwhile.
  for (const enumTreiberTabelleGruppe group : {eTreiberTabDaten, eTreiberTabUserTempMem}) {
    std::shared_ptr<SqlDatabase> database = oSQLiteDriverListe ? oSQLiteDriverListe->connection(group) : nullptr;
    if (!database) continue;
    snapshots_.push_back(std::make_unique<sqlite::ReadSnapshot>(database->connection()));
    referenceData_.push_back(std::move(database));
  }
}

void SaveBatch::releaseReferenceData() {
  snapshots_.clear();
  referenceData_.clear();
}

void SaveBatch::begin(TdbBase& calls) {
  unsaved_ = 0;
  beginTransaction(calls_, calls);
  holdReferenceData();
  open_ = true;
}

void SaveBatch::stored(TdbBase& calls) {
  if (++unsaved_ < batchSize) return;
  unsaved_ = 0;
  commitTransaction(calls_);
  beginTransaction(calls_, calls);
  // What others changed in the reference data meanwhile is read from here.
  releaseReferenceData();
  holdReferenceData();
}

void SaveBatch::release() {
  commitTransaction(calls_);
  releaseReferenceData();
}

void SaveBatch::retake(TdbBase& calls) {
  beginTransaction(calls_, calls);
  holdReferenceData();
}

void SaveBatch::end() {
  commitTransaction(calls_);
  releaseReferenceData();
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
