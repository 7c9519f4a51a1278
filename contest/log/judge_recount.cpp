// The full road: every contact judged again in the order the contacts were
// made, each on the contacts made before it, as if the log were entered in
// that order. The contacts before the one judged are a view of the log's
// table that stops at it, in the connection's temporary schema, so that
// nothing is copied; a contact whose duplicate mark, multiplier columns or
// district letter come out otherwise than stored is written, and no other
// (the counts write the points that changed), before the contacts after it
// are judged on it. Where the numbers of a log without serial
// numbers are to run 1, 2, 3 ... in that order again, the rows whose number
// changes take their new one. Nothing of a contact changes but its marks,
// its points and its number, except the values of an older form: where an
// older version stored a call as its entry showed it, with slashed zeros
// ("Ø"), the call is read and stored with the digit 0, and the values it
// gives (prefix, country) are taken from it anew; where it stored a zone
// or a member number as typed ("8" beside the "08" the entry prefilled),
// the number is stored in its one form; so that every search and walk of
// the log meets each station and each value in one form.

#include <QElapsedTimer>
#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "contest/log/base_call_rows.h"
#include "contest/log/cont_log_alle.h"
#include "contest/log/log_judge.h"
#include "contest/multipliers/multiplier_rules.h"
#include "contest/points/point_rules.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/dat_contest.h"
#include "contest/tables/db_contest.h"
#include "contest/tables/log_numbers.h"
#include "foundation/progress_window.h"
#include "foundation/strings/stored_call.h"
#include "refdata/prefix/prefix_choice.h"
#include "refdata/prefix/prefix_data_hold.h"
#include "storage/database/sql_query.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/table_transaction.h"

namespace qy {

using namespace Qt::StringLiterals;

namespace {

// A row moved along the table's indexes costs about as much as five rows
// read into indexes made anew: more rows moving than a fifth of the table
// have its indexes made anew after the moves.
constexpr std::size_t rowsPerMoveAlongIndexes = 5;

// The progress window follows a run of the log a few times a second,
// whatever its pace: an update every few contacts would cost the run more
// than its own steps where nobody can see them change.
class UpdatePace {
 public:
  bool due() {
    if (since_.isValid() && since_.elapsed() < 200) return false;
    since_.start();
    return true;
  }

