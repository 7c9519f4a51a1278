// The numbers the entry of the contact being typed holds in the log, so
// that two programs typing into one log never offer the same number: the
// first key in the call takes them, the save hands them to the stored
// contact, an emptied entry gives them back. Each program renews its holds
// while it holds them; a hold not renewed for holdLifeSecs is the leftover
// of a program that ended, which the next hold of any program clears.
//
// The holds are written in transactions of their own (the save's, for the
// hand-over), which another program waits for no longer than a save does;
// their writes count as the hold table's, so that holding a number leaves
// the log's own answers and counts standing.

#include <QCoreApplication>
#include <QUuid>
#include <algorithm>

#include "contest/log/cont_log_alle.h"
#include "contest/log/log_judge.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "contest/tables/held_numbers.h"
#include "contest/tables/log_numbers.h"
#include "contest/tables/own_table.h"
#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/trace/language.h"
#include "storage/database/sql_query.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/table_transaction.h"

namespace qy {

using namespace Qt::StringLiterals;

namespace {

namespace mt = multiTyp;

// How long a hold waits for another program's write: the first key in a
// call must not stop the operator for long. A hold not taken is no loss:
// the save still tells a number sent twice.
constexpr int holdPatienceMs = 3000;
// A hold is renewed when it is this old.
constexpr qint64 renewAfterSecs = 60;

}  // namespace

qint64 LogJudge::nowSecs() const { return holdClock(); }

QString LogJudge::owner() {
  if (owner_.isEmpty())
    owner_ = QString::number(QCoreApplication::applicationPid()) + u'/' +
             QUuid::createUuid().toString(QUuid::WithoutBraces);
  return owner_;
}

std::int32_t LogJudge::storedNext(int serialKind, QChar band, const QString& mode) {
  switch (serialKind) {
    case mt::serialOverLog: return rules_.naechsteLfdNummer();
    case mt::serialPerBand: return rules_.naechsteNummerAufBand(band);
    case mt::serialPerMode: return rules_.naechsteNummerAufMode(mode);
    default: return nextContactNumber(*walk_);
  }
}

std::int32_t LogJudge::heldAbove(const QString& scope) {
  TSqLiteDriver* driver = logTable();
  if (!driver) return 0;
  const HighestHeld h = highestHeld(*driver, scope, nowSecs() - holdLifeSecs);
  if (h.number <= 0) return 0;
  const qint64 runsOut = h.earliestTaken + holdLifeSecs;
  if (holdsRunOut_ == 0 || runsOut < holdsRunOut_) holdsRunOut_ = runsOut;
  return h.number + 1;
}

void LogJudge::forgetRunOutHolds() {
  if (holdsRunOut_ == 0 || nowSecs() < holdsRunOut_) return;
  answers_.forget();
  holdsRunOut_ = 0;
}

bool LogJudge::numbersChangedSince(quint64 stamp) {
  return this->stamp() != stamp || (holdsRunOut_ > 0 && nowSecs() >= holdsRunOut_);
}

std::int32_t LogJudge::heldNumber(int serialKind, QChar band, const QString& mode) const {
  const auto it = held_.find(heldScope(serialKind, band, mode));
  return it == held_.end() ? 0 : it->second;
}

bool LogJudge::keepHeldTable() {
  TSqLiteDriver* driver = logTable();
  if (!driver) return false;
  SqlQuery q(driver->database());
  const OwnTable state = ownTableState(q, heldNumbersTable, heldNumbersColumns());
  q.close();
  if (state == OwnTable::foreign) return false;
  return state == OwnTable::own ||
         writeOnLog(u"CREATE TABLE IF NOT EXISTS "_s + heldNumbersTable +
                        u" (log TEXT NOT NULL, scope TEXT NOT NULL, number INTEGER NOT NULL, owner TEXT NOT NULL, "
                        u"taken INTEGER NOT NULL, PRIMARY KEY (log, scope, number))"_s,
                    {}, heldNumbersTable);
}

bool LogJudge::holdNumbers(const std::vector<int>& serialKinds, QChar band, const QString& mode) {
  TSqLiteDriver* driver = logTable();
  if (!driver) return false;
  TableTransaction transaction({rows_.get()}, holdPatienceMs);
  if (transaction.failed() || !keepHeldTable()) return false;
  const QString table = driver->tableName();
  const qint64 now = nowSecs();
  // The leftovers of programs that ended hold nothing.
  bool ok = writeOnLog(u"DELETE FROM "_s + heldNumbersTable + u" WHERE log = ? AND taken < ?"_s,
                       {table, now - holdLifeSecs}, heldNumbersTable);
  std::map<QString, std::int32_t> held;
  for (const int kind : serialKinds) {
    const QString scope = heldScope(kind, band, mode);
    const auto it = held_.find(scope);
    held[scope] = it != held_.end() ? it->second : std::max(storedNext(kind, band, mode), heldAbove(scope));
  }
  for (const auto& [scope, number] : held_)
    if (!held.contains(scope))
      ok = ok && writeOnLog(u"DELETE FROM "_s + heldNumbersTable + u" WHERE log = ? AND scope = ? AND owner = ?"_s,
                            {table, scope, owner()}, heldNumbersTable);
  // A number held already stays this entry's, also where another program
  // swept its hold away as a leftover; another's hold is never taken over.
  for (const auto& [scope, number] : held)
    ok = ok && writeOnLog(u"INSERT OR IGNORE INTO "_s + heldNumbersTable +
                              u" (log, scope, number, owner, taken) VALUES (?, ?, ?, ?, ?)"_s,
                          {table, scope, number, owner(), now}, heldNumbersTable);
  ok = ok && writeOnLog(u"UPDATE "_s + heldNumbersTable + u" SET taken = ? WHERE log = ? AND owner = ?"_s,
                        {now, table, owner()}, heldNumbersTable);
  if (!ok || !transaction.commit()) return false;
  held_ = std::move(held);
  heldRenewed_ = now;
  return true;
}

void LogJudge::releaseNumbers() {
  TSqLiteDriver* driver = logTable();
  if (held_.empty() || !driver) return;
  // A hold not given back runs out.
  held_.clear();
  TableTransaction transaction({rows_.get()}, holdPatienceMs);
  if (transaction.failed()) return;
  if (writeOnLog(u"DELETE FROM "_s + heldNumbersTable + u" WHERE log = ? AND owner = ?"_s,
                 {driver->tableName(), owner()}, heldNumbersTable))
    static_cast<void>(transaction.commit());
}

void LogJudge::keepNumbersHeld() {
  TSqLiteDriver* driver = logTable();
  const qint64 now = nowSecs();
  if (held_.empty() || !driver || (now >= heldRenewed_ && now - heldRenewed_ < renewAfterSecs)) return;
  TableTransaction transaction({rows_.get()}, holdPatienceMs);
  if (transaction.failed()) return;
  if (writeOnLog(u"UPDATE "_s + heldNumbersTable + u" SET taken = ? WHERE log = ? AND owner = ?"_s,
                 {now, driver->tableName(), owner()}, heldNumbersTable) &&
      transaction.commit())
    heldRenewed_ = now;
}

bool LogJudge::handOverHeld(TdbContest& q, const StoreRequest& r, qint64 highestGiven, int& ref) {
  TSqLiteDriver* driver = logTable();
  if (!driver) return true;
  // A log that sends its serial number over the log numbers its rows with
  // it; a log that sends none shows its contact's row. A number the
  // operator typed instead is no row's.
  std::int32_t row = heldNumber(0, QChar(), QString());
  if (const std::int32_t lfd = heldNumber(mt::serialOverLog, QChar(), QString()); lfd > 0 && lfd == r.lfd) row = lfd;
  if (row > 0 && row != ref && !rows_->FindByRef(row)) {
    if (!moveRows({{ref, row}}) || !counterToLastRow(highestGiven) || !q.FindByRef(row)) return false;
    ref = row;
  }
  return writeOnLog(u"DELETE FROM "_s + heldNumbersTable + u" WHERE log = ? AND owner = ?"_s,
                    {driver->tableName(), owner()}, heldNumbersTable);
}

void LogJudge::noteSentTwice(TdbContest& q, int ref) {
  if (rec_.SWLMode) return;
  const std::int32_t numbers[] = {q.cllfdNummer(), q.clNrAufBand(), q.clNrAufMode()};
  const int kinds[] = {mt::serialOverLog, mt::serialPerBand, mt::serialPerMode};
  for (std::size_t i = 0; i < std::size(kinds) && sentTwice_.isEmpty(); ++i) {
    const int kind = kinds[i];
    if (rec_.ZweitRSTs != kind && rec_.DrittRSTs != kind) continue;
    const std::vector<int> others = rowsSendingNumber(*rows_, kind, q.clBandcode(), q.clMode(), numbers[i], ref);
    if (others.empty() || !rows_->FindByRef(others.front())) continue;
    // Each contact by its call, its time and its number in the log.
    const auto named = [](TdbContest& c, const QString& at) {
      return c.clCALL() + u' ' + at + u' ' + oDates->TimeToTimeString(c.clZeit(), u"hh:mm"_s) + u" (Nr "_s +
             QString::number(c.clNummer()) + u')';
    };
    const QString at = TextDeutschEnglisch(u"um"_s, u"at"_s);
    const QString number = oStrings->NullStr(numbers[i], 3);
    const QString mine = named(q, at), other = named(*rows_, at);
    sentTwice_ = TextDeutschEnglisch(u"Die Nummer "_s + number + u" ging an zwei QSOs: an "_s + mine + u" und an "_s +
                                         other + u". Beide behalten die gesendete Nummer."_s,
                                     u"The number "_s + number + u" was sent twice: to "_s + mine + u" and to "_s +
                                         other + u". Both keep the number sent."_s);
  }
}

}  // namespace qy
