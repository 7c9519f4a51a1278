// The judge's tables, its point function, and the counts of the log: points
// and contacts per band, the multipliers per band as the header keeps them
// (the window shows the same figures), the summary of a distance log, and
// the header written with them.

#include "contest/log/log_judge.h"

#include <cstring>
#include <utility>

#include "contest/log/cont_log_alle.h"
#include "contest/multipliers/held_rows.h"
#include "contest/points/berechne_punkte.h"
#include "contest/points/point_window.h"
#include "contest/records/count_mode.h"
#include "contest/records/counted_multi_kinds.h"
#include "contest/records/multi_typ.h"
#include "contest/score/distance_summary.h"
#include "contest/tables/db_contest.h"
#include "contest/tables/log_writes.h"
#include "refdata/modes/modi.h"
#include "refdata/prefix/prefix_data_hold.h"
#include "storage/database/sql_database.h"
#include "storage/database/sql_query.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/dbtreiber.h"
#include "storage/table/table_transaction.h"

namespace qy {

namespace {

namespace mt = multiTyp;

// The point function's view of the log: the header's contest type and a
// table object on the log of the judge's own.
class JudgePointWindow : public PointWindow {
 public:
  JudgePointWindow(const LogJudge& judge, TdbContest& table) : judge_(judge), table_(table) {}
  QChar GetTyp() const override { return judge_.typ(); }
  TdbContest* dbContestTempIntern() const override { return &table_; }

