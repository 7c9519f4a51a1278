// The score formulas of the places that show or write a log's score.

#include "contest/score/contest_score.h"

namespace qy {
namespace {

constexpr std::uint8_t iaru50And70MHz = 17;

// Band by band: each band's multipliers times its points; where keepPoints,
// a band without multipliers gives its points.
std::int64_t bandByBand(const ScoreCounts& counts, bool keepPoints) {
  std::int64_t sum = 0;
  for (const BandScore& b : counts.bands)
    sum += b.multipliers > 0 ? b.multipliers * b.points : keepPoints ? b.points : 0;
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

std::int64_t scorePanelTotal(const TContestRec& rec, const ScoreCounts& counts) {
  if (rec.MultiSet.empty() || rec.nMultiMal) return counts.points;
  if (rec.MultiSindPunkte) return counts.multipliers;
  if (rec.MultiMalPunkteProBand) return bandByBand(counts, true);
  // Points before the first multiplier count as the score.
  return (counts.multipliers == 0 && counts.points > 0 ? 1 : counts.multipliers) * counts.points;
}

std::int64_t coverSheetTotal(const TContestRec& rec, const ScoreCounts& counts) {
  if (rec.MultiSet.empty() && counts.locatorFields > 0) return counts.points * counts.locatorFields;
  return scorePanelTotal(rec, counts);
}

std::int64_t claimedScore(const TContestRec& rec, const ScoreCounts& counts) {
  std::int64_t base = counts.multipliers * counts.points;
  if (rec.MultiSet.empty())
    base = counts.points;
  else if (rec.MultiMalPunkteProBand)
    base = bandByBand(counts, false);
  return counts.locatorFields > 0 ? base * counts.locatorFields : base;
}

std::int64_t listEndTotal(const TContestRec& rec, const ScoreCounts& counts) {
  if (rec.MultiMalPunkteProBand) return bandByBand(counts, false);
  if (rec.MultiSindPunkte) return counts.multipliers;
  if (rec.MultiSet.empty() || rec.nMultiMal) return counts.points;
  return counts.multipliers > 0 ? counts.multipliers * counts.points : counts.points;
}

}  // namespace qy
