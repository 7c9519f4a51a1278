/*
 * Scales integers through a 64-bit product; a zero divisor answers -1.
 */
#include "platform/widgets/basic_types.h"

#include <cstdlib>

namespace qy {

int mulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const long long product = static_cast<long long>(a) * b;
  const long long divisor = std::llabs(static_cast<long long>(c));
  // For -7 * 1 / 2 this is (7 + 1) / 2 = 4, returned as -4.
  const long long magnitude = (std::llabs(product) + divisor / 2) / divisor;
  return static_cast<int>((product < 0) != (c < 0) ? -magnitude : magnitude);
}

}  // namespace qy
