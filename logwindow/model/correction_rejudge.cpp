// The log judged again after the change of one contact (a correction or a
// deletion) without rebuilding it. Judged in the order the contacts were
// made, a contact's verdicts depend on the contacts before it alone, and
// only on some of them: the duplicate rule on those of the same base call,
// a multiplier mark on those carrying the same value on the same band (and
// mode, when multipliers count per band and mode). So the change can move
// only
//   - the duplicate marks of the contacts of the old and the new base call,
//     which the duplicate rule decides again in time order on a scratch
//     table holding the contacts before each one;
//   - the multiplier mark of a value the contact carried or carries, and of
//     every value of a contact whose duplicate mark changed: the mark
//     belongs to the first contact of the value's group (kind, value, band
//     and perhaps mode) that is no duplicate, when the kind's test accepts
//     the value for it, and to no other.
// The rebuild gives the same, and is kept for what this cannot tell
// exactly: numbers that have to move, contest types and kinds whose test
// looks elsewhere (see shortRoadPossible), a log changed by another
// program since it was counted.

#include <algorithm>
#include <set>
#include <tuple>

#include "contest/log/base_call_rows.h"
#include "contest/log/cont_log_alle.h"
#include "contest/log/duplicate_sequence.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "logwindow/model/contest_log_model.h"
#include "logwindow/model/correction_values.h"
#include "refdata/modes/modi.h"
#include "refdata/prefix/call_analyser.h"
#include "storage/database/sql_query.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/dbtreiber.h"
#include "storage/table/table_transaction.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace {

namespace mt = multiTyp;

// The number of the scratch table of the duplicate rule.
constexpr int judgeTable = 0;

TSqLiteDriver* driverOf(TdbContest& t) {
  TdbTreiber* db = t.getDB();
  return db ? db->sqlite() : nullptr;
}

// The contacts of a group in the log's order of time; the condition finds
// a few more (texts compared without case), which the caller sorts out.
std::pair<QString, QVariantList> groupCondition(std::uint8_t k, const QString& v) {
  switch (k) {
    case mt::dxcc:
      return {u"DXCC=?"_s, {v}};
    case mt::prefix:
      return {u"Prefix=?"_s, {v}};
    case mt::dok:
      return {u"DOK1=? AND DOK2=?"_s, {v.left(6), v.mid(6)}};
    default:
      return {u"Loc>=? AND Loc<?"_s, {v, v + QChar(0xFFFF)}};
  }
}

// The contact's multiplier column n (1 or 2).
QString columnValue(TdbContest& q, int n) { return n == 1 ? q.clMulti() : q.clmulti2(); }
void setColumnValue(TdbContest& q, int n, const QString& s) {
  if (n == 1)
    q.setclMulti(s);
  else
    q.setclmulti2(s);
}

}  // namespace

// A multiplier value on a band (and in a mode, by its code, when the kind
// counts per band and mode).
struct ContestLogModel::CorrectionGroup {
  std::uint8_t kind = 0;
  QString value;
  QChar band;
  QString mode;
  bool operator<(const CorrectionGroup& o) const {
    return std::tie(kind, value, band, mode) < std::tie(o.kind, o.value, o.band, o.mode);
  }
};

bool ContestLogModel::shortRoadPossible() const {
  const TContestRec& rec = contestRec();
  const QChar typ = GetTyp();
  // Type 7 renumbers always; in type L every DOK is new; types 6 and Z
  // test a multiplier on parts of the exchange the count does not read.
  if (typ == u'L' || typ == u'6' || typ == u'Z' || typ == QChar(7)) return false;
  // A keyword in the received exchange decides whether a contact counts.
  if (!rec.KennwortInRSTrMulti.trimmed().isEmpty()) return false;
  const std::vector<std::uint8_t> kinds = testedKinds();
  for (std::uint8_t k : kinds) {
    const std::uint8_t m = countMode(k);
    if (!quickKind(k) || (m != 0 && m != 2)) return false;
  }
  // Each multiplier column holds one kind; the third keeps what it was
  // given, which only the rebuild's history tells.
  PContestRec p = const_cast<TContestRec*>(&rec);
  for (std::uint8_t n = 1; n <= 3; ++n) {
    const auto holder = std::count_if(kinds.begin(), kinds.end(),
                                      [&](std::uint8_t k) { return TContLogAlle::CheckMultiNamen(k, n, p); });
    if (holder > (n == 3 ? 0 : 1)) return false;
  }
  return true;
}

