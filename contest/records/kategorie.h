#pragma once
// A participation category of a contest; its number (1..20) is the header's
// participation kind Teilnahmeart.

#include <QString>
#include <cstdint>

struct TKategorie {
  QString s;                         // caption in the configuration dialog
  std::uint8_t BandBisZeitRef = 0;   // number of its band/time window 1..10, 0 none
  QString sdatei;                    // its part of output file names
};
