/*
 * Draws the stalls from one seeded generator, so the same seed gives the same sequence of draws.
 */
#include "platform/input/slow_switch.h"

#include <QByteArray>

namespace qy::input {

std::optional<quint32> SlowSwitch::seedFromEnvironment() {
  bool ok = false;
  const quint32 seed = qEnvironmentVariable("ORVOCONT_SLOW_EVENTS").toUInt(&ok);
  return ok ? std::optional(seed) : std::nullopt;
}

int SlowSwitch::stallMs(qint64 nowMs) {
  if (!on_ || nowMs < calmUntil_) return 0;
  // One event in eight, for 20 to 300 ms.
  if (std::uniform_int_distribution(0, 7)(random_) != 0) return 0;
  const int ms = std::uniform_int_distribution(20, 300)(random_);
  // The stall itself counts in: 100 ms at time 1000 sets 1400, which leaves 300 ms of running.
  calmUntil_ = nowMs + 4 * ms;
  return ms;
}

}  // namespace qy::input
