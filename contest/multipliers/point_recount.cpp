// The recount of a whole log: every contact gets its points again from the
// contest's point function, and points and contacts are totalled per band.

#include <optional>

#include "contest/log/cont_log_alle.h"
#include "contest/multipliers/held_rows.h"
#include "contest/multipliers/multi_arrays.h"
#include "contest/multipliers/multiplier_rules.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "foundation/progress_window.h"
#include "refdata/prefix/db_prefix.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/dbtreiber.h"
#include "storage/table/table_transaction.h"


void TContLogAlle::_prim_Zaehle_und_Punkte_alle(QChar& wagstartband, PContestRec contestRec,
                                                QChar contesttyp, TArrLongint255& arrPunkte,
                                                TArrLongint255& arrQSO, std::int32_t& wagqso,
                                                TdbContest* dbContestQSO, TdbContest* dbContestKopf,
                                                const TBerechnePunkteFunc& f) {
  const std::unique_ptr<qy::ProgressWindow> progress = qy::Hook<qy::ProgressWindows>::get().Init(
      {QString(), QStringLiteral("Neuberechnung QSO-Punkte"), 500, false, false, false});
  progress->Execute();
  arrPunkte = {};
  arrQSO = {};
  wagqso = 1;
  // The changed points are written in one transaction: in the one begun
  // already (the judge's change), without a savepoint of its own, as no
  // write here is undone alone. Inside a savepoint SQLite keeps every page
  // the walk writes for it and walks that store at the end of each write,
  // which made a write per contact cost as much as the whole log. The
  // points live in the record alone: the walk reads and writes back the
  // record columns.
  const qy::multipliers::RecordOnlyChanges nurSatz(dbContestQSO);
  TdbTreiber* db = dbContestQSO->getDB();
  TSqLiteDriver* driver = db ? db->sqlite() : nullptr;
  std::optional<qy::TableTransaction> transaction;
  if (!driver || !driver->isCached()) transaction.emplace(*dbContestQSO);
  // Where the log's rows are held in memory for this table object, they
  // are scored there first: a log whose points are current is read once.
  // Where a point changes, the table is walked and written.
  if (const qy::multipliers::HeldRows* held =
          heldRows_ && heldRows_->table() == dbContestQSO && heldRows_->usable() ? heldRows_ : nullptr) {
    bool current = true;
    for (int i = 0; i < held->size() && current; ++i) {
      held->load(i);
      if (GetBandIndex(dbContestQSO->clBandcode(), contestRec->MultiPro, contesttyp, false) == 0) continue;
      current = dbContestQSO->clPkt() ==
                std::uint16_t(f(*contestRec, dbContestKopf, dbContestQSO, dbprefixintern.get(), dbPrefixEigintern.get(),
                                dbPrefixSpezialintern.get(), dbPrefixCtyintern.get()));
    }
    if (current) {
      for (int i = 0; i < held->size(); ++i) {
        held->load(i);
        const QChar band = dbContestQSO->clBandcode();
        if (const std::uint8_t slot = GetBandIndex(band, contestRec->MultiPro, contesttyp, false); slot > 0) {
          arrPunkte[slot] += dbContestQSO->clPkt();
          arrQSO[slot] += 1;
        }
        ++wagqso;
        wagstartband = band;
      }
      return;
    }
  }
  int n = 0;
  for (bool found = dbContestQSO->Erste(qy::keyNummer, eDBLimitCache); found;
       found = dbContestQSO->Naechste(true, true)) {
    const QChar band = dbContestQSO->clBandcode();
    const std::uint8_t slot = GetBandIndex(band, contestRec->MultiPro, contesttyp, false);
    if (slot > 0) {
      const std::uint16_t previous = dbContestQSO->clPkt();
      const auto points =
          std::uint16_t(f(*contestRec, dbContestKopf, dbContestQSO, dbprefixintern.get(),
                          dbPrefixEigintern.get(), dbPrefixSpezialintern.get(),
                          dbPrefixCtyintern.get()));
      dbContestQSO->setclPkt(points);
      arrPunkte[slot] += points;
      arrQSO[slot] += 1;
      if (points != previous) dbContestQSO->Change(eDBChangeStd);
    }
    ++wagqso;
    wagstartband = band;
    if (++n % 10 == 0) {
      bool cancel = false;
      progress->UpdateAnzeige(QString(), n % 500, cancel, 0);
    }
  }
  if (transaction) static_cast<void>(transaction->commit());
}
