#pragma once
// Exchange field and multiplier kinds: one byte code names both the kind of
// an exchange field (TContestRec::ZweitRSTr ... ViertRSTs) and a multiplier
// kind (a member of TContestRec::MultiSet). Contest rules write them as plain
// numbers; the names below are for the code that checks and counts them.

#include <cstdint>

using enumMultiTyp = std::uint8_t;

namespace qy::multiTyp {

inline constexpr enumMultiTyp none = 0;
inline constexpr enumMultiTyp prefix = 1;
inline constexpr enumMultiTyp dxcc = 2;            // alone: every country but "DL"
inline constexpr enumMultiTyp dxccWithDL = 3;      // with 2: "DL" counts too
inline constexpr enumMultiTyp dok = 4;
inline constexpr enumMultiTyp locator4 = 5;
inline constexpr enumMultiTyp locator6 = 6;
inline constexpr enumMultiTyp serialOverLog = 7;
inline constexpr enumMultiTyp area = 8;            // stored in the DOK field
inline constexpr enumMultiTyp dxccEuropeOnly = 9;  // with 2 and without 23
inline constexpr enumMultiTyp callMulti = 10;      // calls of CallMultiErlaubtArray
inline constexpr enumMultiTyp serialPerMode = 11;
inline constexpr enumMultiTyp usState = 12;
inline constexpr enumMultiTyp serialPerBand = 13;
inline constexpr enumMultiTyp wae = 14;
inline constexpr enumMultiTyp postcodeOrAge = 15;
inline constexpr enumMultiTyp memberOrZone = 16;
inline constexpr enumMultiTyp ldk = 17;            // stored in the DOK field
inline constexpr enumMultiTyp district = 18;
inline constexpr enumMultiTyp clubNumber = 19;     // stored in the second call field
inline constexpr enumMultiTyp name = 20;
inline constexpr enumMultiTyp anyDistrictText = 21;  // with 18
inline constexpr enumMultiTyp germanPrefix = 22;     // only contacts in "DL"
inline constexpr enumMultiTyp dxccOutsideEurope = 23;  // with 2; 9 then has no effect
inline constexpr enumMultiTyp qth = 24;
inline constexpr enumMultiTyp freeText = 99;

// Whether an exchange part of that kind is a serial number.
inline constexpr bool isSerial(int kind) {
  return kind == serialOverLog || kind == serialPerBand || kind == serialPerMode;
}

// Whether an exchange part of that kind is a locator (of 4 or 6
// characters).
inline constexpr bool isLocator(int kind) { return kind == locator4 || kind == locator6; }

}  // namespace qy::multiTyp
