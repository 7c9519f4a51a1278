/*
 * Checks that the pointers to the reference-data services are set only while a ServicesScope with
 * their layer is alive, and that a second scope starts without the change made in the first.
 */
#include <gtest/gtest.h>

#include "foundation/foundation_layer.h"
#include "refdata/bands/baender.h"
#include "refdata/locator/locator.h"
#include "refdata/modes/modi.h"
#include "refdata/protocol/protss.h"
#include "refdata/refdata_layer.h"

namespace {

TEST(RefdataLayer, ServicesLiveWithTheLayer) {
  {
    qy::services::ServicesScope scope({&qy::foundationLayer, &qy::refdataLayer});
    ASSERT_NE(oBaender, nullptr);
    ASSERT_NE(oModi, nullptr);
    ASSERT_NE(oProtSS, nullptr);
    ASSERT_NE(oLocator, nullptr);
    oProtSS->ProtFile(QStringLiteral("projectadd leer test"), true);  // writes nothing
    oModi->setModeRTTY(QStringLiteral("FSK"));
  }
  EXPECT_EQ(oBaender, nullptr);
  EXPECT_EQ(oModi, nullptr);
  EXPECT_EQ(oProtSS, nullptr);
  EXPECT_EQ(oLocator, nullptr);
  // A new start begins from the built-in state.
  qy::services::ServicesScope scope({&qy::foundationLayer, &qy::refdataLayer});
  // Still the full list, although the first scope had set FSK; a value that outlived its scope
  // would show here.
  EXPECT_EQ(oModi->getModeRTTY(), QStringLiteral("RTTY, HELL, MFSK, FSK, WSJT, FSK441, MT63, RY"));
}

}  // namespace
