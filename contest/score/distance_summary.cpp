// The summary of a distance log: one walk over its contacts, the header's
// fields that keep it, and the score it makes.

#include "contest/score/distance_summary.h"

#include <QSet>
#include <algorithm>
#include <limits>

#include "contest/multipliers/multiplier_rules.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"

namespace qy {
namespace {

// Walks a contact table once to total its distance, distinct locator fields, countries and
// farthest contact, then carries those totals through the header into a score. keepInHeader and
// keptSummary are a pair: the second reads back what the first wrote, so a score taken from the
// header is as current as the last write. scoresDistance picks, for the log and for a single
// contact, between distance and ordinary points.
constexpr std::uint8_t genericVhf = 48;

// A count in a header field of type T, which holds no more than its
// largest value.
template <class T>
T fitted(std::int64_t n) {
  // Limits the count in 64 bits before narrowing it, so a large one stops at the field's limit
  // instead of wrapping: 70000 in a 16-bit field becomes 65535, not 4464.
  return T(std::clamp<std::int64_t>(n, 0, std::numeric_limits<T>::max()));
}

}  // namespace

bool scoresDistance(std::uint8_t typ) { return typ == genericVhf; }

DistanceSummary distanceSummary(TdbContest& qso, QChar band) {
  DistanceSummary s;
  QSet<QString> squares, countries;
  const multipliers::RecordColumnsOnly columns(&qso);
  for (bool found = qso.Erste(keyDatumZeit, eDBLimitAll); found; found = qso.Naechste(true, true)) {
    if (qso.clistdoppelt() || (!band.isNull() && qso.clBandcode() != band)) continue;
    ++s.contacts;
    const std::int32_t km = qso.clkm();
    s.km += km;
    const QString square = qso.clLOC().left(4).trimmed().toUpper();
    if (!square.isEmpty()) squares.insert(square);
    const QString country = qso.clDXCC().trimmed().toUpper();
    if (!country.isEmpty()) countries.insert(country);
    // The empty call lets the first contact in even at 0 km; after that the strict comparison
    // keeps the earlier of two equal distances in walk order.
    if (s.odxCall.isEmpty() || km > s.odxKm) {
      s.odxKm = km;
      s.odxCall = qso.clCALL();
      s.odxLocator = qso.clLOC();
    }
  }
  s.squares = squares.size();
  s.countries = countries.size();
  return s;
}

void keepInHeader(TContestKopf& kopf, const DistanceSummary& summary) {
  kopf.GesKm = fitted<std::int32_t>(summary.km);
  kopf.GrossF = fitted<std::uint16_t>(summary.squares);
  kopf.Laender = fitted<std::uint16_t>(summary.countries);
  kopf.Verbindg = fitted<std::uint16_t>(summary.contacts);
  kopf.ODX = fitted<std::int32_t>(summary.odxKm);
}

// The call and locator stay empty here, so in a kept summary an empty odxCall does not mean a log
// without contacts.
DistanceSummary keptSummary(const TContestKopf& kopf) {
  DistanceSummary s;
  s.km = kopf.GesKm;
  s.squares = kopf.GrossF;
  s.countries = kopf.Laender;
  s.contacts = kopf.Verbindg;
  s.odxKm = kopf.ODX;
  return s;
}

ScoreCounts scoreCountsOf(const TContestKopf& kopf, const ScoreCounts& counts) {
  return scoresDistance(std::uint8_t(kopf.typ)) ? distanceScoreCounts(kopf) : counts;
}

std::int64_t contactPoints(const TContestKopf& kopf, const TdbContest& q) {
  if (q.clistdoppelt()) return 0;
  return scoresDistance(std::uint8_t(kopf.typ)) ? std::int64_t(q.clkm()) * kopf.PunktepKm : q.clPkt();
}

ScoreCounts distanceScoreCounts(const TContestKopf& kopf, const DistanceSummary& summary) {
  ScoreCounts counts;
  counts.points = summary.km * kopf.PunktepKm;
  if (kopf.stdBandauto_ukwlocmulti) counts.locatorFields = summary.squares;
  return counts;
}

}  // namespace qy
