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
  const std::vector<std::uint8_t> arten = testedKinds();
  for (std::uint8_t k : arten) {
    const std::uint8_t m = countMode(k);
    if (!quickKind(k) || (m != 0 && m != 2)) return false;
  }
  // Each multiplier column holds one kind; the third keeps what it was
  // given, which only the rebuild's history tells.
  PContestRec p = const_cast<TContestRec*>(&rec);
  for (std::uint8_t n = 1; n <= 3; ++n) {
    const auto traeger = std::count_if(arten.begin(), arten.end(),
                                       [&](std::uint8_t k) { return TContLogAlle::CheckMultiNamen(k, n, p); });
    if (traeger > (n == 3 ? 0 : 1)) return false;
  }
  return true;
}

// Whether the numbers of a log without serial numbers (the rows' own
// numbers) run 1, 2, 3 ... in the order the contacts were made, as the
// rebuild leaves them, after the change of the contact of row ref (0: a
// deletion). When they did before the change, only the changed contact
// can stand out of that order: it is compared with its neighbours.
bool ContestLogModel::numbersInTimeOrder(TdbContest& lauf, int ref) const {
  TSqLiteDriver* treiber = driverOf(lauf);
  if (!treiber) return false;
  SqlQuery q(treiber->database());
  if (ref > 0 && countedWhenLoaded_ && lastCount_.inTimeOrder) {
    if (!q.prepare(u"SELECT Datum, Zeit FROM "_s + treiber->tableName() +
                   u" WHERE hrowID BETWEEN ? AND ? ORDER BY hrowID"_s) ||
        !q.bind({{}, {ref - 1, ref + 1}}) || !q.open())
      return false;
    for (int row = 1; row < q.recordCount(); ++row) {
      const auto zeitpunkt = [&q](int r) {
        return std::pair(q.valueAt(r, 0).toLongLong(), q.valueAt(r, 1).toLongLong());
      };
      if (zeitpunkt(row) < zeitpunkt(row - 1)) return false;
    }
    return true;
  }
  const QString sql = u"SELECT COUNT(*) FROM (SELECT hrowID AS n, ROW_NUMBER() OVER "
                      u"(ORDER BY Datum, Zeit, hrowID) AS r FROM "_s +
                      treiber->tableName() + u") WHERE n <> r"_s;
  return q.prepare(sql) && q.bind({}) && q.open() && q.recordCount() == 1 && q.valueAt(0, 0).toLongLong() == 0;
}

void ContestLogModel::NachKorrektur(TdbContest* vorher, int ref) {
  std::optional<LastCount> summen;
  if (!rejudgeCorrection(vorher, ref, summen))
    NachLogAenderung();
  else if (summen)
    takeTotals(*summen);
  else
    recountLog(true);
  contributionsBefore_.reset();
  countedWhenLoaded_ = false;
}

bool ContestLogModel::rejudgeCorrection(TdbContest* vorher, int ref, std::optional<LastCount>& summen) {
  if (!shortRoadPossible() || logChangedElsewhere()) return false;
  TContestRec& rec = contestRec();
  const QChar typ = GetTyp();
  const int log = kopf().getRecKopf().Nummer;
  const bool mitNummern = sendsSerialOverLog(rec);
  TdbContest lauf(kopf().GetQSOTyp(), log, eTreiberSQLite);
  TdbContest satz(kopf().GetQSOTyp(), log, eTreiberSQLite);
  if (lauf.UsedRecs() == 0 || (!mitNummern && !numbersInTimeOrder(lauf, ref))) return false;
  TableTransaction transaktion(lauf);
  if (transaktion.failed()) return false;

  const std::vector<std::uint8_t> arten = testedKinds();
  std::set<CorrectionGroup> gruppen;
  std::set<int> gekippt;
  bool ok = true;
  const auto merkeGruppen = [&](TdbContest& c) {
    const QString modus(oModi->GetModeCode(c.clMode()));
    for (std::uint8_t k : arten) {
      const QString v = countedValue(k, c);
      if (v.trimmed().isEmpty()) continue;
      // A value kept with spaces around it is sought without them.
      if (v != v.trimmed()) ok = false;
      gruppen.insert({k, v, c.clBandcode(), countMode(k) == 2 ? modus : QString()});
    }
  };
  if (vorher) merkeGruppen(*vorher);

  // The changed contact as the rebuild stores it before its verdicts.
  if (ref > 0) {
    if (!satz.FindByRef(ref)) return false;
    multiplierValues(&satz);
    const QString dok = satz.clDOK();
    if (!dok.trimmed().isEmpty()) {
      const QString d = contlogalle->GetDistriktBuchstabe(dok, rec);
      satz.setclDistrikt(d.isEmpty() ? QChar() : d[0]);
    }
    if (!satz.Change(eDBChangeStd)) return false;
    merkeGruppen(satz);
  }

  // The duplicate rule again for the contacts of the old and the new base
  // call, each judged on the contacts before it.
  QStringList basen;
  if (vorher) basen << oPrefix->CallAusCall(vorher->clCALL(), false, nullptr);
  if (ref > 0) basen << oPrefix->CallAusCall(satz.clCALL(), false, nullptr);
  basen.removeDuplicates();
  // The scratch table is a QSO table of its own (the log numbers start at
  // 1): the rule searches it by the keys of a log, which the temporary
  // table does not have.
  TdbContest bisher(kopf().GetQSOTyp(), judgeTable, eTreiberSQLite);
  TdbContest richter(kopf().GetQSOTyp(), log, eTreiberSQLite);
  if (!judgeLog_) judgeLog_ = std::make_unique<TContLogAlle>(kopf().GetQSOTyp(), judgeTable);
  judgeLog_->leise = true;
  BaseCallRows rows(lauf);
  for (const QString& basis : basen) {
    if (basis.isEmpty()) continue;
    std::vector<std::tuple<std::int32_t, std::int32_t, int>> folge;
    for (bool f = rows.erste(basis, QChar(0)); f; f = rows.naechste())
      folge.emplace_back(lauf.clDatum(), lauf.clZeit(), lauf.getWorkRefNr());
    std::sort(folge.begin(), folge.end());
    bisher.StartCache(false);
    ok = ok && bisher.LeereTabelle(false);
    for (const auto& [datum, zeit, r] : folge) {
      if (!ok || !satz.FindByRef(r)) {
        ok = false;
        break;
      }
      richter.Clear();
      richter.copyFrom(&satz, eDBcopyPrim, eDBAddStd);
      richter.setclistdoppelt(false);
      const DuplicateOutcome d = checkDuplicate(*judgeLog_, satz.clCALL(), satz.clBandcode(), satz.clMode(),
                                                satz.clDatum(), &rec, &richter, typ);
      const bool doppelt = d.refused || d.marked;
      if (doppelt != satz.clistdoppelt()) {
        merkeGruppen(satz);
        gekippt.insert(r);
        satz.setclistdoppelt(doppelt);
        ok = satz.Change(eDBChangeStd);
      }
      ok = ok && bisher.copyFrom(&satz, eDBcopyAdd, eDBAddStd);
    }
    if (!bisher.EndCache(ok)) ok = false;
  }
  judgeLog_->leise = false;
  if (ok && !basen.isEmpty()) ok = bisher.LeereTabelle(false);

  for (const CorrectionGroup& g : gruppen)
    if (ok) ok = setMarks(g, lauf, ref, gekippt);
  if (ok && contributionsBefore_) {
    summen.emplace();
    ok = countTotalsAfter(vorher, ref, gekippt, lauf, *summen);
  }
  return ok && transaktion.commit();
}

