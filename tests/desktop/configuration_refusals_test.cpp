// "Contest starten" refused again and again while the program is slow on
// purpose: a mistyped locator ("Ungültige Daten") and the call left out
// ("Eingabedaten unvollständig") in turn. The operator answers each notice
// and clicks into another field at once: the field that holds the wrong
// value is selected for him, but his click goes where he clicked, and the
// keys he types there stay there. Every field is read back off the screen,
// and the log starts with the configuration as typed.

#include <gtest/gtest.h>

#include "tests/desktop/log_session.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

// Ten refusals a session, two sessions.
constexpr int refusals = 10;

class ConfigurationRefusals : public ::testing::TestWithParam<int> {};

TEST_P(ConfigurationRefusals, TheClickAfterTheNoticeGoesWhereTheOperatorClicked) {
  Road road = brisvaleRoad();
  road.refusals = refusals;
  road.slowSeed = quint32(500 + GetParam());
  LogSession log(road, u"configuration_refusals_%1"_s.arg(GetParam()));
  ASSERT_TRUE(log.begin()) << log.error();
  const QStringList heads = log.closeAndReadHeads();
  EXPECT_EQ(heads.join(u'\n').toStdString(), QStringList({road.logName, own::call, road.ownNumber}).join(u'|').toStdString());
}

INSTANTIATE_TEST_SUITE_P(Sessions, ConfigurationRefusals, ::testing::Range(0, 2));

}  // namespace
}  // namespace qy::test::desktop
