#pragma once
// The built-in table of the amateur bands, from the highest frequency down.
// ToBaender copies it into each instance; nothing writes it.

#include <array>

namespace qy {

struct BandRow {
  char16_t code;
  const char16_t* name;      // display name
  const char16_t* group;     // "KW", "UKW", "SHF" or empty
  const char16_t* adif;      // ADIF band name
  const char16_t* freqName;  // band named by its frequency; empty for 630 m and 2190 m
  const char16_t* cab;       // Cabrillo name by wavelength
  const char16_t* cabFreq;   // Cabrillo name by frequency
  double metres;
  double metresAlt1;  // -1: none
  double metresAlt2;
  double freq;  // default frequency in MHz
  double min1, max1, min2, max2, min3, max3;  // limits in IARU regions 1, 2 and 3 (MHz)
  std::array<const char16_t*, 20> aliases;    // upper-case band texts; unused slots null
};

inline constexpr int kBandCount = 25;

extern const std::array<BandRow, kBandCount> kBandRows;

// A dial frequency of a digital mode in MHz with its band code; an empty
// slot has frequency 0 and no band.
struct DialFrequency {
  double mhz = 0;
  char16_t band = 0;
};

// The dial frequencies of FT8 and FT4.
extern const std::array<DialFrequency, 22> kFT8Dials;
extern const std::array<DialFrequency, 10> kFT4Dials;

}  // namespace qy