// The mark of a group: on its first contact that is no duplicate, when the
// kind's test accepts the value for that contact; any other contact of the
// group that holds it (the one that came first before the change) loses
// it. The walk ends once it has passed both: the contacts after them never
// held the mark. ref: the changed contact; gekippt: the contacts whose
// duplicate mark the change turned.
bool ContestLogModel::setMarks(const CorrectionGroup& g, TdbContest& lauf, int ref, const std::set<int>& gekippt) {
  TSqLiteDriver* treiber = driverOf(lauf);
  if (!treiber) return false;
  const auto [bedingung, werte] = groupCondition(g.kind, g.value);
  SqlQuery q(treiber->database());
  if (!q.prepare(u"SELECT hrowID FROM "_s + treiber->tableName() + u" WHERE Bandcode=? AND "_s + bedingung +
                 u" ORDER BY Datum, Zeit, hrowID"_s) ||
      !q.bind({{}, QVariantList{QString(g.band)} + werte}) || !q.open(true))
    return false;
  PContestRec rec = &contestRec();
  std::vector<std::uint8_t> spalten;
  for (std::uint8_t n = 1; n <= 2; ++n)
    if (TContLogAlle::CheckMultiNamen(g.kind, n, rec)) spalten.push_back(n);
  bool erster = false;
  bool alterErster = false;
  for (int row = 0; row < q.recordCount(); ++row) {
    if (!lauf.FindByRef(q.valueAt(row, 0).toInt())) return false;
    if (countedValue(g.kind, lauf) != g.value || !lauf.clZuBand_alt().isNull()) {
      // A contact moved by an older version is passed over by the count.
      if (countedValue(g.kind, lauf) == g.value) return false;
      continue;
    }
    if (!g.mode.isEmpty() && QString(oModi->GetModeCode(lauf.clMode())) != g.mode) continue;
    bool marke = false;
    const bool kommtZuerst = !erster && !lauf.clistdoppelt();
    if (kommtZuerst) {
      erster = true;
      TdbContest* t = multiPlusTable();
      t->Clear();
      t->copyFrom(&lauf, eDBcopyPrim, eDBAddStd);
      const QString v = multiplierValues(t)[g.kind].trimmed();
      t->Clear();
      t->copyFrom(&lauf, eDBcopyPrim, eDBAddStd);
      marke = v == g.value && contlogalle->TestMulti(g.kind, v, QString(), rec, QString(), false, &kopf(), t);
    }
    bool geaendert = false;
    for (std::uint8_t n : spalten) {
      const QString soll = marke ? g.value : QString();
      if (columnValue(lauf, n) != soll) {
        setColumnValue(lauf, n, soll);
        geaendert = true;
      }
    }
    if (geaendert && !lauf.Change(eDBChangeStd)) return false;
    // The contact that came first before the change: the changed contact
    // as it was (its row was cleared), or the first other contact that was
    // no duplicate then.
    const int r = lauf.getWorkRefNr();
    if (r != ref && lauf.clistdoppelt() == gekippt.contains(r)) alterErster = true;
    if (erster && alterErster) break;
  }
  return true;
}

}  // namespace qy
