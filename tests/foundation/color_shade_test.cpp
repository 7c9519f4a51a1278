#include "foundation/color_shade.h"

#include <gtest/gtest.h>

namespace qy::test {
namespace {

TEST(ColorShade, MovesEachChannelTowardsWhiteOrBlack) {
  const struct {
    std::int32_t color;
    float percent;
    std::int32_t expected;
  } cases[] = {
      {0x808080, 100, 0xFFFFFF},
      {0x808080, -100, 0x000000},
      {0x808080, 250, 0xFFFFFF},   // beyond 100: clamped per channel
      {0x808080, -250, 0x000000},
      {0x02F7D2C0, 0, 0xF7D2C0},   // 0: the RGB value, palette mark dropped
      {0x02F7D2C0, 30, 0xF9DFD3},  // 30 % is 76/255: 192 + 18.8, 210 + 13.4, 247 + 2.4
      {0x00800000, 30, 0x00A64C4C},  // navy: 0 + 76 and 128 + 37.9
      {0x000066, -15, 0x000057},   // 15 % is 38/255: 102 - 15.2
      // 10 % is 25/255 of the distance: 2 + 24.8 rounds up, 0xFF - 0 stays.
      {0x00FF0002, 10, 0x00FF191B},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.color << " " << std::dec << c.percent);
    EXPECT_EQ(shadeColor(c.color, c.percent), c.expected);
  }
}

}  // namespace
}  // namespace qy::test
