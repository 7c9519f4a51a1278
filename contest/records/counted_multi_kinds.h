#pragma once
// The multiplier kinds the log's counts take, in the order in which they
// are counted (and the log window takes news back).

#include <cstdint>

#include "contest/records/multi_typ.h"

namespace qy {

inline constexpr std::uint8_t countedMultiKinds[] = {
    multiTyp::dxcc,     multiTyp::dok,           multiTyp::district,     multiTyp::locator4,
    multiTyp::locator6, multiTyp::callMulti,     multiTyp::prefix,       multiTyp::germanPrefix,
    multiTyp::usState,  multiTyp::postcodeOrAge, multiTyp::memberOrZone, multiTyp::clubNumber};

}  // namespace qy
