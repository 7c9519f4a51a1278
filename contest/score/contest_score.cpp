// The score of a log, the locator fields it multiplies by in the contests
// scored by them, and the distance a VHF log scores.

#include "contest/score/contest_score.h"

#include <QSet>
#include <QString>

#include "contest/multipliers/multiplier_rules.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"

namespace qy {
namespace {

constexpr std::uint8_t iaru50And70MHz = 17;
constexpr std::uint8_t genericVhf = 48;

// The distance and the distinct locator fields of the contacts of table
// qso that are no duplicates, on band `band` alone where one is given.
struct Worked {
  std::int64_t km = 0;
  QSet<QString> fields;
};

Worked worked(TdbContest& qso, QChar band) {
  Worked w;
  const multipliers::RecordColumnsOnly columns(&qso);
  for (bool found = qso.Erste(keyNummer, eDBLimitAll); found; found = qso.Naechste(true, true)) {
    if (qso.clistdoppelt() || (!band.isNull() && qso.clBandcode() != band)) continue;
    w.km += qso.clkm();
    const QString field = qso.clLOC().left(4).trimmed().toUpper();
    if (!field.isEmpty()) w.fields.insert(field);
  }
  return w;
}

// Band by band: each band's multipliers times its points; a band without
// multipliers gives its points.
std::int64_t bandByBand(const ScoreCounts& counts) {
  std::int64_t sum = 0;
  for (const BandScore& b : counts.bands) sum += b.multipliers > 0 ? b.multipliers * b.points : b.points;
  return sum;
}

}  // namespace

std::vector<BandScore> extraBands(const TContestKopfZus& zus) {
  std::vector<BandScore> bands;
  bands.reserve(std::size(zus.datzusPunkte));
  for (std::size_t i = 0; i < std::size(zus.datzusPunkte); ++i) bands.push_back({zus.datzusMulti[i], zus.datzusPunkte[i]});
  return bands;
}

bool multipliesByLocatorFields(std::uint8_t typ, std::uint8_t kategorie) {
  return typ == iaru50And70MHz &&
         (kategorie == 4 || kategorie == 5 || kategorie == 6 || kategorie == 9 || kategorie == 10);
}

std::int64_t workedLocatorFields(TdbContest& qso) { return worked(qso, QChar()).fields.size(); }

bool scoresDistance(std::uint8_t typ) { return typ == genericVhf; }

ScoreCounts vhfScoreCounts(const TContestKopf& kopf, TdbContest& qso, QChar band) {
  const Worked w = worked(qso, band);
  ScoreCounts counts;
  counts.points = w.km * kopf.PunktepKm;
  if (kopf.stdBandauto_ukwlocmulti) counts.locatorFields = w.fields.size();
  return counts;
}

std::int64_t logScore(const TContestRec& rec, const ScoreCounts& counts) {
  if (rec.MultiSet.empty()) return counts.locatorFields > 0 ? counts.points * counts.locatorFields : counts.points;
  if (rec.nMultiMal) return counts.points;
  if (rec.MultiSindPunkte) return counts.multipliers;
  if (rec.MultiMalPunkteProBand) return bandByBand(counts);
  // Points before the first multiplier count as the score.
  return (counts.multipliers == 0 && counts.points > 0 ? 1 : counts.multipliers) * counts.points;
}

}  // namespace qy
