/*
 * Asks oPaintFkt to paint a pattern without any target and to work out corner radius and frame
 * width for several patterns.
 */
#include <gtest/gtest.h>

#include "controls/vqpaintfkt.h"
#include "tests/controls/controls_fixture.h"

namespace qy::test {
namespace {

// Controls keep patterns and motifs in one byte, by these ordinals.
static_assert(sizeof(enumPaintPanelMuster) == 1 && sizeof(enumThemaMusterID) == 1);
// An enumerator added or removed ahead of one of these shifts its ordinal and stops the build.
static_assert(ePaintPColorItemVollFett == 12 && ePaintPSeitenHellHellAbgerundet == 30);
static_assert(eThemaMusterIDContest == 20 && eThemaMusterIDQSLBibliotheken == 44);

using PatternPainter = ControlsFixture;

TEST_F(PatternPainter, PaintsNothingAndAnswersRadiusAndFrame) {
  EXPECT_FALSE(oPaintFkt->Paint(ePaintPSeitenHell, eThemaMusterIDContest, nullptr, nullptr, nullptr, 0, 0));
  int rundung = 0, rahmen = 0;
  oPaintFkt->BerechneRundungRahmen(rundung, rahmen, nullptr, ePaintPColorItemVollFett);
  EXPECT_EQ(rundung, 4);
  EXPECT_EQ(rahmen, 2);
  // Only the frame differs from the bold item above, 1 instead of 2.
  for (auto muster : {ePaintPNone, ePaintPColorItemVoll, ePaintPSeitenHellHellAbgerundet}) {
    oPaintFkt->BerechneRundungRahmen(rundung, rahmen, nullptr, muster);
    EXPECT_EQ(rundung, 4);
    EXPECT_EQ(rahmen, 1);
  }
}

}  // namespace
}  // namespace qy::test
