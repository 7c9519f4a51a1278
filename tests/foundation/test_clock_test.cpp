// The clock of a test that runs over hours: the program reads the time it
// stands at, and the timers fire as it passes their time, each at its
// time, in order, however their work stops or restarts them.

#include <gtest/gtest.h>

#include <QDateTime>

#include "foundation/dates/clock.h"
#include "platform/widgets/form.h"
#include "tests/fixtures/windows/test_clock.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

const QDateTime start(QDate(2024, 3, 7), QTime(10, 34), Qt::UTC);

TEST(TestClockTimers, FireAtTheirTimesAsTheClockMovesOn) {
  TForm owner(nullptr);
  QStringList fired;
  TestClock clock(start);
  const auto timer = [&](const QString& name, int interval) {
    auto* t = new TTimer(&owner);
    t->SetInterval(interval);
    t->OnTimer = [&fired, name](TObject*) { fired << name + readClock().toString(u" hh:mm:ss.zzz"_s); };
    return t;
  };
  TTimer* tick = timer(u"tick"_s, 1000);
  TTimer* pause = timer(u"pause"_s, 200);
  // The pause stops itself, as the call check's timer does.
  pause->OnTimer = [&](TObject*) {
    pause->SetEnabled(false);
    fired << u"pause"_s + readClock().toString(u" hh:mm:ss.zzz"_s);
  };
  EXPECT_EQ(readClock(), start);

  advanceClock(2100);
  EXPECT_EQ(fired, (QStringList{u"pause 10:34:00.200"_s, u"tick 10:34:01.000"_s, u"tick 10:34:02.000"_s}));
  EXPECT_EQ(readClock(), start.addMSecs(2100));

  // A key restarts the pause: it fires 200 ms after the last one.
  fired.clear();
  pause->SetEnabled(true);
  advanceClock(150);
  pause->SetEnabled(false);
  pause->SetEnabled(true);
  advanceClock(5 * 60 * 1000);
  EXPECT_EQ(fired.size(), 301);
  EXPECT_EQ(fired.value(0), u"pause 10:34:02.450"_s);
  EXPECT_EQ(fired.value(1), u"tick 10:34:03.000"_s);
  EXPECT_EQ(fired.last(), u"tick 10:39:02.000"_s);
  EXPECT_EQ(readClock(), start.addMSecs(2250 + 5 * 60 * 1000));

  // A timer that goes is no longer due; one stopped fires no more.
  fired.clear();
  delete pause;
  tick->SetEnabled(false);
  advanceClock(60 * 60 * 1000);
  EXPECT_TRUE(fired.isEmpty());
  tick->SetEnabled(true);
  advanceClock(1000);
  EXPECT_EQ(fired, QStringList{u"tick 11:39:03.250"_s});
}

// A timer left running when the clock goes runs by the system's timer
// events again, and so does one that stood still then and starts later;
// the program reads the system clock.
TEST(TestClockTimers, TimersOutlivingTheClockRunByTheSystemAgain) {
  TForm owner(nullptr);
  int fired = 0, firedLater = 0;
  auto* running = new TTimer(&owner);
  running->SetInterval(5);
  running->OnTimer = [&](TObject*) { ++fired; };
  TTimer* later = nullptr;
  {
    TestClock clock(start);
    running->SetEnabled(true);
    later = new TTimer(&owner);
    later->SetEnabled(false);
    later->SetInterval(5);
    later->OnTimer = [&](TObject*) { ++firedLater; };
    processEventsFor(50);
    EXPECT_EQ(fired, 0);
  }
  later->SetEnabled(true);
  EXPECT_TRUE(processEventsUntil([&] { return fired > 0 && firedLater > 0; }));
  EXPECT_GT(readClock().date().year(), 2024);
}

}  // namespace
}  // namespace qy::test
