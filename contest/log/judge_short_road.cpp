// The short road of a change: a contact stored before others (a late
// entry), corrected or deleted, and the log judged again only where the
// change can move a verdict.
//
// Judged in the order the contacts were made, a contact's verdicts depend
// on the contacts before it alone, and only on some of them: the duplicate
// rule on those of the same base call, a multiplier mark on those carrying
// the same value on the same band (and mode, when multipliers count per band
// and mode). So a change can move only
//   - the duplicate marks of the contacts of the old and the new base call,
//     which the duplicate rule decides again in time order on a scratch log
//     holding the contacts before each one;
//   - the multiplier mark of a value the contact carried or carries, and of
//     every value of a contact whose duplicate mark changed: the mark
//     belongs to the first contact of the value's group (kind, value, band
//     and perhaps mode) that is no duplicate, when the kind's test accepts
//     the value for it, and to no other;
//   - the points of the changed contact and of the contacts whose duplicate
//     mark turned, where a contact's points follow from the contact alone;
//   - the counts of each such value on its band: a band's count is the sum
//     over its values, and what a value adds depends on the contacts of
//     that value on that band alone, those that are no duplicates. Each
//     value is counted on its own before the change and after it, and the
//     counts move by the difference.
// The full road gives the same, and is taken for what this cannot tell
// exactly: contest types and kinds whose tests look elsewhere (see
// shortRoadPossible), counts not taken at the log's stand before the
// change.

#include <QStringList>
#include <algorithm>
#include <map>
#include <unordered_map>

#include "contest/log/base_call_rows.h"
#include "contest/log/cont_log_alle.h"
#include "contest/log/log_judge.h"
#include "contest/multipliers/held_rows.h"
#include "contest/multipliers/multiplier_rules.h"
#include "contest/points/point_rules.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/dat_contest.h"
#include "contest/tables/db_contest.h"
#include "refdata/modes/modi.h"
#include "refdata/prefix/call_analyser.h"
#include "storage/database/sql_query.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/dbtreiber.h"

