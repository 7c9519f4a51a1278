#pragma once
// The ADIF entity numbers 1..522 and the entity prefix that the prefix
// tables use for each (in their DXCC field).

namespace qy {

// The prefix of ADIF entity n; "" for a number that names no entity here
// and for n outside 1..522.
const char* adifEntityPrefix(int n);

}  // namespace qy
