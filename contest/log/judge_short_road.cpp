// The short road of a change: a contact stored before others (a late
// entry), corrected or deleted, and the log judged again only where the
// change can move a verdict.
//
// Judged in the order the contacts were made, a contact's verdicts depend
// on the contacts before it alone, and only on some of them: the duplicate
// rule on those of the same base call, the multiplier test of a value on
// those carrying the same value (on the same band, and mode, where the kind
// counts so): whether one of them counts, being no duplicate (and, where
// the contest asks, carrying its keyword in the received exchange). Of the
// contacts of a value only the first that counts can bring it as a new
// multiplier: every later one finds it worked, and one that does not count
// cannot bring it. So a change can move only
//   - the duplicate marks of the contacts of the old and the new base call,
//     which the duplicate rule decides again in time order on a scratch log
//     holding the contacts before each one;
//   - the multiplier columns of the changed contact, of the contacts whose
//     duplicate mark turned, and of the first contact that counts, before
//     and after the change, of every value they carried or carry: each of
//     them is judged again on the contacts made before it, as the full road
//     judges it (the contacts of other values keep their columns);
//   - the points of the changed contact and of the contacts whose duplicate
//     mark turned, where a contact's points follow from the contact alone;
//   - the counts of each such value: a count is the sum over its values,
//     and what a value adds depends on the contacts of that value (on that
//     band) alone. Each value is counted on its own before the change and
//     after it, and the counts move by the difference.
// The full road gives the same, and is taken for what this cannot tell
// exactly: a contact moved to another band by an older version among the
// contacts of a value, a value kept with spaces around it, a value counted
// once over all bands that a contact carries on a band the contest does not
// list, counts not taken at the log's stand before the change.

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
#include "contest/records/count_mode.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/kind_columns.h"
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

// The kinds whose contacts the batch of an import finds by their columns
// (lateContactsKeepVerdicts).
bool quickKind(std::uint8_t k) {
  return k == mt::dxcc || k == mt::prefix || k == mt::dok || k == mt::locator4 || k == mt::locator6;
}

using Moment = std::pair<std::int32_t, std::int32_t>;  // date, time

// A multiplier value of a kind on a band (and in a mode, by its code, when
// the kind counts per band and mode).
using BandModeValue = std::tuple<std::uint8_t, QString, QChar, QString>;

}  // namespace

// A multiplier value of a kind, on a band (null: on every band, where the
// kind counts once over all bands) and in a mode (by its code, where it
// counts per band and mode): the contacts whose test of the kind looks at
// each other.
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
  // Type 6 lets a contact count only with a part of its exchange, which
  // the test of the country alone asks for.
  if (typ() == u'6')
    for (std::uint8_t k : testedKinds())
      if (k != mt::dxcc) return false;
  return true;
}

bool LogJudge::firstContactDecides() const {
  const QChar t = typ();
  // In type L every DOK is new; types 6 and Z test a multiplier on parts of
  // the exchange the count does not read; a keyword in the received
  // exchange decides whether a contact counts.
  if (t == u'L' || t == u'6' || t == u'Z' || !rec_.KennwortInRSTrMulti.trimmed().isEmpty()) return false;
  const std::vector<std::uint8_t> kinds = testedKinds();
  for (std::uint8_t k : kinds)
    if (!quickKind(k) || !perBand(testMode(rec_, k))) return false;
  // Each of the two stored multiplier columns holds one kind.
  for (std::uint8_t n = 1; n <= 2; ++n) {
    const auto holder = std::count_if(kinds.begin(), kinds.end(),
                                      [&](std::uint8_t k) { return TContLogAlle::CheckMultiNamen(k, n, &rec_); });
    if (holder > 1) return false;
  }
  return true;
}

bool LogJudge::countsByDifferencePossible() const {
  // Where points read the log, a change that moves other contacts' points
  // is counted whole (pointsOfOthersMove).
  if (!shortRoadPossible()) return false;
  // Counted once over all bands, the log's count is that of the band
  // list's first band: none without one.
  const bool logPerBand = qy::countsPerBand(rec_);
  if (!logPerBand && rec_.BandArray[1].isNull()) return false;
  // Each kind is counted as the log is: per band where the log counts per
  // band, once where it counts once.
  for (std::uint8_t k : testedKinds())
    if (multipliers::counted(k, rec_, true) && perBand(countedMode(rec_, k)) != logPerBand) return false;
  return true;
}

std::vector<LogJudge::CorrectionGroup> LogJudge::markGroups(TdbContest& c, bool& spaced) const {
  std::vector<CorrectionGroup> groups;
  const QString modeCode(oModi->GetModeCode(c.clMode()));
  for (std::uint8_t k : testedKinds()) {
    const QString v = multipliers::countedValue(k, c, rec_);
    if (v.trimmed().isEmpty()) continue;
    // A value kept with spaces around it is sought without them.
    if (v != v.trimmed()) spaced = true;
    const CountMode m = testMode(rec_, k);
    groups.push_back({k, v, perBand(m) ? c.clBandcode() : QChar(), m == CountMode::perBandAndMode ? modeCode : QString()});
  }
  return groups;
}

