// The full road: the log's QSO table filled again in the order the
// contacts were made, each contact judged on the contacts before it (which
// are all the table holds when it comes), as if the log were entered in
// that order; the numbers of a log without serial numbers run 1, 2, 3 ...
// in that order, a log with serial numbers keeps each contact's number.
// Nothing of a contact changes but its duplicate mark, its multiplier
// columns, its district letter, its points and its number.

#include "contest/log/cont_log_alle.h"
#include "contest/log/log_judge.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "foundation/progress_window.h"
#include "storage/database/sql_query.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/table_transaction.h"

namespace qy {

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<ProgressWindow> progressWindow(const QString& line, int max) {
  auto p = Hook<ProgressWindows>::get().Init({QString(), line, max, false, false, false});
  p->Execute();
  return p;
}

}  // namespace

bool LogJudge::recount() {
  const FailureTold told{*this};
  std::optional<TableTransaction> transaction;
  if (!beginChange(transaction, *rows_)) return false;
  if (!rebuild()) return false;
  inTimeOrder_ = true;
  countAll();
  writeHeader();
  return commitChange(*transaction);
}

bool LogJudge::numbersNeedRebuild() {
  // A log with serial numbers keeps its numbers; type 7 is always rebuilt.
  if (typ() == QChar(7)) return true;
  if (keepsNumbers()) return false;
  // The numbers have a gap (or do not start at 1) when there are fewer
  // contacts than the highest number.
  if (TSqLiteDriver* driver = logTable()) {
    SqlQuery q(driver->database());
    return !q.prepare(u"SELECT COUNT(*), IFNULL(MAX(hrowID), 0) FROM "_s + driver->tableName()) || !q.bind({}) ||
           !q.open() || q.valueAt(0, 0).toLongLong() != q.valueAt(0, 1).toLongLong();
  }
  TdbContest& source = *walk_;
  std::int32_t previous = 0;
  for (bool f = source.Erste(keyNummer, eDBLimitCache); f; f = source.Naechste(true, true)) {
    if (source.clNummer() > previous + 1) return true;
    previous = source.clNummer();
  }
  return false;
}

bool LogJudge::open() {
  // A log that cannot be written is counted as it is.
  const bool writable = !(walk_->sqlDatabase() && walk_->sqlDatabase()->isReadOnly());
  if (writable && (!judgedBefore() || numbersNeedRebuild())) return recount();
  static_cast<void>(counts());
  // A log the judge left runs in time order.
  inTimeOrder_ = writable;
  return true;
}

bool LogJudge::rebuild() {
  TdbContest& q = *rows_;
  // An empty log with serial numbers restarts its numbering.
  if (keepsNumbers() && q.UsedRecs() == 0) return q.LeereTabelle(false);
  const int count = q.UsedRecs();
  const auto progress = progressWindow(u"Neunummerierung"_s, count);

  // The contacts in the order they were made into the temporary table: both
  // kinds of log in the order of date, time and number; a log with serial
  // numbers keeps each contact's number.
  TdbContest t1(kopf_.GetQSOTypTemp(), log_, eTreiberSQLite);
  TdbContest& source = *walk_;
  QList<std::int32_t> oldNumbers;
  bool ok;
  {
    TableTransaction fill(t1);
    ok = t1.LeereTabelle(false);
    for (bool f = source.Erste(keyDatumZeit, eDBLimitCache); f && ok; f = source.Naechste(true, true)) {
      ok = t1.copyFrom(&source, eDBcopyAdd, eDBAddStd);
      oldNumbers.append(source.clNummer());
    }
    ok = ok && fill.commit();
  }
  if (!ok) {
    failure_ = u"Fehler beim Aufbau der temporären Datenbank"_s;
    return false;
  }

  // Each contact judged on the contacts before it, on a record without a
  // row, so that no row of the log counts as the contact itself.
  TdbContest judged(kopf_.GetQSOTyp(), log_, eTreiberSQLite);
  ok = q.LeereTabelle(false);
  int i = 0;
  for (bool f = t1.Erste(keyNummer, eDBLimitCache); f && ok; f = t1.Naechste(true, true), ++i) {
    setDistrict(t1);
    judgeOnTheLog(t1, judged, false);
    ok = q.copyFrom(&t1, eDBcopyAdd, eDBAddStd);
    if (ok && keepsNumbers() && i < oldNumbers.size()) {
      q.setclNummer(oldNumbers[i]);
      ok = q.Change(eDBChangeStd);
    }
    if (i % 10 == 0) {
      bool cancel = false;
      progress->UpdateAnzeige(QString(), i, cancel, 0);
    }
  }
  if (!ok) failure_ = u"Fehler beim Neuaufbau des Contest-Logs: das Log bleibt, wie es war."_s;
  return ok;
}

}  // namespace qy