// Whether the numbers of a log without serial numbers (the rows' own
// numbers) run 1, 2, 3 ... in the order the contacts were made, as the
// rebuild leaves them, after the change of the contact of row ref (0: a
// deletion). When they did before the change, only the changed contact
// can stand out of that order: it is compared with its neighbours.
bool ContestLogModel::numbersInTimeOrder(TdbContest& walk, int ref) const {
  TSqLiteDriver* driver = driverOf(walk);
  if (!driver) return false;
  SqlQuery q(driver->database());
  if (ref > 0 && countedWhenLoaded_ && lastCount_.inTimeOrder) {
    if (!q.prepare(u"SELECT Datum, Zeit FROM "_s + driver->tableName() +
                   u" WHERE hrowID BETWEEN ? AND ? ORDER BY hrowID"_s) ||
        !q.bind({{}, {ref - 1, ref + 1}}) || !q.open())
      return false;
    for (int row = 1; row < q.recordCount(); ++row) {
      const auto moment = [&q](int r) { return std::pair(q.valueAt(r, 0).toLongLong(), q.valueAt(r, 1).toLongLong()); };
      if (moment(row) < moment(row - 1)) return false;
    }
    return true;
  }
  const QString sql =
      u"SELECT COUNT(*) FROM (SELECT hrowID AS n, ROW_NUMBER() OVER "
      u"(ORDER BY Datum, Zeit, hrowID) AS r FROM "_s +
      driver->tableName() + u") WHERE n <> r"_s;
  return q.prepare(sql) && q.bind({}) && q.open() && q.recordCount() == 1 && q.valueAt(0, 0).toLongLong() == 0;
}

void ContestLogModel::NachKorrektur(TdbContest* before, int ref) {
  std::optional<LastCount> totals;
  if (!rejudgeCorrection(before, ref, totals))
    NachLogAenderung();
  else if (totals)
    takeTotals(*totals);
  else
    recountLog(true);
  contributionsBefore_.reset();
  countedWhenLoaded_ = false;
}

bool ContestLogModel::rejudgeCorrection(TdbContest* before, int ref, std::optional<LastCount>& totals) {
  if (!shortRoadPossible() || logChangedElsewhere()) return false;
  TContestRec& rec = contestRec();
  const QChar typ = GetTyp();
  const int log = kopf().getRecKopf().Nummer;
  const bool withNumbers = sendsSerialOverLog(rec);
  TdbContest walk(kopf().GetQSOTyp(), log, eTreiberSQLite);
  TdbContest record(kopf().GetQSOTyp(), log, eTreiberSQLite);
  if (walk.UsedRecs() == 0 || (!withNumbers && !numbersInTimeOrder(walk, ref))) return false;
  TableTransaction transaction(walk);
  if (transaction.failed()) return false;

  const std::vector<std::uint8_t> kinds = testedKinds();
  std::set<CorrectionGroup> groups;
  std::set<int> flipped;
  bool ok = true;
  const auto noteGroups = [&](TdbContest& c) {
    const QString modeCode(oModi->GetModeCode(c.clMode()));
    for (std::uint8_t k : kinds) {
      const QString v = countedValue(k, c);
      if (v.trimmed().isEmpty()) continue;
      // A value kept with spaces around it is sought without them.
      if (v != v.trimmed()) ok = false;
      groups.insert({k, v, c.clBandcode(), countMode(k) == 2 ? modeCode : QString()});
    }
  };
  if (before) noteGroups(*before);

  // The changed contact as the rebuild stores it before its verdicts.
  if (ref > 0) {
    if (!record.FindByRef(ref)) return false;
    multiplierValues(&record);
    const QString dok = record.clDOK();
    if (!dok.trimmed().isEmpty()) {
      const QString d = contlogalle->GetDistriktBuchstabe(dok, rec);
      record.setclDistrikt(d.isEmpty() ? QChar() : d[0]);
    }
    if (!record.Change(eDBChangeStd)) return false;
    noteGroups(record);
  }

  // The duplicate rule again for the contacts of the old and the new base
  // call, each judged on the contacts before it.
  QStringList baseCalls;
  if (before) baseCalls << oPrefix->CallAusCall(before->clCALL(), false, nullptr);
  if (ref > 0) baseCalls << oPrefix->CallAusCall(record.clCALL(), false, nullptr);
  baseCalls.removeDuplicates();
  // The scratch table is a QSO table of its own (the log numbers start at
  // 1): the rule searches it by the keys of a log, which the temporary
  // table does not have.
  TdbContest earlier(kopf().GetQSOTyp(), judgeTable, eTreiberSQLite);
  TdbContest judge(kopf().GetQSOTyp(), log, eTreiberSQLite);
  if (!judgeLog_) judgeLog_ = std::make_unique<TContLogAlle>(kopf().GetQSOTyp(), judgeTable);
  judgeLog_->leise = true;
  BaseCallRows rows(walk);
  for (const QString& baseCall : baseCalls) {
    if (baseCall.isEmpty()) continue;
    std::vector<std::tuple<std::int32_t, std::int32_t, int>> order;
    for (bool f = rows.erste(baseCall, QChar(0)); f; f = rows.naechste())
      order.emplace_back(walk.clDatum(), walk.clZeit(), walk.getWorkRefNr());
    std::sort(order.begin(), order.end());
    earlier.StartCache(false);
    ok = ok && earlier.LeereTabelle(false);
    for (const auto& [datum, zeit, r] : order) {
      if (!ok || !record.FindByRef(r)) {
        ok = false;
        break;
      }
      judge.Clear();
      judge.copyFrom(&record, eDBcopyPrim, eDBAddStd);
      judge.setclistdoppelt(false);
      const DuplicateOutcome d = checkDuplicate(*judgeLog_, record.clCALL(), record.clBandcode(), record.clMode(),
                                                record.clDatum(), &rec, &judge, typ);
      const bool duplicate = d.refused || d.marked;
      if (duplicate != record.clistdoppelt()) {
        noteGroups(record);
        flipped.insert(r);
        record.setclistdoppelt(duplicate);
        ok = record.Change(eDBChangeStd);
      }
      ok = ok && earlier.copyFrom(&record, eDBcopyAdd, eDBAddStd);
    }
    if (!earlier.EndCache(ok)) ok = false;
  }
  judgeLog_->leise = false;
  if (ok && !baseCalls.isEmpty()) ok = earlier.LeereTabelle(false);

  for (const CorrectionGroup& g : groups)
    if (ok) ok = setMarks(g, walk, ref, flipped);
  if (ok && contributionsBefore_) {
    totals.emplace();
    ok = countTotalsAfter(before, ref, flipped, walk, *totals);
  }
  return ok && transaction.commit();
}

