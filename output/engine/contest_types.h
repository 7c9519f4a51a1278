#pragma once
// The contest type codes (TContestKopf::typ) whose outputs differ from the
// rest, by the contest's name.

#include <QString>
#include <cstdint>

namespace qy::ctyp {

inline constexpr std::uint8_t wae = 3;            // WAEDC: weighted multipliers
inline constexpr std::uint8_t yota = 11;          // Youngsters On The Air: age
inline constexpr std::uint8_t arrl10m = 15;       // ARRL 10 m
inline constexpr std::uint8_t kulturerbeCW = 19;  // no received serials in ADIF
inline constexpr std::uint8_t rttyKurz = 22;
inline constexpr std::uint8_t dnStart = 23;       // distance column
inline constexpr std::uint8_t ukw = '0';          // the generic VHF/UHF contest
inline constexpr std::uint8_t darc10m = '1';
inline constexpr std::uint8_t rtc = '4';
inline constexpr std::uint8_t funkertag = '5';    // postcode areas
inline constexpr std::uint8_t agcwDig = '7';
inline constexpr std::uint8_t agcwUkw = '8';
inline constexpr std::uint8_t dtc = 'A';          // LDK
inline constexpr std::uint8_t bwa = 'B';
inline constexpr std::uint8_t europatag = 'E';    // scoring period, school file
inline constexpr std::uint8_t franken = 'F';
inline constexpr std::uint8_t hessen = 'G';
inline constexpr std::uint8_t kwNordsee = 'I';
inline constexpr std::uint8_t hamburg = 'J';
inline constexpr std::uint8_t februar = 'P';      // age, prefixes
inline constexpr std::uint8_t wag = 'W';
inline constexpr std::uint8_t weihnacht = 'X';
inline constexpr std::uint8_t vfdb = 'Y';
inline constexpr std::uint8_t iparc = 'Z';
inline constexpr std::uint8_t nordrhein = 'a';
inline constexpr std::uint8_t oqrp = 'b';
inline constexpr std::uint8_t nordContest = 'e';
inline constexpr std::uint8_t naval = 'i';
inline constexpr std::uint8_t msSprint = 'j';
inline constexpr std::uint8_t qcwa = 'k';
inline constexpr std::uint8_t nordsee = 'l';
inline constexpr std::uint8_t mobil80 = 'm';
inline constexpr std::uint8_t vfdbTage = 'o';
inline constexpr std::uint8_t ostern = 't';
inline constexpr std::uint8_t ausbildung = 'u';

// The name part of the station text file of the three contests that keep
// one ("OQRP", "mssprint", "eurotag"); empty for the others.
inline QString stationFilePrefix(std::uint8_t typ) {
  if (typ == oqrp) return QStringLiteral("OQRP");
  if (typ == msSprint) return QStringLiteral("mssprint");
  if (typ == europatag) return QStringLiteral("eurotag");
  return QString();
}

}  // namespace qy::ctyp