bool LogJudge::counts(std::uint8_t k, TdbContest& c, bool duplicate) const {
  return !duplicate && (typ() != u'6' || multipliers::exchangePartCounts(c.clRSTr())) &&
         rules_.TestMulti(k, multipliers::countedValue(k, c, rec_).trimmed(), QString(), &rec_, QString(), false,
                          &kopf_, &c);
}

bool LogJudge::rejudgeChange(TdbContest* before, int ref) {
  const QChar t = typ();
  TdbContest& walk = *walk_;
  TdbContest& record = *rows_;
  std::set<CorrectionGroup> groups;
  // The contacts judged again: the changed one, those whose duplicate mark
  // turned, and the first that counts of each value, before and after.
  std::set<int> judgedAgain;
  std::set<int> flipped;
  bool spaced = false;
  // The groups of the changed contact before and after, and those of the
  // contacts whose duplicate mark turned.
  std::set<CorrectionGroup> beforeGroups, afterGroups, flippedGroups;
  const auto noteGroups = [&](TdbContest& c, std::set<CorrectionGroup>& of) {
    for (const CorrectionGroup& g : markGroups(c, spaced)) {
      groups.insert(g);
      of.insert(g);
    }
  };
  if (before) noteGroups(*before, beforeGroups);

  // The changed contact's district letter, as the full road stores it
  // before its verdicts.
  if (ref > 0) {
    if (!record.FindByRef(ref)) return false;
    setDistrict(record);
    if (!record.Change(eDBChangeStd)) return false;
    noteGroups(record, afterGroups);
    judgedAgain.insert(ref);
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
  bool ok = !spaced;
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
        noteGroups(record, flippedGroups);
        // A duplicate's values count for nothing: what they add to the
        // counts turns with the mark, noted while it is the old one.
        noteContributionsBefore(record, ref);
        flipped.insert(r);
        judgedAgain.insert(r);
        record.setclistdoppelt(duplicate);
        ok = record.Change(eDBChangeStd);
      }
      ok = ok && earlier.copyFrom(&record, eDBcopyAdd, eDBAddStd);
    }
  }
  if (ok && !baseCalls.isEmpty()) ok = earlier.LeereTabelle(false);

  // A group the changed contact stays in, at the same moment, counting as
  // it did, and no contact of which turned its duplicate mark, keeps the
  // first contact that counts, and with it every verdict but the changed
  // contact's own, which is judged again all the same: it is not walked.
  const auto unmoved = [&](const CorrectionGroup& g) {
    if (!before || ref <= 0 || !beforeGroups.contains(g) || !afterGroups.contains(g) || flippedGroups.contains(g))
      return false;
    return before->clDatum() == record.clDatum() && before->clZeit() == record.clZeit() &&
           counts(g.kind, *before, before->clistdoppelt()) == counts(g.kind, record, record.clistdoppelt());
  };
  if (ok && ref > 0) ok = record.FindByRef(ref);
  for (const CorrectionGroup& g : groups)
    if (ok && !unmoved(g)) ok = firstCounting(g, ref, flipped, judgedAgain);
  if (ok) ok = judgeMultipliersAgain(judgedAgain, ref);
  if (ok && contributionsBefore_) ok = countByDifference(before, ref, flipped);
  return ok;
}

// The first contact of a group that counts now, and the first other than
// the changed one that counted before the change (flipped: the contacts
// whose duplicate mark the change turned), into rows: the walk ends once
// it has passed both.
bool LogJudge::firstCounting(const CorrectionGroup& g, int ref, const std::set<int>& flipped, std::set<int>& rows) {
  TdbContest& walk = *rows_;
  std::vector<int> candidates;
  if (!rowsWithValue(walk, g.kind, g.value, g.band, candidates)) return false;
  // A value counted once over all bands is found on a band of the band list
  // alone (but in two contests).
  const QChar t = typ();
  const auto listed = [&](QChar band) {
    if (!g.band.isNull() || t == u'i' || t == QChar(5)) return true;
    for (int i = 1; i <= 100; ++i)
      if (rec_.BandArray[i] == band) return true;
    return false;
  };
  bool first = false;
  bool oldFirst = false;
  for (std::size_t row = 0; row < candidates.size() && !(first && oldFirst); ++row) {
    if (!walk.FindByRef(candidates[row])) return false;
    if (multipliers::countedValue(g.kind, walk, rec_) != g.value) continue;
    // A contact moved by an older version is passed over by the count.
    if (!walk.clZuBand_alt().isNull() || !listed(walk.clBandcode())) return false;
    if (!g.mode.isEmpty() && QString(oModi->GetModeCode(walk.clMode())) != g.mode) continue;
    const int r = walk.getWorkRefNr();
    if (!first && counts(g.kind, walk, walk.clistdoppelt())) {
      first = true;
      rows.insert(r);
    }
    if (!oldFirst && r != ref && counts(g.kind, walk, walk.clistdoppelt() != flipped.contains(r))) {
      oldFirst = true;
      rows.insert(r);
    }
  }
  return true;
}

