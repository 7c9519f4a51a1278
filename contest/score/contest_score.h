#pragma once
// The score of a contest log from its totals, once for every place that
// shows or writes it. The places read the same switches of the contest's
// rules in their own ways, and the files carry what their readers expect:
//
// | the log's counts                     | score panel, configuration | cover sheet    | claimed score (Cabrillo, STF) | end of the printed list |
// |--------------------------------------|----------------------------|----------------|-------------------------------|-------------------------|
// | no multiplier kinds                  | P                          | P              | P                             | P                       |
// | nMultiMal (multipliers not a factor) | P                          | P              | M x P                         | P                       |
// | MultiSindPunkte                      | M                          | M              | M x P                         | M                       |
// | MultiMalPunkteProBand                | sum of m x p, p where m 0  | the same       | sum of m x p                  | sum of m x p            |
// | points, no multiplier yet            | P (M counts as 1)          | P              | 0                             | P                       |
// | scored by locator fields (contest 17)| P                          | P x fields     | P x fields (Cabrillo only)    | P                       |
//
// M, P: the multipliers and points of the log; m, p: those of one band.

#include <cstdint>
#include <vector>

#include "contest/records/contest_kopf_zus.h"
#include "contest/records/contest_rec.h"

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
  // multiplies by them (multipliesByLocatorFields), else 0.
  std::int64_t locatorFields = 0;
};

// The bands of a header's extra record, 1 to 100.
std::vector<BandScore> extraBands(const TContestKopfZus& zus);

// Whether the score of a log of contest type typ in category kategorie
// (the header's Teilnahmeart) is its points times its locator fields: the
// machine-mode categories of the IARU 50/70 MHz contest.
bool multipliesByLocatorFields(std::uint8_t typ, std::uint8_t kategorie);

// The score the log window's score panel and the configuration window's
// evaluation show.
std::int64_t scorePanelTotal(const TContestRec& rec, const ScoreCounts& counts);
// The final score of the cover sheet.
std::int64_t coverSheetTotal(const TContestRec& rec, const ScoreCounts& counts);
// The score the Cabrillo and STF files claim; the STF file gives no
// locator fields.
std::int64_t claimedScore(const TContestRec& rec, const ScoreCounts& counts);
// The total under the printed list and the electronic log.
std::int64_t listEndTotal(const TContestRec& rec, const ScoreCounts& counts);

}  // namespace qy
