/*
 * Records what service layers do when a scope starts and stops them, then compares the record with
 * the expected order. Every step function appends a line to the shared list calls, which outlives
 * a single test, so each test clears it first. The list is checked once while the scope is alive
 * and once after its closing brace, because stopping happens in the scope's destructor.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "foundation/services/service_layers.h"

namespace {

QStringList calls;
void startA() { calls << QStringLiteral("start A"); }
void stopA() { calls << QStringLiteral("stop A"); }
void startB() { calls << QStringLiteral("start B"); }
void stopB() { calls << QStringLiteral("stop B"); }
const qy::services::ServiceLayer layerA{"A", {{&startA, &stopA}}};
const qy::services::ServiceLayer layerB{"B", {{&startB, &stopB}}};

TEST(ServiceLayers, StartInOrderStopInReverseAndStartEachOnce) {
  calls.clear();
  {
    qy::services::ServicesScope scope({&layerA, &layerB, &layerA});
    EXPECT_EQ(calls, QStringList({"start A", "start B"}));
  }
  EXPECT_EQ(calls, QStringList({"start A", "start B", "stop B", "stop A"}));
}

// A layer's steps run in order and are undone in reverse; an owned
// service is created, then deleted and its pointer cleared.
struct Service {
  Service() { calls << QStringLiteral("create"); }
  ~Service() { calls << QStringLiteral("delete"); }
};
Service* service = nullptr;
// The third step has no start function: starting records nothing for it, yet its stop function
// still runs, and first.
const qy::services::ServiceLayer layerC{
    "C",
    {qy::services::owned<Service>(service),
     {[] { calls << QStringLiteral("up"); }, [] { calls << QStringLiteral("down"); }},
     {{}, [] { calls << QStringLiteral("only down"); }}}};

TEST(ServiceLayers, StepsRunInOrderAndAreUndoneInReverse) {
  calls.clear();
  {
    qy::services::ServicesScope scope({&layerC});
    EXPECT_EQ(calls, QStringList({"create", "up"}));
    EXPECT_NE(service, nullptr);
  }
  EXPECT_EQ(calls, QStringList({"create", "up", "only down", "down", "delete"}));
  EXPECT_EQ(service, nullptr);
}

}  // namespace
