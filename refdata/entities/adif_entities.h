#pragma once
// The built-in table of ADIF entity numbers: entry n is the entity prefix of
// ADIF DXCC entity number n, written as the prefix tables write it in their
// DXCC field (the German records "DLDM" and "DMY2" and a few deleted
// entities with a trailing "-" included), padded with blanks to five
// characters; five blanks where the number names no entity here.

#include <QString>

#include "foundation/records/one_based_array.h"

namespace qy {

inline constexpr int kAdifEntityCount = 522;
using AdifEntityTable = OneBasedArray<QString, kAdifEntityCount>;

// The whole table, every entry five characters wide.
AdifEntityTable adifEntityTable();

}  // namespace qy
