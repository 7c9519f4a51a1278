// The operator answers the version notice and types the configuration at
// once, while other work keeps the program's cores busy: every key lands
// where it was typed, and every field is stored as typed.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "tests/desktop/log_session.h"
#include "tests/fixtures/desktop/cpu_load.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

// Busy workers beside the session on its core.
constexpr int workers = 2;

// The configuration of a new log, typed as soon as it shows after the
// version notice is answered, and its locator typed again after the
// notice that refuses a wrong one: every log keeps its name, call and
// member number. Four sessions of five logs.
class KeysAfterTheVersionNotice : public ::testing::TestWithParam<int> {};

TEST_P(KeysAfterTheVersionNotice, LandInTheConfiguration) {
  QTemporaryDir scratch;
  const CpuLoad load(scratch.path(), workers);
  ASSERT_TRUE(load.isRunning()) << load.error().toStdString();
  const Road road = brisvaleRoad();
  LogSession log(road, u"configuration_after_notice_%1"_s.arg(GetParam()));
  ASSERT_TRUE(log.begin()) << log.error();
  const auto head = [&](const QString& name) { return QStringList{name, own::call, road.ownNumber}.join(u'|'); };
  QStringList expected{head(road.logName)};
  for (int i = 1; i < 5; ++i) {
    log.road().closeLog();
    const QString name = u"Brisvale %1"_s.arg(i, 2, 10, QChar(u'0'));
    if (!log.road().newLog(name)) break;
    expected << head(name);
  }
  EXPECT_EQ(log.closeAndReadHeads().join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

INSTANTIATE_TEST_SUITE_P(FourSessions, KeysAfterTheVersionNotice, ::testing::Range(0, 4));

}  // namespace
}  // namespace qy::test::desktop
