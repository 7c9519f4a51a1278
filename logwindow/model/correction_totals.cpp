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

QString triggerOf(const QString& tabelle) { return u"qy_schreibstand_"_s + tabelle + u'_'; }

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
  TSqLiteDriver* treiber = driverOf(dbContestQSO);
  if (!treiber) return 0;
  const QString tabelle = treiber->tableName();
  SqlQuery q(treiber->database());
  const auto fuehreAus = [&q](const QString& sql, const QVariantList& werte = {}) {
    return q.prepare(sql) && q.bind({{}, werte}) && q.execute();
  };
  const auto zahl = [&q](const QString& sql, const QVariantList& werte) -> std::optional<qint64> {
    if (!q.prepare(sql) || !q.bind({{}, werte}) || !q.open() || q.recordCount() != 1) return std::nullopt;
    return q.valueAt(0, 0).toLongLong();
  };
  const QString ausloeser = triggerOf(tabelle);
  if (!fuehreAus(u"CREATE TEMP TABLE IF NOT EXISTS qy_schreibstand(tabelle TEXT PRIMARY KEY, n INTEGER NOT NULL)"_s))
    return 0;
  const std::optional<qint64> ausloesende =
      zahl(u"SELECT COUNT(*) FROM temp.sqlite_master WHERE type='trigger' AND tbl_name=? AND name LIKE ?"_s,
           {tabelle, ausloeser + u'%'});
  if (!ausloesende) return 0;
  if (*ausloesende != 3) {
    if (!fuehreAus(u"INSERT INTO qy_schreibstand VALUES(?, 1) ON CONFLICT(tabelle) DO UPDATE SET n = n + 1"_s,
                   {tabelle}))
      return 0;
    for (const auto& [name, ereignis] : triggerKinds) {
      if (!fuehreAus(u"CREATE TEMP TRIGGER IF NOT EXISTS \""_s + ausloeser + name + u"\" AFTER "_s + ereignis +
                     u" ON main.\""_s + tabelle + u"\" BEGIN UPDATE qy_schreibstand SET n = n + 1 WHERE tabelle = '"_s +
                     tabelle + u"'; END"_s))
        return 0;
    }
  }
  const std::optional<qint64> n = zahl(u"SELECT n FROM qy_schreibstand WHERE tabelle=?"_s, {tabelle});
  return n ? quint64(*n) : 0;
}

void ContestLogModel::forgetWriteStamp() {
  TSqLiteDriver* treiber = driverOf(dbContestQSO);
  if (!treiber) return;
  SqlQuery q(treiber->database());
  for (const auto& [name, ereignis] : triggerKinds)
    if (!q.prepare(u"DROP TRIGGER IF EXISTS temp.\""_s + triggerOf(treiber->tableName()) + name + u'"') ||
        !q.bind({}) || !q.execute())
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
  std::map<ValueGroup, Contribution> beitraege;
  for (const ValueGroup& g : valueGroups(*beforeCorrection_)) beitraege[g] = contributionOf(g, 0);
  contributionsBefore_ = std::move(beitraege);
}

std::vector<ContestLogModel::ValueGroup> ContestLogModel::valueGroups(TdbContest& c) const {
  std::vector<ValueGroup> gruppen;
  for (std::uint8_t k : countedMultiKinds) {
    if (!multipliers::counted(k, contestRec(), true)) continue;
    const QString v = countedValue(k, c);
    if (!v.isEmpty()) gruppen.emplace_back(k, v, c.clBandcode());
  }
  return gruppen;
}

// What the contacts of the value add to the count of its band (once per
// mode when multipliers count per band and mode, as the count of a band
// does) and to the header's count.
ContestLogModel::Contribution ContestLogModel::contributionOf(const ValueGroup& g, int ohneRef) {
  TContestRec& rec = contestRec();
  const auto& [k, v, band] = g;
  Contribution b;
  const auto zaehle = [&](const QString& modus) {
    std::int16_t m1 = 0, m2 = 0, m3 = 0;
    b.band += contlogalle->_prim_Zaehle_Wert_auf_Band(k, band, v, ohneRef, m1, m2, m3, false, &rec, modus, &kopf(),
                                                      dbContestTempIntern.get());
    b.kopf += contlogalle->_prim_Zaehle_Wert_auf_Band(k, band, v, ohneRef, b.m1, b.m2, b.m3, true, &rec, modus,
                                                      &kopf(), dbContestTempIntern.get());
  };
  if (rec.MultiPro != 2) {
    zaehle(QString());
  } else {
    for (int i = 1; i <= 100; ++i)
      if (!rec.ModeArray[i].isEmpty()) zaehle(QString(oModi->GetModeCode(rec.ModeArray[i])));
  }
  return b;
}

