#pragma once
// How a contest's multipliers count: per band, per band and mode, or once
// over all bands. The rule record says it for the log (MultiPro: 0 per
// band, 2 per band and mode, any other value once) and may say it apart
// for member numbers and zones (kind 16: MultiProAbweichendMulti4, unless
// that is 4). Every road reads it here; none changes the rule record to
// count otherwise.

#include <cstdint>

#include "contest/records/contest_rec.h"
#include "contest/records/multi_typ.h"

namespace qy {

enum class CountMode : std::uint8_t { perBand, perBandAndMode, once };

inline CountMode countModeOf(std::uint8_t multiPro) {
  return multiPro == 0 ? CountMode::perBand : multiPro == 2 ? CountMode::perBandAndMode : CountMode::once;
}

inline bool perBand(CountMode m) { return m != CountMode::once; }

// How the log's multipliers count.
inline CountMode logCountMode(const TContestRec& rec) { return countModeOf(rec.MultiPro); }
inline bool countsPerBand(const TContestRec& rec) { return perBand(logCountMode(rec)); }

// How a value of kind k is tested new: on the contact's band (and mode), or
// on every band.
inline CountMode testMode(const TContestRec& rec, std::uint8_t k) {
  return countModeOf(k == multiTyp::memberOrZone && rec.MultiProAbweichendMulti4 != 4 ? rec.MultiProAbweichendMulti4
                                                                                      : rec.MultiPro);
}

// Member numbers tested once over all bands (MultiProAbweichendMulti4 1)
// in a log that counts per band count on the band of the contact that
// brought them, as that band's own multipliers: the count of the band
// takes the contacts that carry the number in their multiplier column.
inline bool countedOnItsBand(const TContestRec& rec, std::uint8_t k) {
  return k == multiTyp::memberOrZone && rec.MultiProAbweichendMulti4 == 1 && countsPerBand(rec);
}

// How kind k counts in the log's counts (the header, the score panel, the
// value lists).
inline CountMode countedMode(const TContestRec& rec, std::uint8_t k) {
  return countedOnItsBand(rec, k) ? CountMode::perBand : testMode(rec, k);
}

}  // namespace qy
