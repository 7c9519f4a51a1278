// The operator answers the version notice and types the configuration at
// once, while the program is slow on purpose: every key and click lands
// where it was given, and every field is stored as typed.

#include <gtest/gtest.h>

#include "tests/desktop/log_session.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

// The configuration of a new log, clicked and typed into from the moment
// it shows, before it has painted: at the first start of a new data
// folder, and after the version notice is answered; its locator typed
// again after the notice that refuses a wrong one. Every field shows what
// was typed into it (the road reads them back), and every log keeps its
// name, call and member number. Four sessions of two logs, each a test of
// its own that stays short on two busy cores; the parameter seeds the
// program's stalls.
class KeysAfterTheVersionNotice : public ::testing::TestWithParam<int> {};

TEST_P(KeysAfterTheVersionNotice, LandInTheConfiguration) {
  Road road = brisvaleRoad();
  road.slowSeed = quint32(GetParam());
  LogSession log(road, u"configuration_after_notice_%1"_s.arg(GetParam()));
  log.road().typeAtFirstSight();
  ASSERT_TRUE(log.begin()) << log.error();
  const auto head = [&](const QString& name) { return QStringList{name, own::call, road.ownNumber}.join(u'|'); };
  QStringList expected{head(road.logName)};
  log.road().closeLog();
  const QString second = u"Brisvale 01"_s;
  if (log.road().newLog(second)) expected << head(second);
  EXPECT_EQ(log.closeAndReadHeads().join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

// Seeds whose stalls fall where the races of a configuration typed at
// first sight are: before it paints at a first start, and between the
// refusal notice's answer and the click after it (the refusals' own
// sessions repeat that one).
INSTANTIATE_TEST_SUITE_P(Sessions, KeysAfterTheVersionNotice, ::testing::Values(7, 11, 15, 19));

}  // namespace
}  // namespace qy::test::desktop
