// The clock file of the program's test switch: the clock starts at the
// file's moment and runs on; a new moment in the file moves it there; a
// file without a moment leaves the system clock.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "app/clock_file.h"
#include "foundation/dates/clock.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

class ClockFileTest : public ::testing::Test {
 protected:
  ~ClockFileTest() override {
    qunsetenv(clockFileVariable);
    setClockSource({});
  }
  void write(const QByteArray& text) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
  }
  QTemporaryDir dir;
  const QString file = dir.path() + u"/clock"_s;
};

TEST_F(ClockFileTest, StartsAtTheFilesMomentRunsOnAndJumpsToANewOne) {
  write("2024-08-25T09:00:00Z\n");
  qputenv(clockFileVariable, QFile::encodeName(file));
  ASSERT_TRUE(installClockFileFromEnvironment());
  const QDateTime start = QDateTime::fromString(u"2024-08-25T09:00:00Z"_s, Qt::ISODate);
  const QDateTime first = readClock();
  EXPECT_EQ(first.toUTC().date(), QDate(2024, 8, 25));
  EXPECT_GE(first.toUTC(), start);
  EXPECT_LT(first.toUTC(), start.addSecs(5));
  // It runs on: a second later it reads a second later.
  QDeadlineTimer limit(60000);
  while (readClock().toUTC() < start.addSecs(1) && !limit.hasExpired()) QThread::msleep(50);
  EXPECT_GE(readClock().toUTC(), start.addSecs(1));

  // Minutes later in the contest: the clock jumps and runs on from there.
  write("2024-08-25T09:17:00Z");
  const QDateTime moved = readClock().toUTC();
  EXPECT_GE(moved, start.addSecs(17 * 60));
  EXPECT_LT(moved, start.addSecs(17 * 60 + 5));

  // A file that loses its moment leaves the clock running where it is.
  write("later");
  EXPECT_GE(readClock().toUTC(), moved);
  EXPECT_LT(readClock().toUTC(), moved.addSecs(5));
}

TEST_F(ClockFileTest, AFileWithoutAMomentInUtcLeavesTheSystemClock) {
  for (const QByteArray& text : {QByteArray("25.08.2024 09:00"), QByteArray("2024-08-25T09:00:00"), QByteArray()}) {
    write(text);
    qputenv(clockFileVariable, QFile::encodeName(file));
    EXPECT_FALSE(installClockFileFromEnvironment()) << text.constData();
    EXPECT_LT(qAbs(readClock().secsTo(QDateTime::currentDateTime())), 5) << text.constData();
  }
  qputenv(clockFileVariable, QFile::encodeName(dir.path() + u"/missing"_s));
  EXPECT_FALSE(installClockFileFromEnvironment());
  // Without the switch the system clock runs.
  qunsetenv(clockFileVariable);
  EXPECT_TRUE(installClockFileFromEnvironment());
  EXPECT_LT(qAbs(readClock().secsTo(QDateTime::currentDateTime())), 5);
}

}  // namespace
}  // namespace qy::test
