// The counts after a correction or deletion judged again without a
// rebuild, taken by difference instead of from a count of the whole log.
//
// While nothing changed the log since the counts were taken (the log's
// stand is the one they were taken at when the contact is read for the
// change), the change moves
//   - the points and contacts of the changed contact's old and new band,
//     by its own points before and after and by those of the contacts
//     whose duplicate mark turned, when a contact's points follow from the
//     contact alone;
//   - the multipliers of each value the contact carried or carries, on its
//     band: a band's count is the sum over its values, and what a value
//     adds depends on the contacts of that value on that band alone (in
//     the order of the kind's key, duplicates or not). So each such value
//     is counted on its own before the change (when LadeKontakt reads the
//     contact, or without the changed contact for a value it takes on) and
//     after it, and the counts move by the difference.
// The lists of the current band are counted anew. What this cannot tell
// takes the count of the whole log: points that look at other contacts,
// multipliers over all bands, kinds other than those of the short road.

#include "contest/log/cont_log_alle.h"
#include "contest/multipliers/held_rows.h"
#include "contest/points/point_rules.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "logwindow/model/contest_log_model.h"
#include "logwindow/model/correction_values.h"
#include "logwindow/model/multiplier_kinds.h"
#include "refdata/modes/modi.h"
#include "storage/database/sql_query.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/dbtreiber.h"

