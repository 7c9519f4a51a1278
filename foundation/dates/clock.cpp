/*
 * Keeps one replaceable clock source for the whole program; while it is empty, readings come from
 * the system clock.
 */
#include "foundation/dates/clock.h"

namespace qy {
namespace {
ClockSource& source() {
  static ClockSource installed;
  return installed;
}
}  // namespace

void setClockSource(ClockSource s) { source() = std::move(s); }

QDateTime readClock() { return source() ? source()() : QDateTime::currentDateTime(); }

}  // namespace qy
