#pragma once
// A program slow on purpose, for tests: with the environment variable
// ORVOCONT_SLOW_EVENTS set to a number, the program stalls its event
// handling now and then, 20 to 300 ms before an event, at points the
// number seeds, and then runs on for three times as long before it stalls
// again: it is never slower than by a third. On a quiet machine every race
// of the order of input then shows within a few tries, as it does on a
// busy one. Unset (or not a number), it never stalls.

#include <QtGlobal>
#include <optional>
#include <random>

namespace qy::input {

class SlowSwitch {
 public:
  // What the environment asks for: none, or the seed.
  static std::optional<quint32> seedFromEnvironment();

  explicit SlowSwitch(std::optional<quint32> seed) : on_(seed.has_value()), random_(seed.value_or(0)) {}
  bool isOn() const { return on_; }
  // How long to stall before the next event at the time (in ms of a
  // steady clock): mostly not at all.
  int stallMs(qint64 nowMs);

 private:
  bool on_;
  std::mt19937 random_;
  // No stall before this time.
  qint64 calmUntil_ = 0;
};

}  // namespace qy::input
