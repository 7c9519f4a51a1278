#pragma once
// The score of a contest log from its totals: the one score the log window's
// score panel shows and every file and sheet claims (the configuration's
// evaluation, the cover sheet, the Cabrillo and STF files, the end of the
// printed and E-Log lists). The contest's rules choose the formula:
//
// | the log's counts                      | score                              |
// |---------------------------------------|------------------------------------|
// | no multiplier kinds                   | P                                  |
// | nMultiMal (multipliers not a factor)  | P                                  |
// | MultiSindPunkte                       | M                                  |
// | MultiMalPunkteProBand                 | sum of m x p, p where m is 0       |
// | points, no multiplier yet             | P (M counts as 1)                  |
// | otherwise                             | M x P                              |
// | no multiplier kinds, locator fields   | P x the locator fields worked      |
//
// M, P: the multipliers and points of the log; m, p: those of one band. The
// locator fields multiply on the sheets of the machine-mode categories of
// contest 17 (multipliesByLocatorFields), which count them; the log window
// counts none and shows P, and those categories offer no file that claims
// a score. They multiply too in a log of the generic VHF contest whose
// header says so: its contacts carry no points, and its P is the distance
// worked times the header's points per km (distance_summary.h), in the
// window and in every file alike.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "contest/records/contest_kopf_zus.h"
#include "contest/records/contest_rec.h"

class TdbContest;

namespace qy {

// Multipliers and points of one band.
struct BandScore {
  std::int64_t multipliers = 0;
  std::int64_t points = 0;
};

// What a score is made of, as the place that shows it counts it.
struct ScoreCounts {
  std::int64_t points = 0;
  // The log's multipliers, weighed as the place weighs them (the first
  // bands of the WAE contest count several times).
  std::int64_t multipliers = 0;
  // Every band of the log, for the contests scored band by band.
  std::vector<BandScore> bands;
  // The distinct four-character locator fields of the log where its score
  // multiplies by them (multipliesByLocatorFields, distanceScoreCounts),
  // else 0.
  std::int64_t locatorFields = 0;
};

// What one band adds to a score made band by band: its multipliers times
// its points, its points where it has no multiplier.
std::int64_t bandScore(const BandScore& band);

// The bands of a header's extra record, 1 to 100.
std::vector<BandScore> extraBands(const TContestKopfZus& zus);

// Whether the score of a log of contest type typ in category kategorie
// (the header's Teilnahmeart) is its points times its locator fields: the
// machine-mode categories of the IARU 50/70 MHz contest.
bool multipliesByLocatorFields(std::uint8_t typ, std::uint8_t kategorie);

// The distinct locator fields (the first four characters of the locator,
// without regard to case) of the contacts of table qso that are no
// duplicates; a contact without a locator brings none.
std::int64_t workedLocatorFields(TdbContest& qso);

// The multipliers of a log of contest type typ weighed by its band, from
// those of the first five bands of its band list, where the contest weighs
// them: the WAE contest counts its first band four times, the second three
// times and the next three twice. Nothing for the other contests, whose
// multipliers count as they are.
std::optional<std::int64_t> weighedMultipliers(std::uint8_t typ, const std::array<std::int64_t, 5>& firstBands);

// The multipliers the points are multiplied by where the score is their
// product: the log's, or one while points stand before the first
// multiplier.
std::int64_t appliedMultipliers(const ScoreCounts& counts);

// The score of the log.
std::int64_t logScore(const TContestRec& rec, const ScoreCounts& counts);

}  // namespace qy