namespace qy {

using namespace Qt::StringLiterals;

namespace {

TSqLiteDriver* driverOf(const std::unique_ptr<TdbContest>& t) {
  TdbTreiber* db = t ? t->getDB() : nullptr;
  return db ? db->sqlite() : nullptr;
}

QString triggerOf(const QString& table) { return u"qy_schreibstand_"_s + table + u'_'; }

const std::pair<QString, QString> triggerKinds[] = {
    {u"i"_s, u"INSERT"_s}, {u"u"_s, u"UPDATE"_s}, {u"d"_s, u"DELETE"_s}};

}  // namespace

// How many rows were written to the log's QSO table through this
// connection, by whatever table object or statement: temporary triggers
// count them in a temporary table. Commits of other connections are seen
// apart (logChangedElsewhere). Triggers that were dropped (or lost with
// their table) count again from a number never given before; 0 when it
// cannot be told.
quint64 ContestLogModel::logWriteStamp() const {
  TSqLiteDriver* driver = driverOf(dbContestQSO);
  if (!driver) return 0;
  const QString table = driver->tableName();
  SqlQuery q(driver->database());
  const auto run = [&q](const QString& sql, const QVariantList& werte = {}) {
    return q.prepare(sql) && q.bind({{}, werte}) && q.execute();
  };
  const auto number = [&q](const QString& sql, const QVariantList& werte) -> std::optional<qint64> {
    if (!q.prepare(sql) || !q.bind({{}, werte}) || !q.open() || q.recordCount() != 1) return std::nullopt;
    return q.valueAt(0, 0).toLongLong();
  };
  const QString trigger = triggerOf(table);
  if (!run(u"CREATE TEMP TABLE IF NOT EXISTS qy_schreibstand(tabelle TEXT PRIMARY KEY, n INTEGER NOT NULL)"_s))
    return 0;
  const std::optional<qint64> triggering =
      number(u"SELECT COUNT(*) FROM temp.sqlite_master WHERE type='trigger' AND tbl_name=? AND name LIKE ?"_s,
             {table, trigger + u'%'});
  if (!triggering) return 0;
  if (*triggering != 3) {
    if (!run(u"INSERT INTO qy_schreibstand VALUES(?, 1) ON CONFLICT(tabelle) DO UPDATE SET n = n + 1"_s, {table}))
      return 0;
    for (const auto& [name, ereignis] : triggerKinds) {
      if (!run(u"CREATE TEMP TRIGGER IF NOT EXISTS \""_s + trigger + name + u"\" AFTER "_s + ereignis +
               u" ON main.\""_s + table + u"\" BEGIN UPDATE qy_schreibstand SET n = n + 1 WHERE tabelle = '"_s + table +
               u"'; END"_s))
        return 0;
    }
  }
  const std::optional<qint64> n = number(u"SELECT n FROM qy_schreibstand WHERE tabelle=?"_s, {table});
  return n ? quint64(*n) : 0;
}

void ContestLogModel::forgetWriteStamp() {
  TSqLiteDriver* driver = driverOf(dbContestQSO);
  if (!driver) return;
  SqlQuery q(driver->database());
  for (const auto& [name, ereignis] : triggerKinds)
    if (!q.prepare(u"DROP TRIGGER IF EXISTS temp.\""_s + triggerOf(driver->tableName()) + name + u'"') || !q.bind({}) ||
        !q.execute())
      return;
}

bool ContestLogModel::totalsByDifferencePossible() {
  const TContestRec& rec = contestRec();
  if (rec.MultiPro != 0 && rec.MultiPro != 2) return false;
  if (pointsReadTheLog(GetTyp()) || !shortRoadPossible()) return false;
  for (std::uint8_t k : countedMultiKinds)
    if (multipliers::counted(k, rec, true) && !quickKind(k)) return false;
  return true;
}

void ContestLogModel::noteContributionsBefore() {
  contributionsBefore_.reset();
  countedWhenLoaded_ = multipliers_.MultiesInitialisiert && lastCount_.stamp != 0 &&
                       lastCount_.stamp == logWriteStamp() && !logChangedElsewhere();
  if (!countedWhenLoaded_ || !totalsByDifferencePossible()) return;
  std::map<ValueGroup, Contribution> contributions;
  for (const ValueGroup& g : valueGroups(*beforeCorrection_)) contributions[g] = contributionOf(g, 0);
  contributionsBefore_ = std::move(contributions);
}

std::vector<ContestLogModel::ValueGroup> ContestLogModel::valueGroups(TdbContest& c) const {
  std::vector<ValueGroup> groups;
  for (std::uint8_t k : countedMultiKinds) {
    if (!multipliers::counted(k, contestRec(), true)) continue;
    const QString v = countedValue(k, c);
    if (!v.isEmpty()) groups.emplace_back(k, v, c.clBandcode());
  }
  return groups;
}

// What the contacts of the value add to the count of its band (once per
// mode when multipliers count per band and mode, as the count of a band
// does) and to the header's count.
ContestLogModel::Contribution ContestLogModel::contributionOf(const ValueGroup& g, int exceptRef) {
  TContestRec& rec = contestRec();
  const auto& [k, v, band] = g;
  Contribution b;
  const auto countIn = [&, k = k, band = band, v = v](const QString& modeCode) {
    std::int16_t m1 = 0, m2 = 0, m3 = 0;
    b.band += contlogalle->_prim_Zaehle_Wert_auf_Band(k, band, v, exceptRef, m1, m2, m3, false, &rec, modeCode, &kopf(),
                                                      dbContestTempIntern.get());
    b.kopf += contlogalle->_prim_Zaehle_Wert_auf_Band(k, band, v, exceptRef, b.m1, b.m2, b.m3, true, &rec, modeCode,
                                                      &kopf(), dbContestTempIntern.get());
  };
  if (rec.MultiPro != 2) {
    countIn(QString());
  } else {
    for (int i = 1; i <= 100; ++i)
      if (!rec.ModeArray[i].isEmpty()) countIn(QString(oModi->GetModeCode(rec.ModeArray[i])));
  }
  return b;
}

// The counts after the change, from those before it; the points of the
// changed contact and of the contacts whose duplicate mark turned (flipped)
// are given again and stored. Inside the short road's transaction.
bool ContestLogModel::countTotalsAfter(TdbContest* before, int ref, const std::set<int>& flipped, TdbContest& walk,
                                       LastCount& totals) {
  const TContestRec& rec = contestRec();
  const QChar typ = GetTyp();
  totals = lastCount_;
  const auto pointsSlot = [&](QChar b) { return GetBandIndex(b, rec.MultiPro, typ, false); };
  // The header counts the bands a to z, each at every place it has in the
  // band list.
  const auto headerRows = [&](QChar b, auto&& tue) {
    if (b < u'a' || b > u'z') return;
    for (int i = 1; i <= 100; ++i)
      if (rec.BandArray[i] == b) tue(totals.headerCounts[i], totals.headerMulti[i]);
  };
  const auto countsContact = [&](TdbContest& c, int step) {
    if (const std::uint8_t s = pointsSlot(c.clBandcode()); s > 0) totals.qso[s] += step;
    if (c.clZuBand_alt().isNull()) headerRows(c.clBandcode(), [&](BandCounts& z, std::int32_t&) { z.qso += step; });
  };

  if (before) {
    if (const std::uint8_t s = pointsSlot(before->clBandcode()); s > 0) totals.points[s] -= before->clPkt();
    countsContact(*before, -1);
  }
  if (ref == 0) --totals.wagQSO;
  std::set<int> rescored = flipped;
  if (ref > 0) rescored.insert(ref);
  for (int r : rescored) {
    if (!walk.FindByRef(r)) return false;
    if (r == ref) countsContact(walk, 1);
    const std::uint8_t s = pointsSlot(walk.clBandcode());
    if (s == 0) continue;
    const std::int32_t old = r == ref ? 0 : walk.clPkt();
    const auto p = std::uint16_t(punkteFunktion()(rec, &kopf(), &walk, nullptr, nullptr, nullptr, nullptr));
    if (p != walk.clPkt()) {
      walk.setclPkt(p);
      if (!walk.Change(eDBChangeStd)) return false;
    }
    totals.points[s] += p - old;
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
    if (const std::uint8_t s = GetBandIndex(band, rec.MultiPro, typ, true); s > 0)
      totals.multiCounts[s] += now.band - old.band;
    headerRows(band, [&](BandCounts& z, std::int32_t& multi) {
      multi += now.kopf - old.kopf;
      z.m1 = std::int16_t(z.m1 + now.m1 - old.m1);
      z.m2 = std::int16_t(z.m2 + now.m2 - old.m2);
      z.m3 = std::int16_t(z.m3 + now.m3 - old.m3);
    });
  }
  if (walk.Letzte(keyNummer, eDBLimit1)) totals.startband = walk.clBandcode();
  return true;
}

void ContestLogModel::takeTotals(const LastCount& totals) {
  NimmNeuMultiesZurueck();
  multipliers_.arrPunkte = totals.points;
  multipliers_.arrQSO = totals.qso;
  multipliers_.arrMulties = totals.multiCounts;
  multipliers_.wagQSO = totals.wagQSO;
  wagstartband = totals.startband;
  // The lists of the current band counted anew, the panel shown.
  multipliers_.listsFor.clear();
  ZaehleAktMulties();
  writeHeader(totals.headerMulti, totals.headerCounts);
  lastCount_ = totals;
  AktualisiereMultiesUndPunkteImEditor(false);
  lastCount_.stamp = logWriteStamp();
}

}  // namespace qy
