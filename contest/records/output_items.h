#pragma once
// The outputs of a contest: the item numbers of TContestRec::Drucken and
// DruckEmpfohlen, the output jobs, and the targets the jobs go to.

#include <cstdint>

namespace qy::outputItem {

inline constexpr std::uint8_t eLogCoverSheet = 1;
inline constexpr std::uint8_t eLogQsoList = 2;
inline constexpr std::uint8_t stfFile = 3;
inline constexpr std::uint8_t adifFile = 4;
inline constexpr std::uint8_t paperCoverSheet = 5;
inline constexpr std::uint8_t paperQsoList = 6;
inline constexpr std::uint8_t paperBandList = 7;
inline constexpr std::uint8_t paperMultiplierList = 8;
inline constexpr std::uint8_t cabrilloFile = 9;
inline constexpr std::uint8_t eLogBandList = 10;
// An electronic output that needs the operator's e-mail address; it has no
// menu entry of its own.
inline constexpr std::uint8_t needsEmailAddress = 11;
inline constexpr std::uint8_t eLogMultiplierList = 12;
inline constexpr std::uint8_t ediFile = 13;

}  // namespace qy::outputItem

// An output job (its own order, not the numbering of the items above).
enum enumDruckContest : std::uint8_t {
  eDruckContest_PapierDeckblatt,
  eDruckContest_PapierDuplikatListe,
  eDruckContest_PapierMultiListe,
  eDruckContest_PapierBandliste,
  eDruckContest_PapierListe,
  eDruckContest_PapierKomplett,
  eDruckContest_ELogDeckblatt,
  eDruckContest_EListe,
  eDruckContest_STF,
  eDruckContest_ADIF,
  eDruckContest_Cabrillo,
  eDruckContest_EBandliste,
  eDruckContest_EGesamt,
  eDruckContest_CSV,
  eDruckContest_EMultiListe,
  eDruckContest_EDI,
  eDruckContest_EGesamtFunkertag,
  eDruckContest_CSV_UKW,
};

// The target of an output job: paper or one kind of file.
enum enumPrinterContest : std::uint8_t {
  ePrinterContest_Papier,
  ePrinterContest_ELog,
  ePrinterContest_STF,
  ePrinterContest_ADIF,
  ePrinterContest_Cabrillo,
  ePrinterContest_CSV,
  ePrinterContest_EDI,
  ePrinterContest_CSV_UKW,
};