 private:
  QElapsedTimer since_;
};

std::unique_ptr<ProgressWindow> progressWindow(const QString& line, int max) {
  auto p = Hook<ProgressWindows>::get().Init({QString(), line, max, false, false, false});
  p->Execute();
  return p;
}

// The verdicts the full road decides, as a contact carries them.
bool sameVerdicts(TdbContest& a, TdbContest& b) {
  return a.clistdoppelt() == b.clistdoppelt() && a.clMulti() == b.clMulti() && a.clmulti2() == b.clmulti2() &&
         a.clDistrikt() == b.clDistrikt();
}

// The moves of rows to their new numbers in an order in which each takes a
// number no row holds: a chain of moves starts where its target is free
// and goes on with the row that takes the number just left; each ring
// parks one row at the free number spare first.
std::vector<std::pair<qint64, qint64>> movesInOrder(const std::vector<std::pair<int, int>>& moves, qint64 spare) {
  std::unordered_map<int, int> targetOf;
  std::unordered_map<int, int> sourceOf;
  for (const auto& [from, to] : moves) {
    targetOf.emplace(from, to);
    sourceOf.emplace(to, from);
  }
  std::vector<std::pair<qint64, qint64>> ordered;
  ordered.reserve(moves.size() + 1);
  std::unordered_set<int> done;
  // From row on, each row moves into the number the one before left.
  const auto followFrom = [&](int row, int stop) {
    for (auto next = sourceOf.find(row); next != sourceOf.end() && next->second != stop;
         next = sourceOf.find(next->second)) {
      ordered.emplace_back(next->second, targetOf[next->second]);
      done.insert(next->second);
    }
  };
  for (const auto& [from, to] : moves)
    if (!targetOf.contains(to)) {
      ordered.emplace_back(from, to);
      done.insert(from);
      followFrom(from, 0);
    }
  for (const auto& [from, to] : moves)
    if (!done.contains(from)) {
      ordered.emplace_back(from, spare);
      done.insert(from);
      followFrom(from, from);
      ordered.emplace_back(spare, to);
    }
  return ordered;
}

}  // namespace

bool LogJudge::recount(bool renumber) {
  const FailureTold told{*this};
  std::optional<TableTransaction> transaction;
  if (!beginChange(transaction, *rows_)) return false;
  return judgeAll(renumber) && commitChange(*transaction);
}

bool LogJudge::judgeAll(bool renumber) {
  if (!rebuild(renumber)) return false;
  countAll();
  writeHeader();
  return true;
}

Numbering LogJudge::numbering() {
  // A log with serial numbers keeps its numbers.
  if (keepsNumbers()) return Numbering::inTimeOrder;
  // Without serial numbers: a late entry, a deletion or a corrected time
  // left the numbers out of the order of time, or the last contacts
  // deleted left their numbers free.
  return numberingOf(*walk_);
}

bool LogJudge::open() {
  // A log that cannot be written is counted as it is.
  const bool writable = !(walk_->sqlDatabase() && walk_->sqlDatabase()->isReadOnly());
  if (writable) {
    const Numbering numbers = numbering();
    // A log whose verdicts the judge left, in time order, is what the full
    // road would make of it (also in the contest that rebuilds its log at
    // every opening, type 7): it is not judged again.
    if (!judgedBefore()) return recount(numbers != Numbering::inTimeOrder);
    if (numbers == Numbering::outOfTimeOrder) return numberInTimeOrder();
    if (numbers == Numbering::lastNumbersFree) return freeLastNumbers();
  }
  static_cast<void>(counts());
  return true;
}

bool LogJudge::numberInTimeOrder() {
  const FailureTold told{*this};
  std::optional<TableTransaction> transaction;
  if (!beginChange(transaction, *rows_)) return false;
  // Rows another program wrote since the test, without their verdicts:
  // the whole log is judged.
  if (!judgedAtBegin_) return judgeAll(true) && commitChange(*transaction);
  // The stored verdicts stand: a contact's verdicts follow from the
  // contacts made before it, and the new numbers keep the order of time
  // (date, time, then number), ties among it. The points of a contest
  // whose points look at other contacts by their numbers are counted anew
  // with the rest; otherwise the counts taken before stay the log's.
  const bool counted = !pointsReadTheLog(typ()) && (countsCurrent() || takeStoredCounts());
  std::vector<std::pair<int, int>> moves;
  const auto progress = progressWindow(u"Neunummerierung"_s, 0);
  if (!rowsOutOfTimeOrder(*walk_, moves) || !renumberRows(moves, *progress)) {
    failure_ = u"Fehler beim Neuaufbau des Contest-Logs: das Log bleibt, wie es war."_s;
    return false;
  }
  if (counted)
    kept_->counts().lastBand = rows_->Letzte(keyNummer, eDBLimit1) ? rows_->clBandcode() : QChar();
  else
    countAll();
  writeHeader();
  return commitChange(*transaction);
}

bool LogJudge::freeLastNumbers() {
  const FailureTold told{*this};
  std::optional<TableTransaction> transaction;
  if (!beginChange(transaction, *rows_)) return false;
  // No row moves and no verdict changes: counts taken before stay the
  // log's.
  const bool counted = countsCurrent() || takeStoredCounts();
  if (!counterToLastRow()) {
    failure_ = u"Fehler beim Neuaufbau des Contest-Logs: das Log bleibt, wie es war."_s;
    return false;
  }
  if (!counted) countAll();
  return commitChange(*transaction);
}

LogJudge::JudgedOn LogJudge::on() const {
  if (replaying_) return {*madeBeforeRules_, *madeBeforeWalk_};
  return {rules_, *walk_};
}

void LogJudge::openScratch() {
  if (scratch_) return;
  scratch_ = std::make_unique<TdbContest>(kopf_.GetQSOTyp(), scratchLog, eTreiberSQLite);
  scratchRules_ = std::make_unique<TContLogAlle>(kopf_.GetQSOTyp(), scratchLog);
  scratchRules_->shareEntitiesWith(rules_);
}

bool LogJudge::openMadeBefore() {
  TSqLiteDriver* driver = logTable();
  if (!driver) return false;
  const QString table = driver->tableName();
  const QString view = contestTableName(kopf_.GetQSOTyp(), madeBeforeLog(log_));
  // In the connection's temporary schema: nothing of them reaches the file.
  // The stop only sorts out rows ("+": no index takes it): a search of the
  // view goes along the index its own columns choose, as on the log, where
  // a range on the date would have it walk every contact of a station on
  // that date, or sort them, for each contact judged.
  const bool ok =
      writeOnLog(u"CREATE TEMP TABLE IF NOT EXISTS qy_vor (tabelle TEXT PRIMARY KEY, datum INTEGER, zeit INTEGER, "
                 u"zeile INTEGER)"_s,
                 {}, view) &&
      writeOnLog(u"INSERT OR REPLACE INTO temp.qy_vor VALUES (?, 0, 0, 0)"_s, {table}, view) &&
      writeOnLog(u"CREATE TEMP VIEW IF NOT EXISTS "_s + view + u" AS SELECT * FROM "_s + table +
                     u" WHERE (+Datum, +Zeit, +hrowID) < (SELECT datum, zeit, zeile FROM temp.qy_vor WHERE tabelle = '"_s +
                     table + u"')"_s,
                 {}, view);
  if (ok && !madeBeforeRules_) {
    madeBeforeRules_ = std::make_unique<TContLogAlle>(kopf_.GetQSOTyp(), madeBeforeLog(log_));
    madeBeforeRules_->shareEntitiesWith(rules_);
    madeBeforeWalk_ = std::make_unique<TdbContest>(kopf_.GetQSOTyp(), madeBeforeLog(log_), eTreiberSQLite);
  }
  return ok;
}

LogJudge::Replaying::Replaying(LogJudge& judge) : judge_(judge), quiet_(judge.madeBeforeRules_->leise) {
  judge_.replaying_ = true;
  judge_.madeBeforeRules_->leise = true;
  judge_.madeBeforeRules_->baseCallRows().takeTextsFrom(judge_.walk_.get());
}

LogJudge::Replaying::~Replaying() {
  judge_.replaying_ = false;
  judge_.workedOnTheRoad_.clear();
  judge_.madeBeforeRules_->leise = quiet_;
  judge_.madeBeforeRules_->baseCallRows().takeTextsFrom(nullptr);
}

bool LogJudge::stopMadeBeforeAt(std::int32_t datum, std::int32_t zeit, int row) {
  TSqLiteDriver& walked = *logTable();
  const quint64 writesBefore = walked.database()->writeSerial();
  const bool ok = writeOnLog(u"UPDATE temp.qy_vor SET datum = ?, zeit = ?, zeile = ? WHERE tabelle = ?"_s,
                             {datum, zeit, row, walked.tableName()},
                             contestTableName(kopf_.GetQSOTyp(), madeBeforeLog(log_)));
  // The write changes the connection's temporary table alone: the rows the
  // walk of the log holds stay current.
  walked.keepHeldRows(writesBefore);
  return ok;
}

bool LogJudge::rebuild(bool renumber) {
  TdbContest& q = *rows_;
  // An empty log with serial numbers restarts its numbering.
  if (keepsNumbers() && q.UsedRecs() == 0) {
    const bool ok = q.LeereTabelle(false);
    judgedAtBegin_ = judgedAtBegin_ || ok;
    return ok;
  }
  renumber = renumber && !keepsNumbers();
  const int count = q.UsedRecs();
  const auto progress = progressWindow(u"Neunummerierung"_s, count);
  if (!openMadeBefore()) {
    failure_ = u"Fehler beim Neuaufbau des Contest-Logs: das Log bleibt, wie es war."_s;
    return false;
  }
  // The duplicate rule searches the view by base call through the log's
  // index, which a log no call check has searched yet lacks.
  BaseCallRows::index(*walk_);
  // A contest whose multipliers follow a call's country resolves every
  // call, each lookup a few statements on the prefix tables (held at one
  // state; the hold ends before a failure is told).
  const PrefixDataHold prefixData;
  const Replaying replaying{*this};
  // Every contact is judged in turn: a value not worked stays so until one
  // of its contacts is judged.
  unworkedOnTheRoad_.emplace();
  struct EveryContact {
    LogJudge& judge;
    ~EveryContact() { judge.unworkedOnTheRoad_.reset(); }
  } everyContact{*this};
  if (!entry_) entry_ = std::make_unique<TdbContest>(kopf_.GetQSOTyp(), log_, eTreiberSQLite);
  TdbContest& judged = *entry_;
  TdbContest copy(kopf_.GetQSOTyp(), log_, eTreiberSQLite);

  // The log's records read in one statement: the writes in between (the
  // view moved on, a verdict written) would have a walk in pages read each
  // page anew.
  TdbContest& source = *walk_;
  const multipliers::RecordColumnsOnly columns(&source);
  bool ok = true;
  int i = 0;
  UpdatePace pace;
  for (bool f = source.Erste(keyDatumZeit, eDBLimitAll); f && ok; f = source.Naechste(true, true), ++i) {
    const int row = source.getWorkRefNr();
    judged.Clear();
    judged.copyFrom(&source, eDBcopyPrim, eDBAddStd);
    const bool olderForm = readOlderForm(judged);
    setDistrict(judged);
    ok = stopMadeBeforeAt(judged.clDatum(), judged.clZeit(), row);
    judgeOnTheLog(judged, copy, false);
    noteJudgedOnTheRoad(judged);
    // The contact as judged: its marks, and the calls of an older form as
    // they read now, which the contacts after it find in their new form.
    if (ok && (olderForm || !sameVerdicts(judged, source)))
      ok = q.FindByRef(row) && q.copyFrom(&judged, eDBcopyChange, eDBAddStd);
    if (olderForm) madeBeforeRules_->baseCallRows().takeTextsFrom(walk_.get());
    if (pace.due()) {
      bool cancel = false;
      progress->UpdateAnzeige(QString(), i, cancel, 0);
    }
  }
  // The rows whose number changes: from, to.
  std::vector<std::pair<int, int>> moves;
  ok = ok && (!renumber || (rowsOutOfTimeOrder(*walk_, moves) && renumberRows(moves, *progress)));
  if (!ok) failure_ = u"Fehler beim Neuaufbau des Contest-Logs: das Log bleibt, wie es war."_s;
  // Every contact is judged: the commit marks the log.
  judgedAtBegin_ = judgedAtBegin_ || ok;
  return ok;
}

bool LogJudge::readOlderForm(TdbContest& contact) {
  const bool numbers = numbersInOneForm(contact);
  const QString call = contact.clCALL();
  const QString call2 = contact.clCall2();
  // A zero as an older version stored it where the entry showed it slashed.
  if (qy::storedCall(call) == call && qy::storedCall(call2) == call2) return numbers;
  contact.setclCALL(qy::storedCall(call));
  contact.setclCall2(qy::storedCall(call2));
  // The values the call gives, as the entry takes them: nobody is asked
  // which entity a prefix of several stands for (its default one). A call
  // the prefix data does not know keeps the values it was stored with.
  const QString dxcc = contact.clDXCC(), continent = contact.clCont(), prefix = contact.clPrefix();
  const bool wae = contact.clWAE();
  const Hook<PrefixChoice>::Scope nobodyAsked(nullptr);
  TContLogAlle& rules = on().rules;
  rules.warprefmenue = false;
  if (!rules.GetWerteStd(&contact, &kopf_, rec_, nullptr)) {
    contact.setclDXCC(dxcc);
    contact.setclCont(continent);
    contact.setclPrefix(prefix);
    contact.setclWAE(wae);
  }
  return true;
}

bool LogJudge::renumberRows(const std::vector<std::pair<int, int>>& moves, ProgressWindow& progress) {
  if (!logTable()) return moves.empty();
  if (!moves.empty() && !moveRows(moves, &progress)) return false;
  return counterToLastRow();
}

bool LogJudge::counterToLastRow(qint64 atLeast) {
  TSqLiteDriver* driver = logTable();
  if (!driver) return true;
  // The next contact follows the last, also where the last contacts were
  // deleted (in a table numbered by SQLite's sequence). The counter never
  // goes below a row: a contact another program stored keeps its number.
  const QString table = driver->tableName();
  SqlQuery q(driver->database());
  if (!q.prepare(u"SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'sqlite_sequence'"_s) || !q.bind({}) ||
      !q.open())
    return false;
  const QString last = u"MAX(?, (SELECT IFNULL(MAX(hrowID), 0) FROM "_s + table + u"))"_s;
  return q.recordCount() == 0 ||
         writeOnLog(u"UPDATE sqlite_sequence SET seq = "_s + last + u" WHERE name = ? AND seq <> "_s + last,
                    {atLeast, table, atLeast});
}

bool LogJudge::moveRows(const std::vector<std::pair<int, int>>& moves, ProgressWindow* progress) {
  TSqLiteDriver* driver = logTable();
  const QString table = driver->tableName();
  SqlQuery q(driver->database());
  if (!q.prepare(u"SELECT IFNULL(MAX(hrowID), 0), COUNT(*) FROM "_s + table) || !q.bind({}) || !q.open() ||
      q.recordCount() != 1)
    return false;
  const qint64 above = q.valueAt(0, 0).toLongLong();
  const auto rows = std::size_t(q.valueAt(0, 1).toLongLong());
  q.close();
  // A row takes its number as its row id, which every index of the table
  // holds: where many rows move, the indexes are made anew after the moves
  // rather than changed row by row. A record takes its number from its row
  // when it is read.
  QStringList indexes;
  if (moves.size() * rowsPerMoveAlongIndexes > rows) {
    if (!q.prepare(u"SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL"_s) ||
        !q.bind({{}, {table}}) || !q.open())
      return false;
    for (int row = 0; row < q.recordCount(); ++row) {
      if (!writeOnLog(u"DROP INDEX \""_s + SqlQuery::text(q.valueAt(row, 0)) + u'"')) return false;
      indexes << SqlQuery::text(q.valueAt(row, 1));
    }
    q.close();
  }
  // Each row moves once, to a number no row holds any more: the moves of a
  // chain run from its free end; a ring of rows taking each other's numbers
  // passes one of them through a number above every row's.
  SqlDatabase& database = *driver->database();
  const quint64 writesBefore = database.connection().writeSteps();
  SqlQuery move(driver->database());
  bool ok = move.prepare(u"UPDATE "_s + table + u" SET hrowID = ? WHERE hrowID = ?"_s);
  // The bar runs over the moves, then over the indexes made anew, which
  // take about as long.
  const int perIndex = indexes.isEmpty() ? 0 : std::max(1, int(moves.size() / std::size_t(indexes.size())));
  bool cancel = false;
  if (progress) progress->UpdateAnzeige(QString(), 0, cancel, int(moves.size()) + perIndex * int(indexes.size()));
  int done = 0;
  UpdatePace pace;
  for (const auto& [from, to] : movesInOrder(moves, above + 1)) {
    ok = ok && move.bind({{}, {to, from}}) && move.execute();
    if (!ok) break;
    ++done;
    if (progress && pace.due()) progress->UpdateAnzeige(QString(), done, cancel, 0);
  }
  database.attributeWrites(table, database.connection().writeSteps() - writesBefore);
  if (!ok) return false;
  for (const QString& sql : indexes) {
    if (!writeOnLog(sql)) return false;
    done += perIndex;
    if (progress) progress->UpdateAnzeige(QString(), done, cancel, 0);
  }
  return true;
}

}  // namespace qy