// The multiplier columns of the contacts of rows, each judged again on the
// contacts made before it, in time order, as the full road judges them (ref:
// the changed contact).
bool LogJudge::judgeMultipliersAgain(const std::set<int>& rows, int ref) {
  TdbContest& q = *rows_;
  std::vector<std::tuple<std::int32_t, std::int32_t, int>> order;
  for (int r : rows) {
    if (!q.FindByRef(r)) return false;
    order.emplace_back(q.clDatum(), q.clZeit(), r);
  }
  std::sort(order.begin(), order.end());
  if (!openMadeBefore()) return false;
  const Replaying replaying{*this};
  if (!entry_) entry_ = std::make_unique<TdbContest>(kopf_.GetQSOTyp(), log_, eTreiberSQLite);
  TdbContest& judged = *entry_;
  for (const auto& [datum, zeit, r] : order) {
    if (!q.FindByRef(r) || !stopMadeBeforeAt(datum, zeit, r)) return false;
    judged.Clear();
    judged.copyFrom(&q, eDBcopyPrim, eDBAddStd);
    testMultipliers(judged, false);
    if (judged.clMulti() == q.clMulti() && judged.clmulti2() == q.clmulti2()) continue;
    // A count that reads the columns (member numbers) moves with them:
    // what the contact's values added is noted with its old columns.
    if (r != ref) noteContributionsBefore(q, ref);
    q.setclMulti(judged.clMulti());
    q.setclmulti2(judged.clmulti2());
    if (!q.Change(eDBChangeStd)) return false;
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
  if (!firstContactDecides() || pointsReadTheLog(typ()) ||
      rec_.MultiSet.contains(mt::dxccEuropeOnly) || rec_.MultiSet.contains(mt::dxccOutsideEurope))
    return false;
  const std::vector<std::uint8_t> kinds = testedKinds();
  std::vector<bool> perMode;
  for (std::uint8_t k : kinds) perMode.push_back(testMode(rec_, k) == CountMode::perBandAndMode);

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
      const QString v = multipliers::countedValue(kinds[i], walk, rec_);
      // The count finds a value by its exact text.
      if (v != v.trimmed()) return false;
      if (v.isEmpty() || !counts(kinds[i], walk, false)) continue;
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
    const QString v = multipliers::countedValue(k, c, rec_);
    if (!v.isEmpty()) groups.emplace_back(k, v, perBand(countedMode(rec_, k)) ? c.clBandcode() : QChar());
  }
  return groups;
}

// What the contacts of the value add to the count of its band, or of the
// log where it counts once over all bands (once per mode when multipliers
// count per band and mode, as the count of a band does), passing over the
// contact of row exceptRef.
LogJudge::Contribution LogJudge::contributionOf(const ValueGroup& g, int exceptRef) {
  const auto& [k, v, band] = g;
  Contribution b;
  const CountMode mode = countedMode(rec_, k);
  const QChar walked = band.isNull() ? rec_.BandArray[1] : band;
  const auto countIn = [&, k = k, v = v](const QString& modeCode) {
    b.band += rules_._prim_Zaehle_Wert_auf_Band(k, walked, v, exceptRef, b.m1, b.m2, b.m3, true, &rec_, modeCode,
                                                &kopf_, walk_.get(), mode);
  };
  if (mode != CountMode::perBandAndMode) {
    countIn(QString());
  } else {
    for (int i = 1; i <= 100; ++i)
      if (!rec_.ModeArray[i].isEmpty()) countIn(QString(oModi->GetModeCode(rec_.ModeArray[i])));
  }
  return b;
}

void LogJudge::noteContributionsBefore(TdbContest& c, int ref) {
  if (!contributionsBefore_) return;
  for (const ValueGroup& g : valueGroups(c))
    if (!contributionsBefore_->contains(g)) (*contributionsBefore_)[g] = contributionOf(g, ref);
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
  LogCounts& c = kept_->counts();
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
    c.contacts += step;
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
    const auto moved = [&](LogCounts::BandCounts& z, std::int32_t& multi) {
      multi += now.band - old.band;
      z.m1 = std::int16_t(z.m1 + now.m1 - old.m1);
      z.m2 = std::int16_t(z.m2 + now.m2 - old.m2);
      z.m3 = std::int16_t(z.m3 + now.m3 - old.m3);
    };
    // Counted once over all bands: the log's count, in the header with the
    // band list's first band.
    const QChar band = std::get<2>(g);
    if (band.isNull()) {
      c.multipliers[1] += now.band - old.band;
      moved(c.bandCounts[1], c.bandMulti[1]);
      continue;
    }
    if (band < u'a' || band > u'z') continue;
    if (const std::uint8_t s = GetBandIndex(band, rec_.MultiPro, t, true); s > 0)
      c.multipliers[s] += now.band - old.band;
    headerRows(band, moved);
  }
  c.lastBand = walk.Letzte(keyNummer, eDBLimit1) ? walk.clBandcode() : QChar();
  return true;
}

}  // namespace qy
