// "Contest starten" refused again and again while the program is slow on
// purpose: a mistyped locator ("Ungültige Daten") and the call left out
// ("Eingabedaten unvollständig") in turn. The operator answers each notice
// and clicks into another field at once: the field that holds the wrong
// value is selected for him, but his click goes where he clicked, and the
// keys he types there stay there. Every field is read back off the screen,
// and the log starts with the configuration as typed. So on the road of
// an output refused for the own address left out.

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

// An output asked for with the own address left out is refused the same
// way: after "Weiter", clicked or answered with Return, the operator's
// click into another field a moment to seconds later goes there, and so do
// his keys.
TEST(OutputRefusal, TheClickAfterTheNoticeGoesWhereTheOperatorClicked) {
  Road road = brisvaleRoad();
  road.slowSeed = 520;
  LogSession log(road, u"output_refusal"_s);
  ASSERT_TRUE(log.beginWithAContact());
  log.road().closeLog();
  ASSERT_TRUE(log.road().openConfiguration());
  const struct {
    bool clickContinue;
    int pauseMs;
  } tries[] = {{true, 0}, {false, 0}, {true, 700}, {false, 1500}, {true, 4000}};
  for (const auto& t : tries) {
    const QString text = u"Weg %1"_s.arg(t.pauseMs);
    SCOPED_TRACE(std::string(t.clickContinue ? "Weiter clicked, " : "Return, ") + std::to_string(t.pauseMs) + " ms");
    if (!log.road().refuseOutputAndTypeInStreet(t.clickContinue, t.pauseMs, text)) break;
  }
}

}  // namespace
}  // namespace qy::test::desktop
