#pragma once
// One entry of the call-suffix table: a suffix that operators write behind a
// call with "/" and the kind code that the call-sign analyser hands back when
// it matches. The analyser keeps eighteen entries; the main settings record
// stores entries 1 to 9, the additional settings record entries 10 to 18.
// It lives here because the reference-data folder (the analyser) and the
// settings folder (the stored records) both use it.

#include <cstdint>

#include "foundation/records/one_based_array.h"
#include "foundation/records/record_types.h"

#pragma pack(push, 1)

struct TCallSuffix {
  vqstring3 C;          // suffix without the slash; empty: the entry holds none
  std::uint8_t D;       // kind code of the suffix
  std::uint8_t dummy[2];  // reserved
};

#pragma pack(pop)

static_assert(sizeof(TCallSuffix) == 7);
QY_PIN_OFFSET(TCallSuffix, D, 4);

namespace qy {

// The table a fresh analyser starts with: A, AM, M, MM, P, LH, LGT, LT, R,
// then nine empty entries.
OneBasedArray<TCallSuffix, 18> defaultCallSuffixes();

}  // namespace qy