 private:
  const LogJudge& judge_;
  TdbContest& table_;
};

}  // namespace

LogJudge::~LogJudge() = default;

LogJudge::LogJudge(TContLogAlle& rules, TContestRec& rec, TdbContest& kopf, TdbContest& kopfZus)
    : rules_(rules), rec_(rec), kopf_(kopf), kopfZus_(kopfZus), log_(kopf.getRecKopf().Nummer) {
  const enumContest kind = kopf_.GetQSOTyp();
  walk_ = std::make_unique<TdbContest>(kind, log_, eTreiberSQLite);
  rows_ = std::make_unique<TdbContest>(kind, log_, eTreiberSQLite);
  pointsTable_ = std::make_unique<TdbContest>(kind, log_, eTreiberSQLite);
  pointWindow_ = std::make_unique<JudgePointWindow>(*this, *pointsTable_);
  holds_ = std::make_unique<HeldNumbers>(*rows_);
  kept_ = std::make_unique<KeptCounts>(*rows_);
}


QChar LogJudge::typ() const { return QChar(char16_t(contestType(&kopf_))); }

TBerechnePunkteFunc LogJudge::pointFunction() const { return qy::pointFunction(*pointWindow_); }

quint64 LogJudge::stamp() { return walk_->changeStamp(); }

TSqLiteDriver* LogJudge::logTable() {
  TdbTreiber* db = walk_->getDB();
  return db ? db->sqlite() : nullptr;
}

bool LogJudge::writeOnLog(const QString& sql, const QVariantList& values, const QString& table) {
  TSqLiteDriver* driver = logTable();
  return driver && writeAsTable(driver->database(), table.isEmpty() ? driver->tableName() : table, sql, values);
}

bool LogJudge::keepsNumbers() const {
  return rec_.ZweitRSTs == mt::serialOverLog || rec_.DrittRSTs == mt::serialOverLog ||
         rec_.ViertRSTs == mt::serialOverLog;
}

TMultiesArray& LogJudge::noLists() {
  if (!noLists_) noLists_ = std::make_unique<TMultiesArray>();
  return *noLists_;
}

bool LogJudge::countsCurrent() { return kept_->currentAt(stamp()); }

bool LogJudge::takeStoredCounts() {
  if (!judgedBefore()) return false;
  // Taken at the stamp read before the log and the counts beside it.
  const quint64 now = stamp();
  const LogState state = logState();
  return state.writes && kept_->take(judgingRules(), state.contacts, *state.writes, now);
}

bool LogJudge::listsCurrent() {
  // A log that cannot tell its changes keeps its stamp at 0 whatever it
  // holds; an SQLite log's stamp starts at 0 and moves with every change.
  return logTable() && kept_->listsStandAt(stamp());
}

void LogJudge::leaveCounts(const LogState& state, bool withLists) {
  // Counts carried on by a change that missed a contact prove nothing:
  // counted anew, they stand beside the log.
  if (state.contacts != kept_->counts().contacts) {
    countAll();
    writeHeader();
  }
  kept_->leave(judgingRules(), *state.writes, withLists);
}

void LogJudge::countsAtTheLog() {
  if (!countsCurrent() && !takeStoredCounts()) countAll();
}

const LogCounts& LogJudge::counts() {
  LogCounts& counts = kept_->counts();
  if (countsCurrent()) return counts;
  // Another program changed the log and judged it: its counts stand with
  // the log, and nothing is written.
  if (!kept_->countAnew() && takeStoredCounts()) return counts;
  // Another program changed the log (or nothing was counted yet): counted
  // anew. The points of contacts whose stored points are not current, and
  // a header that differs, are written in one transaction.
  TableTransaction transaction({walk_.get(), &kopf_, &kopfZus_});
  // Another program holds the log longer than a database waits: the counts
  // stay as they were until it is done (writing them now would only wait
  // and fail once more for every point and the header).
  if (transaction.failed() && logTable() && !logTable()->database()->isReadOnly()) return counts;
  if (!transaction.failed()) keepMarkTable();
  const bool judged = !transaction.failed() && judgedBefore();
  // Outside a transaction the stamp is read before the log: a change
  // committed while it is counted moves it on.
  const quint64 before = stamp();
  countAll();
  writeHeader();
  // A log that cannot be written (a read-only file) keeps the counts taken.
  if (transaction.failed())
    kept_->madeAt(before);
  else if (!commitCounts(transaction, judged))
    kept_->lost();
  return counts;
}

std::int32_t LogJudge::countKind(std::uint8_t k, QChar band, bool counting, LogCounts::BandCounts* counts,
                                 TMultiesArray* lists, const QString& listMode) {
  // Without counts asked for, only the lists are: the walks of the modes
  // they are not for count nothing anyone reads.
  const bool listsOnly = !counts;
  LogCounts::BandCounts own;
  if (!counts) counts = &own;
  const auto countIn = [&](const QString& modeCode, bool withLists) {
    return rules_._prim_Zaehle_Multi_auf_Band(k, band, counts->qso, counts->m1, counts->m2, counts->m3, counting,
                                              withLists && lists, &rec_, lists ? *lists : noLists(), QString(),
                                              modeCode, &kopf_, walk_.get(), nullptr, countedMode(rec_, k));
  };
  if (countedMode(rec_, k) != CountMode::perBandAndMode) return band.isNull() ? 0 : countIn(QString(), true);
  // Per band and mode: the counts of every mode, the lists of one mode.
  std::int32_t sum = 0;
  for (int i = 1; i <= 100; ++i) {
    if (rec_.ModeArray[i].isEmpty()) continue;
    const QString code(oModi->GetModeCode(rec_.ModeArray[i]));
    if (listsOnly && code != listMode) continue;
    sum += countIn(code, code == listMode);
  }
  return sum;
}

void LogJudge::countAll() {
  LogCounts c;
  const QChar t = typ();
  // Every count below walks the log's rows read once: the points of every
  // contact, with the contacts and points per band, and the multipliers.
  const multipliers::HeldRows held(rules_, walk_.get(), rec_,
                                  {std::begin(countedMultiKinds), std::end(countedMultiKinds)});
  // A contest whose multipliers follow a call's country resolves every
  // contact's call again.
  const PrefixDataHold prefixData;
  // The next contact's number is the table's (nextNumber), not the
  // contacts' count.
  std::int32_t contactsAndOne = 0;
  rules_._prim_Zaehle_und_Punkte_alle(c.lastBand, &rec_, t, c.points, c.qso, contactsAndOne, walk_.get(), &kopf_,
                                      pointFunction());
  c.contacts = contactsAndOne - 1;
  const auto bandSum = [&](int i) {
    std::int32_t sum = 0;
    for (std::uint8_t kind : countedMultiKinds) sum += countKind(kind, rec_.BandArray[i], true, &c.bandCounts[i]);
    return sum;
  };
  if (countsPerBand(rec_)) {
    for (int i = 1; i <= 100; ++i) {
      const QChar b = rec_.BandArray[i];
      if (b < u'a' || b > u'z') continue;
      c.bandMulti[i] = bandSum(i);
      std::int32_t& slot = c.multipliers[GetBandIndex(b, rec_.MultiPro, t, true)];
      // A band listed twice counts once.
      bool first = true;
      for (int j = 1; j < i; ++j) first = first && rec_.BandArray[j] != b;
      if (first) slot = c.bandMulti[i];
    }
  } else {
    // Once over all bands: the log's multipliers, then the contacts of
    // every band.
    c.bandMulti[1] = bandSum(1);
    c.multipliers[1] = c.bandMulti[1];
    const std::int32_t qso1 = c.bandCounts[1].qso;
    for (int i = 1; i <= 100; ++i) {
      if (rec_.BandArray[i].isNull()) continue;
      std::int16_t dummy = 0;
      std::int32_t qso = 0;
      rules_._prim_Zaehle_Multi_auf_Band(mt::dxcc, rec_.BandArray[i], qso, dummy, dummy, dummy, true, false, &rec_,
                                         noLists(), QString(), QString(), &kopf_, walk_.get(), nullptr,
                                         CountMode::perBand);
      c.bandCounts[i].qso = qso;
    }
    if (rec_.BandArray[1].isNull()) c.bandCounts[1].qso = qso1;
  }
  kept_->counts() = c;
  kept_->made();
}

void LogJudge::fillLists(QChar band, const QString& modeCode, TMultiesArray& lists) {
  for (TMultiItem& item : lists) item = TMultiItem{};
  // The lists of this band and mode stand where the log did not change
  // since they were made, here or by the program that left them with the
  // counts.
  const QString listedMode = rec_.MultiPro == 2 ? modeCode : QString();
  // The lists made below stand for the log at the stamp read before them:
  // a change another program commits meanwhile moves it on.
  const quint64 now = stamp();
  if (const ValueLists* made = logTable() ? kept_->listsAt(now) : nullptr;
      made && made->band == band && made->mode == listedMode) {
    for (const auto& [entry, value] : made->entries) lists[entry].s = value;
    return;
  }
  // A kind counted on the band of the contact that brought it lists the
  // contacts that carry it in their column (the counting walk's test).
  const PrefixDataHold prefixData;
  for (std::uint8_t k : countedMultiKinds) countKind(k, band, countedOnItsBand(rec_, k), nullptr, &lists, modeCode);
  ValueLists made{band, listedMode, {}};
  for (int entry = 1; entry <= TMultiesArray::count; ++entry)
    if (!lists[entry].s.isEmpty()) made.entries.emplace_back(entry, lists[entry].s);
  kept_->keepLists(std::move(made), now);
}

void LogJudge::writeHeader() {
  const QChar t = typ();
  const LogCounts& c = kept_->counts();
  const bool perBand = countsPerBand(rec_);
  TContestKopf k = kopf_.getRecKopf();
  auto extra = std::make_unique<TContestKopfZus>(kopfZus_.getRecKopfZus());
  const auto points = [&](int i) {
    const QChar b = rec_.BandArray[i];
    return b.isNull() ? 0 : c.points[GetBandIndex(b, rec_.MultiPro, t, false)];
  };
  const auto& z = c.bandCounts;
  const auto& multi = c.bandMulti;
  if (!k.NutzeZus) {
    std::fill(std::begin(k.wagKopf1), std::end(k.wagKopf1), 0);
    k.wagKopf1_6_1 = k.wagKopf1_6_2 = k.wagKopf1_7_1 = k.wagKopf1_7_2 = 0;
    for (int i = 1; i <= 5; ++i) k.wagKopf2[i - 1] = points(i);
    k.wagKopf2_6 = points(6);
    k.wagKopf2_7 = points(7);
    for (int i = 1; i <= 5; ++i) {
      k.wagKopf1[i - 1] = std::uint16_t(z[i].qso);
      if (perBand) {
        k.wagKopf1[4 + i] = std::uint16_t(multi[i]);
        k.zcmultiKopf1[i - 1] = z[i].m1;
        k.zcmultiKopf2[i - 1] = z[i].m2;
      }
    }
    k.wagKopf1_6_1 = std::uint16_t(z[6].qso);
    k.wagKopf1_7_1 = std::uint16_t(z[7].qso);
    if (perBand) {
      k.wagKopf1_6_2 = std::uint16_t(multi[6]);
      k.wagKopf1_7_2 = std::uint16_t(multi[7]);
      k.zcmultiKopf1_6 = z[6].m1;
      k.zcmultiKopf2_6 = z[6].m2;
      k.zcmultiKopf1_7 = z[7].m1;
      k.zcmultiKopf2_7 = z[7].m2;
    } else {
      k.wagKopf1[5] = std::uint16_t(multi[1]);
      k.zcmultiKopf1[0] = z[1].m1;
      k.zcmultiKopf2[0] = z[1].m2;
    }
  } else {
    for (int i = 1; i <= 100; ++i) {
      extra->datzusPunkte[i - 1] = points(i);
      extra->datzusMulti[i - 1] = multi[i];
      extra->datzusQSO[i - 1] = z[i].qso;
      extra->datzuscmulti1[i - 1] = z[i].m1;
      extra->datzuscmulti2[i - 1] = z[i].m2;
      extra->datzuscmulti3[i - 1] = z[i].m3;
    }
  }
  // A log that scores the distance keeps what it worked in its header, as
  // the configuration, the cover sheet and the files read it.
  if (scoresDistance(std::uint8_t(t.unicode()))) keepInHeader(k, distanceSummary(*walk_));
  // Written where it differs from the stored record: a count that finds
  // what another program left writes nothing, so that the two do not count
  // each other's writes. A header without a stored record is not written.
  if (!storedHeader_) {
    storedHeader_ = std::make_unique<TdbContest>(eContestKopf, 0);
    storedExtra_ = std::make_unique<TdbContest>(eContestKopfZus, 0);
  }
  kopf_.setRec(k);
  if (k.Nummer < 1)
    kopf_.Clear();
  else if (!storedHeader_->FindeNr(k.Nummer) ||
           std::memcmp(&storedHeader_->neuRecContestKopf, &k, sizeof k) != 0)
    kopf_.Change(eDBChangeStd);
  kopfZus_.setRec(*extra);
  if (extra->Nummer < 1)
    kopfZus_.Clear();
  else if (!storedExtra_->FindeNr(extra->Nummer) ||
           std::memcmp(&storedExtra_->neuRecContestKopfZus, extra.get(), sizeof(TContestKopfZus)) != 0)
    kopfZus_.Change(eDBChangeStd);
}

void LogJudge::close() {
  // The header takes the counts, also when it was changed meanwhile; the
  // points the count corrects and the header in one transaction.
  TableTransaction transaction({walk_.get(), &kopf_, &kopfZus_});
  if (!transaction.failed()) keepMarkTable();
  const bool judged = !transaction.failed() && judgedBefore();
  countsAtTheLog();
  writeHeader();
  if (!transaction.failed()) static_cast<void>(commitCounts(transaction, judged));
}

}  // namespace qy
