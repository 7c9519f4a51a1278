#pragma once
// The duplicate rule of a contest: which earlier contact makes a new one a
// duplicate, and whether it is refused or kept and marked.

#include <cstdint>

enum enumCallBegrenzung : std::uint8_t {
  CallBegrenzungKeine = 0,
  CallBandMode = 1,
  CallBand = 2,
  CallModeCWSSBDigi = 3,
  CallSpecial = 4,
  CallNichtDoppelt = 5,
  CallBandTag = 6,
  CallBandModeHinweis = 7,
  CallBandModeNurMeldung = 8,
  CallBandNurMeldung = 9,
  CallNichtDoppeltNurMeldung = 10,
  CallTag = 11,
  CallTagHinweis = 12,
  CallTagNurMeldung = 13,
  CallModeTagNurMeldung = 14,
  CallBandKeineMeldung = 15,
  CallBandModeTagNurMeldung = 16,
};
