#pragma once
// The header extra: per-band totals over 100 band slots and a few switches,
// at most one per contest log, table "QYKZ". It carries the Nummer of its
// header. Band slot n is at index n-1.

#include <cstdint>

#include "foundation/records/record_types.h"

using TLongInt100 = std::int32_t[100];
using TSmallInt100 = std::int16_t[100];

#pragma pack(push, 1)

struct TContestKopfZus {
  std::int32_t Dele;    // reserved, always 0
  std::int32_t Nummer;  // Nummer of the header (the key, not an auto key)
  TLongInt100 datzusQSO;
  TLongInt100 datzusMulti;
  TLongInt100 datzusPunkte;
  TSmallInt100 datzuscmulti1;
  TSmallInt100 datzuscmulti2;
  TSmallInt100 datzuscmulti3;
  Bool8 stdshowRSTs;  // HF contests: show the sent RST column
  std::uint8_t bdummy;
  vqstring10 keyer_cq;  // CQ text of the CW keyer
  Bool8 ukwmitbandnr;   // VHF contests: serial numbers counted per band
  Bool8 nDLDOK_alt;     // earlier form of the header's non-German DOK switch
  std::uint8_t Kartemodus;
  std::uint8_t dummy[9784];  // reserved, carried through unchanged
};

#pragma pack(pop)

static_assert(sizeof(TContestKopfZus) == 11608);
QY_PIN_OFFSET(TContestKopfZus, Nummer, 4);
QY_PIN_OFFSET(TContestKopfZus, datzusQSO, 8);
QY_PIN_OFFSET(TContestKopfZus, datzusMulti, 408);
QY_PIN_OFFSET(TContestKopfZus, datzusPunkte, 808);
QY_PIN_OFFSET(TContestKopfZus, datzuscmulti1, 1208);
QY_PIN_OFFSET(TContestKopfZus, datzuscmulti2, 1408);
QY_PIN_OFFSET(TContestKopfZus, datzuscmulti3, 1608);
QY_PIN_OFFSET(TContestKopfZus, stdshowRSTs, 1808);
QY_PIN_OFFSET(TContestKopfZus, bdummy, 1809);
QY_PIN_OFFSET(TContestKopfZus, keyer_cq, 1810);
QY_PIN_OFFSET(TContestKopfZus, ukwmitbandnr, 1821);
QY_PIN_OFFSET(TContestKopfZus, nDLDOK_alt, 1822);
QY_PIN_OFFSET(TContestKopfZus, Kartemodus, 1823);
QY_PIN_OFFSET(TContestKopfZus, dummy, 1824);