// The mark of a group: on its first contact that is no duplicate, when the
// kind's test accepts the value for that contact; any other contact of the
// group that holds it (the one that came first before the change) loses
// it. The walk ends once it has passed both: the contacts after them never
// held the mark. ref: the changed contact; flipped: the contacts whose
// duplicate mark the change turned.
bool ContestLogModel::setMarks(const CorrectionGroup& g, TdbContest& walk, int ref, const std::set<int>& flipped) {
  TSqLiteDriver* driver = driverOf(walk);
  if (!driver) return false;
  const auto [bedingung, werte] = groupCondition(g.kind, g.value);
  SqlQuery q(driver->database());
  if (!q.prepare(u"SELECT hrowID FROM "_s + driver->tableName() + u" WHERE Bandcode=? AND "_s + bedingung +
                 u" ORDER BY Datum, Zeit, hrowID"_s) ||
      !q.bind({{}, QVariantList{QString(g.band)} + werte}) || !q.open(true))
    return false;
  PContestRec rec = &contestRec();
  std::vector<std::uint8_t> columns;
  for (std::uint8_t n = 1; n <= 2; ++n)
    if (TContLogAlle::CheckMultiNamen(g.kind, n, rec)) columns.push_back(n);
  bool first = false;
  bool oldFirst = false;
  for (int row = 0; row < q.recordCount(); ++row) {
    if (!walk.FindByRef(q.valueAt(row, 0).toInt())) return false;
    if (countedValue(g.kind, walk) != g.value || !walk.clZuBand_alt().isNull()) {
      // A contact moved by an older version is passed over by the count.
      if (countedValue(g.kind, walk) == g.value) return false;
      continue;
    }
    if (!g.mode.isEmpty() && QString(oModi->GetModeCode(walk.clMode())) != g.mode) continue;
    bool mark = false;
    const bool comesFirst = !first && !walk.clistdoppelt();
    if (comesFirst) {
      first = true;
      TdbContest* t = multiPlusTable();
      t->Clear();
      t->copyFrom(&walk, eDBcopyPrim, eDBAddStd);
      const QString v = multiplierValues(t)[g.kind].trimmed();
      t->Clear();
      t->copyFrom(&walk, eDBcopyPrim, eDBAddStd);
      mark = v == g.value && contlogalle->TestMulti(g.kind, v, QString(), rec, QString(), false, &kopf(), t);
    }
    bool changed = false;
    for (std::uint8_t n : columns) {
      const QString wanted = mark ? g.value : QString();
      if (columnValue(walk, n) != wanted) {
        setColumnValue(walk, n, wanted);
        changed = true;
      }
    }
    if (changed && !walk.Change(eDBChangeStd)) return false;
    // The contact that came first before the change: the changed contact
    // as it was (its row was cleared), or the first other contact that was
    // no duplicate then.
    const int r = walk.getWorkRefNr();
    if (r != ref && walk.clistdoppelt() == flipped.contains(r)) oldFirst = true;
    if (first && oldFirst) break;
  }
  return true;
}

}  // namespace qy