// The counts after the change, from those before it; the points of the
// changed contact and of the contacts whose duplicate mark turned (gekippt)
// are given again and stored. Inside the short road's transaction.
bool ContestLogModel::countTotalsAfter(TdbContest* vorher, int ref, const std::set<int>& gekippt, TdbContest& lauf,
                                       LastCount& neu) {
  const TContestRec& rec = contestRec();
  const QChar typ = GetTyp();
  neu = lastCount_;
  const auto punkteSlot = [&](QChar b) { return GetBandIndex(b, rec.MultiPro, typ, false); };
  // The header counts the bands a to z, each at every place it has in the
  // band list.
  const auto kopfZeilen = [&](QChar b, auto&& tue) {
    if (b < u'a' || b > u'z') return;
    for (int i = 1; i <= 100; ++i)
      if (rec.BandArray[i] == b) tue(neu.headerCounts[i], neu.headerMulti[i]);
  };
  const auto zaehltKontakt = [&](TdbContest& c, int schritt) {
    if (const std::uint8_t s = punkteSlot(c.clBandcode()); s > 0) neu.qso[s] += schritt;
    if (c.clZuBand_alt().isNull()) kopfZeilen(c.clBandcode(), [&](BandCounts& z, std::int32_t&) { z.qso += schritt; });
  };

  if (vorher) {
    if (const std::uint8_t s = punkteSlot(vorher->clBandcode()); s > 0) neu.points[s] -= vorher->clPkt();
    zaehltKontakt(*vorher, -1);
  }
  if (ref == 0) --neu.wagQSO;
  std::set<int> neuBepunktet = gekippt;
  if (ref > 0) neuBepunktet.insert(ref);
  for (int r : neuBepunktet) {
    if (!lauf.FindByRef(r)) return false;
    if (r == ref) zaehltKontakt(lauf, 1);
    const std::uint8_t s = punkteSlot(lauf.clBandcode());
    if (s == 0) continue;
    const std::int32_t alt = r == ref ? 0 : lauf.clPkt();
    const auto p = std::uint16_t(punkteFunktion()(rec, &kopf(), &lauf, nullptr, nullptr, nullptr, nullptr));
    if (p != lauf.clPkt()) {
      lauf.setclPkt(p);
      if (!lauf.Change(eDBChangeStd)) return false;
    }
    neu.points[s] += p - alt;
  }

  std::set<ValueGroup> gruppen;
  for (const auto& [g, b] : *contributionsBefore_) gruppen.insert(g);
  if (ref > 0) {
    if (!lauf.FindByRef(ref)) return false;
    for (const ValueGroup& g : valueGroups(lauf)) gruppen.insert(g);
  }
  for (const ValueGroup& g : gruppen) {
    const auto gemerkt = contributionsBefore_->find(g);
    const Contribution alt = gemerkt != contributionsBefore_->end() ? gemerkt->second : contributionOf(g, ref);
    const Contribution jetzt = contributionOf(g, 0);
    const QChar band = std::get<2>(g);
    if (band < u'a' || band > u'z') continue;
    if (const std::uint8_t s = GetBandIndex(band, rec.MultiPro, typ, true); s > 0)
      neu.multiCounts[s] += jetzt.band - alt.band;
    kopfZeilen(band, [&](BandCounts& z, std::int32_t& multi) {
      multi += jetzt.kopf - alt.kopf;
      z.m1 = std::int16_t(z.m1 + jetzt.m1 - alt.m1);
      z.m2 = std::int16_t(z.m2 + jetzt.m2 - alt.m2);
      z.m3 = std::int16_t(z.m3 + jetzt.m3 - alt.m3);
    });
  }
  if (lauf.Letzte(keyNummer, eDBLimit1)) neu.startband = lauf.clBandcode();
  return true;
}

void ContestLogModel::takeTotals(const LastCount& neu) {
  NimmNeuMultiesZurueck();
  multipliers_.arrPunkte = neu.points;
  multipliers_.arrQSO = neu.qso;
  multipliers_.arrMulties = neu.multiCounts;
  multipliers_.wagQSO = neu.wagQSO;
  wagstartband = neu.startband;
  // The lists of the current band counted anew, the panel shown.
  multipliers_.listsFor.clear();
  ZaehleAktMulties();
  writeHeader(neu.headerMulti, neu.headerCounts);
  lastCount_ = neu;
  AktualisiereMultiesUndPunkteImEditor(false);
  lastCount_.stamp = logWriteStamp();
}

}  // namespace qy
