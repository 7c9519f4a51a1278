#pragma once
// Fixture of the band, mode and locator tests: the foundation and
// reference-data services run for the duration of each test.

#include <gtest/gtest.h>

#include "foundation/foundation_layer.h"
#include "refdata/bands/baender.h"
#include "refdata/locator/locator.h"
#include "refdata/modes/modi.h"
#include "refdata/refdata_layer.h"

namespace qy::test {

using namespace Qt::StringLiterals;

class RefdataTest : public ::testing::Test {
 protected:
  services::ServicesScope scope{{&foundationLayer, &refdataLayer}};
  ToBaender& B = *oBaender;
  ToModi& M = *oModi;
  ToLocator& L = *oLocator;
};

}  // namespace qy::test
