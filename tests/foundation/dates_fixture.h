#pragma once
// Fixture of the date service tests: the foundation services run, and the
// clock stands where a test puts it.

#include <gtest/gtest.h>

#include <QDateTime>

#include "foundation/dates/clock.h"
#include "foundation/dates/vqdates.h"
#include "foundation/foundation_layer.h"

namespace qy::test {

using namespace Qt::StringLiterals;

class DatesTest : public ::testing::Test {
 protected:
  ~DatesTest() override { setClockSource({}); }

  services::ServicesScope scope{{&foundationLayer}};
  ToDates& D = *oDates;

  // Lets the clock stand at a local time in a zone offsetHours (may be
  // fractional) ahead of UTC.
  static void clockAt(const QDate& date, const QTime& time, double offsetHours) {
    const QDateTime now(date, time, Qt::OffsetFromUTC, int(offsetHours * 3600));
    setClockSource([now] { return now; });
  }

  std::int32_t day(int d, int m, int y) { return D.DMYtoDate(d, m, y); }
};

}  // namespace qy::test
