#include "foundation/color_shade.h"

#include <algorithm>
#include <cmath>

namespace qy {

std::int32_t shadeColor(std::int32_t color, float percent) {
  const int target = percent < 0 ? 0 : 255;
  // The step in 1/255 of the distance, cut toward zero.
  const double k = std::trunc(std::fabs(double(percent)) / 100.0 * 255.0);
  std::int32_t result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int c = (color >> shift) & 0xFF;
    // Halves round to the even neighbour.
    const double moved = c + std::nearbyint((target - c) / 255.0 * k);
    result |= std::int32_t(std::clamp(moved, 0.0, 255.0)) << shift;
  }
  return result;
}

}  // namespace qy