namespace qy {

using namespace Qt::StringLiterals;

namespace {

namespace mt = multiTyp;

// The kinds whose groups the short road finds by their columns.
bool quickKind(std::uint8_t k) {
  return k == mt::dxcc || k == mt::prefix || k == mt::dok || k == mt::locator4 || k == mt::locator6;
}

// The value of such a kind that the count reads from a contact; empty for
// the other kinds.
QString countedValue(std::uint8_t k, TdbContest& q) {
  switch (k) {
    case mt::dxcc:
      return q.clDXCC();
    case mt::prefix:
      return q.clPrefix();
    case mt::dok:
      return q.clDOK();
    case mt::locator4:
      return q.clLOC().left(4);
    case mt::locator6:
      return q.clLOC().left(6);
    default:
      return {};
  }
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

QString columnValue(TdbContest& q, int n) { return n == 1 ? q.clMulti() : q.clmulti2(); }
void setColumnValue(TdbContest& q, int n, const QString& s) {
  if (n == 1)
    q.setclMulti(s);
  else
    q.setclmulti2(s);
}

using Moment = std::pair<std::int32_t, std::int32_t>;  // date, time

// A multiplier value of a kind on a band (and in a mode, by its code, when
// the kind counts per band and mode).
using BandModeValue = std::tuple<std::uint8_t, QString, QChar, QString>;

}  // namespace

// A multiplier value on a band (and in a mode, by its code, when the kind
// counts per band and mode).
struct LogJudge::CorrectionGroup {
  std::uint8_t kind = 0;
  QString value;
  QChar band;
  QString mode;
  bool operator<(const CorrectionGroup& o) const {
    return std::tie(kind, value, band, mode) < std::tie(o.kind, o.value, o.band, o.mode);
  }
};

bool LogJudge::shortRoadPossible() const {
  const QChar t = typ();
  // In type L every DOK is new; types 6 and Z test a multiplier on parts of
  // the exchange the count does not read.
  if (t == u'L' || t == u'6' || t == u'Z') return false;
  // A keyword in the received exchange decides whether a contact counts.
  if (!rec_.KennwortInRSTrMulti.trimmed().isEmpty()) return false;
  const std::vector<std::uint8_t> kinds = testedKinds();
  for (std::uint8_t k : kinds) {
    const std::uint8_t m = countMode(k);
    if (!quickKind(k) || (m != 0 && m != 2)) return false;
  }
  // Each of the two stored multiplier columns holds one kind.
  for (std::uint8_t n = 1; n <= 2; ++n) {
    const auto holder = std::count_if(kinds.begin(), kinds.end(),
                                      [&](std::uint8_t k) { return TContLogAlle::CheckMultiNamen(k, n, &rec_); });
    if (holder > 1) return false;
  }
  return true;
}

bool LogJudge::countsByDifferencePossible() const {
  if (rec_.MultiPro != 0 && rec_.MultiPro != 2) return false;
  if (pointsReadTheLog(typ()) || !shortRoadPossible()) return false;
  for (std::uint8_t k : testedKinds())
    if (!quickKind(k)) return false;
  // Every kind the count takes must be one whose groups are found by
  // their columns.
  for (std::uint8_t k : {mt::district, mt::callMulti, mt::germanPrefix, mt::usState, mt::postcodeOrAge,
                         mt::memberOrZone, mt::clubNumber})
    if (multipliers::counted(k, rec_, true)) return false;
  return true;
}

bool LogJudge::rejudgeChange(TdbContest* before, int ref) {
  const QChar t = typ();
  TdbContest& walk = *walk_;
  TdbContest& record = *rows_;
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

  // The changed contact as the full road stores it before its verdicts:
  // its district letter from its DOK, its multiplier columns empty.
  if (ref > 0) {
    if (!record.FindByRef(ref)) return false;
    setDistrict(record);
    record.setclMulti(QString());
    record.setclmulti2(QString());
    if (!record.Change(eDBChangeStd)) return false;
    noteGroups(record);
  }

  // The duplicate rule again for the contacts of the old and the new base
  // call, each judged on the contacts before it, which the scratch log
  // holds.
  QStringList baseCalls;
  if (before) baseCalls << oPrefix->CallAusCall(before->clCALL(), false, nullptr);
  if (ref > 0) baseCalls << oPrefix->CallAusCall(record.clCALL(), false, nullptr);
  baseCalls.removeDuplicates();
  openScratch();
  TdbContest& earlier = *scratch_;
  TdbContest judged(kopf_.GetQSOTyp(), log_, eTreiberSQLite);
  scratchRules_->leise = true;
  BaseCallRows rows(walk);
  for (const QString& baseCall : baseCalls) {
    if (baseCall.isEmpty()) continue;
    std::vector<std::tuple<std::int32_t, std::int32_t, int>> order;
    for (bool f = rows.erste(baseCall, QChar(0)); f; f = rows.naechste())
      order.emplace_back(walk.clDatum(), walk.clZeit(), walk.getWorkRefNr());
    std::sort(order.begin(), order.end());
    ok = ok && earlier.LeereTabelle(false);
    for (const auto& [datum, zeit, r] : order) {
      if (!ok || !record.FindByRef(r)) {
        ok = false;
        break;
      }
      judged.Clear();
      judged.copyFrom(&record, eDBcopyPrim, eDBAddStd);
      judged.setclistdoppelt(false);
      const DuplicateOutcome d = checkDuplicate(*scratchRules_, record.clCALL(), record.clBandcode(), record.clMode(),
                                                record.clDatum(), &rec_, &judged, t);
      const bool duplicate = d.refused || d.marked;
      if (duplicate != record.clistdoppelt()) {
        noteGroups(record);
        // A duplicate's values count for nothing: what they add to the
        // counts turns with the mark, noted while it is the old one.
        if (contributionsBefore_)
          for (const ValueGroup& g : valueGroups(record))
            if (!contributionsBefore_->contains(g)) (*contributionsBefore_)[g] = contributionOf(g, ref);
        flipped.insert(r);
        record.setclistdoppelt(duplicate);
        ok = record.Change(eDBChangeStd);
      }
      ok = ok && earlier.copyFrom(&record, eDBcopyAdd, eDBAddStd);
    }
  }
  if (ok && !baseCalls.isEmpty()) ok = earlier.LeereTabelle(false);

  for (const CorrectionGroup& g : groups)
    if (ok) ok = setMarks(g, ref, flipped);
  if (ok && contributionsBefore_) ok = countByDifference(before, ref, flipped);
  return ok;
}

// The mark of a group: on its first contact that is no duplicate, when the
// kind's test accepts the value for that contact; any other contact of the
// group that holds it (the one that came first before the change) loses
// it. The walk ends once it has passed both: the contacts after them never
// held the mark. ref: the changed contact; flipped: the contacts whose
// duplicate mark the change turned.
bool LogJudge::setMarks(const CorrectionGroup& g, int ref, const std::set<int>& flipped) {
  TdbContest& walk = *rows_;
  TSqLiteDriver* driver = logTable();
  if (!driver) return false;
  const auto [condition, values] = groupCondition(g.kind, g.value);
  SqlQuery q(driver->database());
  if (!q.prepare(u"SELECT hrowID FROM "_s + driver->tableName() + u" WHERE Bandcode=? AND "_s + condition +
                 u" ORDER BY Datum, Zeit, hrowID"_s) ||
      !q.bind({{}, QVariantList{QString(g.band)} + values}) || !q.open(true))
    return false;
  std::vector<std::uint8_t> columns;
  for (std::uint8_t n = 1; n <= 2; ++n)
    if (TContLogAlle::CheckMultiNamen(g.kind, n, &rec_)) columns.push_back(n);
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
      TdbContest& copy = scratchKind();
      copy.Clear();
      copy.copyFrom(&walk, eDBcopyPrim, eDBAddStd);
      const QString v = multiplierValues(copy)[g.kind].trimmed();
      mark = v == g.value && rules_.TestMulti(g.kind, v, QString(), &rec_, QString(), false, &kopf_, &copy);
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

// Contacts stored before others (a late entry in a batch, an import out of
// time order): whether the verdicts their saves gave them stand as the
// log's order of time gives them. A save judges the contact on every
// contact stored before it; the full road on the contacts made before it.
// A contact X stored late keeps its own verdicts, and leaves those of the
// contacts after it as they were, when among the contacts stored before it
//   - none of its base call was made after it, and
//   - for each of its values (X no duplicate), none that is no duplicate
//     exists, or the first of them was made before it.
// The rows are read once in the order they were stored.
bool LogJudge::lateContactsKeepVerdicts(int firstRow) {
  // A DXCC that counts on one side of Europe alone is no multiplier on the
  // other: the groups below would hold contacts the count passes over.
  if (!shortRoadPossible() || pointsReadTheLog(typ()) ||
      rec_.MultiSet.contains(mt::dxccEuropeOnly) || rec_.MultiSet.contains(mt::dxccOutsideEurope))
    return false;
  const std::vector<std::uint8_t> kinds = testedKinds();
  std::vector<bool> perMode;
  for (std::uint8_t k : kinds) perMode.push_back(countMode(k) == 2);

  std::unordered_map<QString, Moment> lastOfBaseCall;
  std::map<BandModeValue, Moment> firstOfValue;
  TdbContest& walk = *walk_;
  const multipliers::RecordColumnsOnly columns(&walk);
  for (bool f = walk.Erste(keyNummer, eDBLimitCache); f; f = walk.Naechste(true, true)) {
    // A contact moved to another band by an older version is passed over
    // by the multiplier count, but not by the duplicate rule.
    if (!walk.clZuBand_alt().isNull()) return false;
    const Moment t{walk.clDatum(), walk.clZeit()};
    const bool late = walk.getWorkRefNr() >= firstRow;
    const auto [base, added] = lastOfBaseCall.try_emplace(oPrefix->CallAusCall(walk.clCALL(), false, nullptr), t);
    if (!added) {
      if (late && base->second > t) return false;
      base->second = std::max(base->second, t);
    }
    if (walk.clistdoppelt()) continue;
    const QString mode(oModi->GetModeCode(walk.clMode()));
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      const QString v = countedValue(kinds[i], walk);
      // The count finds a value by its exact text.
      if (v != v.trimmed()) return false;
      if (v.isEmpty() || (kinds[i] == mt::dok && v == u"NM")) continue;
      const auto [group, first] =
          firstOfValue.try_emplace({kinds[i], v, walk.clBandcode(), perMode[i] ? mode : QString()}, t);
      if (first) continue;
      if (late && group->second > t) return false;
      group->second = std::min(group->second, t);
    }
  }
  return true;
}

// ---- The counts by difference

std::vector<LogJudge::ValueGroup> LogJudge::valueGroups(TdbContest& c) const {
  std::vector<ValueGroup> groups;
  for (std::uint8_t k : testedKinds()) {
    if (!multipliers::counted(k, rec_, true)) continue;
    const QString v = countedValue(k, c);
    if (!v.isEmpty()) groups.emplace_back(k, v, c.clBandcode());
  }
  return groups;
}

// What the contacts of the value add to the count of its band (once per
// mode when multipliers count per band and mode, as the count of a band
// does), passing over the contact of row exceptRef.
LogJudge::Contribution LogJudge::contributionOf(const ValueGroup& g, int exceptRef) {
  const auto& [k, v, band] = g;
  Contribution b;
  const auto countIn = [&, k = k, band = band, v = v](const QString& modeCode) {
    b.band += rules_._prim_Zaehle_Wert_auf_Band(k, band, v, exceptRef, b.m1, b.m2, b.m3, true, &rec_, modeCode,
                                                &kopf_, walk_.get());
  };
  if (rec_.MultiPro != 2) {
    countIn(QString());
  } else {
    for (int i = 1; i <= 100; ++i)
      if (!rec_.ModeArray[i].isEmpty()) countIn(QString(oModi->GetModeCode(rec_.ModeArray[i])));
  }
  return b;
}

void LogJudge::noteContributions(TdbContest& c, int exceptRef) {
  contributionsBefore_.reset();
  if (!countsByDifferencePossible()) return;
  std::map<ValueGroup, Contribution> contributions;
  for (const ValueGroup& g : valueGroups(c)) contributions[g] = contributionOf(g, exceptRef);
  contributionsBefore_ = std::move(contributions);
}

void LogJudge::noteContributionsAtTheLog(TdbContest& c) {
  // The contact was noted before another program changed the log: its
  // share in the counts that program left.
  if (!contributionsBefore_ && (countsCurrent() || takeStoredCounts())) noteContributions(c, 0);
}

// The counts after the change, from those before it; the points of the
// changed contact and of the contacts whose duplicate mark turned (flipped)
// are given again and stored. Inside the change's transaction.
bool LogJudge::countByDifference(TdbContest* before, int ref, const std::set<int>& flipped) {
  const QChar t = typ();
  LogCounts& c = counts_;
  TdbContest& walk = *rows_;
  const auto pointsSlot = [&](QChar b) { return GetBandIndex(b, rec_.MultiPro, t, false); };
  // The header counts the bands a to z, each at every place it has in the
  // band list.
  const auto headerRows = [&](QChar b, auto&& change) {
    if (b < u'a' || b > u'z') return;
    for (int i = 1; i <= 100; ++i)
      if (rec_.BandArray[i] == b) change(c.bandCounts[i], c.bandMulti[i]);
  };
  const auto countsContact = [&](TdbContest& q, int step) {
    if (const std::uint8_t s = pointsSlot(q.clBandcode()); s > 0) c.qso[s] += step;
    if (q.clZuBand_alt().isNull())
      headerRows(q.clBandcode(), [&](LogCounts::BandCounts& z, std::int32_t&) { z.qso += step; });
  };

  if (before) {
    if (const std::uint8_t s = pointsSlot(before->clBandcode()); s > 0) c.points[s] -= before->clPkt();
    countsContact(*before, -1);
  }
  std::set<int> rescored = flipped;
  if (ref > 0) rescored.insert(ref);
  for (int r : rescored) {
    if (!walk.FindByRef(r)) return false;
    if (r == ref) countsContact(walk, 1);
    const std::uint8_t s = pointsSlot(walk.clBandcode());
    const std::int32_t old = r == ref ? 0 : walk.clPkt();
    const auto p = std::uint16_t(pointFunction()(rec_, &kopf_, &walk, nullptr, nullptr, nullptr, nullptr));
    if (p != walk.clPkt()) {
      walk.setclPkt(p);
      if (!walk.Change(eDBChangeStd)) return false;
    }
    if (s > 0) c.points[s] += p - old;
  }

  std::set<ValueGroup> groups;
  for (const auto& [g, b] : *contributionsBefore_) groups.insert(g);
  if (ref > 0) {
    if (!walk.FindByRef(ref)) return false;
    for (const ValueGroup& g : valueGroups(walk)) groups.insert(g);
  }
  for (const ValueGroup& g : groups) {
    const auto noted = contributionsBefore_->find(g);
    const Contribution old = noted != contributionsBefore_->end() ? noted->second : contributionOf(g, ref);
    const Contribution now = contributionOf(g, 0);
    const QChar band = std::get<2>(g);
    if (band < u'a' || band > u'z') continue;
    if (const std::uint8_t s = GetBandIndex(band, rec_.MultiPro, t, true); s > 0)
      c.multipliers[s] += now.band - old.band;
    headerRows(band, [&](LogCounts::BandCounts& z, std::int32_t& multi) {
      multi += now.band - old.band;
      z.m1 = std::int16_t(z.m1 + now.m1 - old.m1);
      z.m2 = std::int16_t(z.m2 + now.m2 - old.m2);
      z.m3 = std::int16_t(z.m3 + now.m3 - old.m3);
    });
  }
  c.lastBand = walk.Letzte(keyNummer, eDBLimit1) ? walk.clBandcode() : QChar();
  return true;
}

}  // namespace qy
