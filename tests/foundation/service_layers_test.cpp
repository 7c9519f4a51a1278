#include <gtest/gtest.h>

#include <QStringList>

#include "foundation/services/service_layers.h"

namespace {

QStringList calls;
void startA() { calls << QStringLiteral("start A"); }
void stopA() { calls << QStringLiteral("stop A"); }
void startB() { calls << QStringLiteral("start B"); }
void stopB() { calls << QStringLiteral("stop B"); }
const qy::services::ServiceLayer layerA{"A", &startA, &stopA};
const qy::services::ServiceLayer layerB{"B", &startB, &stopB};

TEST(ServiceLayers, StartInOrderStopInReverseAndStartEachOnce) {
  calls.clear();
  {
    qy::services::ServicesScope scope({&layerA, &layerB, &layerA});
    EXPECT_EQ(calls, QStringList({"start A", "start B"}));
  }
  EXPECT_EQ(calls, QStringList({"start A", "start B", "stop B", "stop A"}));
}

}  // namespace
