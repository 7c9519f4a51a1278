// The score of a log, and the locator fields it multiplies by in the
// contests scored by them.

#include "contest/score/contest_score.h"

#include "contest/score/distance_summary.h"

namespace qy {
namespace {

constexpr std::uint8_t iaru50And70MHz = 17;

// A score made band by band.
std::int64_t bandByBand(const ScoreCounts& counts) {
  // Multiplying per band differs from multiplying the totals: bands with 100 points and 2
  // multipliers, and 50 points and none, give 200 + 50 = 250.
  std::int64_t sum = 0;
  for (const BandScore& b : counts.bands) sum += bandScore(b);
  return sum;
}

}  // namespace

std::int64_t bandScore(const BandScore& band) {
  return band.multipliers > 0 ? band.multipliers * band.points : band.points;
}

// Multipliers and points are paired by index, so datzusMulti needs at least as many elements as
// datzusPunkte.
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

std::int64_t workedLocatorFields(TdbContest& qso) { return distanceSummary(qso).squares; }

// Counts of 10, 8, 5, 4 and 3 give 40 + 24 + 2 * 12 = 88. The answer nullopt means "not weighted",
// which a caller can tell from a weighted 0.
std::optional<std::int64_t> weighedMultipliers(std::uint8_t typ, const std::array<std::int64_t, 5>& firstBands) {
  constexpr std::uint8_t wae = 3;
  if (typ != wae) return std::nullopt;
  return 4 * firstBands[0] + 3 * firstBands[1] + 2 * (firstBands[2] + firstBands[3] + firstBands[4]);
}

// Points without a multiplier count once instead of being wiped out by a factor of 0.
std::int64_t appliedMultipliers(const ScoreCounts& counts) {
  return counts.multipliers == 0 && counts.points > 0 ? 1 : counts.multipliers;
}

// The first matching rule wins, so the flags have no effect when the set is empty, and nMultiMal
// outranks the two after it.
std::int64_t logScore(const TContestRec& rec, const ScoreCounts& counts) {
  if (rec.MultiSet.empty()) return counts.locatorFields > 0 ? counts.points * counts.locatorFields : counts.points;
  if (rec.nMultiMal) return counts.points;
  if (rec.MultiSindPunkte) return counts.multipliers;
  if (rec.MultiMalPunkteProBand) return bandByBand(counts);
  return appliedMultipliers(counts) * counts.points;
}

}  // namespace qy
