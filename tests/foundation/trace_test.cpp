// Language choice, comparing reals and the trace file.

#include <gtest/gtest.h>

#include <QFile>

#include "foundation/dates/clock.h"
#include "foundation/foundation_layer.h"
#include "foundation/settings_access.h"
#include "foundation/trace/compare_real.h"
#include "foundation/trace/language.h"
#include "foundation/trace/protokoll.h"
#include "tests/fixtures/test_support.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

// The settings are not installed here: the trace decides at its first call with settings whether
// it writes, so each trace test installs them at the moment it needs.
class TraceTest : public ::testing::Test {
 protected:
  services::ServicesScope scope{{&foundationLayer}};
  TempDataFolder folder;
  SettingsAccess settings;

  // Runs before the members are destroyed, so the hook lets go of settings while the object still
  // exists, and no fixed clock reaches the next test.
  ~TraceTest() override {
    Hook<SettingsAccess>::install(nullptr);
    setClockSource({});
  }

  // A file that cannot be opened gives a text of its own, so that it is not mistaken for an empty
  // trace.
  static QByteArray traceFile() {
    QFile f(protokollPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  static void createTraceFile() {
    QFile f(protokollPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("from the last run\r\n");
  }
};

TEST_F(TraceTest, EnglishUnlessTheLanguageIsOne) {
  EXPECT_EQ(TextDeutschEnglisch(u"Datei"_s, u"File"_s), u"Datei"_s);  // 1 at start
  for (std::uint8_t sprache : {0, 2, 255}) {
    Sprache = sprache;
    EXPECT_EQ(TextDeutschEnglisch(u"Datei"_s, u"File"_s), u"File"_s);
  }
  EXPECT_EQ(TextDeutsch(u"nur deutsch"_s), u"nur deutsch"_s);
}

// Both numbers are rounded to nachkomma places first: at two places 1.004 and 1.001 are both 1.00,
// while 1.006 becomes 1.01. At none, 9.5 becomes 10. An operator outside the known ones, such as
// #, gives false even for equal numbers.
TEST_F(TraceTest, RealsCompareAtTheirPrecision) {
  const struct {
    std::uint8_t ganz, nachkomma;
    char16_t op;
    double r1, r2;
    bool result;
  } cases[] = {
      {3, 2, u'=', 1.004, 1.001, true},  {3, 2, u'>', 1.006, 1.004, true},
      {3, 2, u'<', 1.004, 1.006, true},  {3, 2, u'!', 1.004, 1.006, true},
      {3, 2, u'!', 1.004, 1.001, false}, {3, 2, u'=', 1234, 9999, true},  // both too wide
      {3, 2, u'=', -1, 1, true},         {3, 0, u'<', 9.4, 10, true},
      {3, 0, u'=', 9.5, 10, true},       {3, 2, u'#', 1, 1, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VergleicheReal(c.ganz, c.nachkomma, c.op, c.r1, c.r2), c.result) << c.r1 << char(c.op) << c.r2;
}

// The file must exist before the first call that finds settings. That call starts the trace anew,
// so the line of the last run is gone from the expected bytes, and later calls append. Day comes
// before month, and ä is written as the single byte E4.
TEST_F(TraceTest, TracesOnlyWhenTheFileExistedAtTheFirstCallWithSettings) {
  createTraceFile();
  Protokoll(u"before the settings"_s);  // decides nothing yet
  EXPECT_EQ(ProtokollStatus, 0);

  Hook<SettingsAccess>::install(&settings);
  setClockSource([] { return QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9), Qt::OffsetFromUTC, 3600); });
  Protokoll(u"eins"_s);
  Protokoll(u"zwei ä"_s);
  EXPECT_EQ(traceFile(), QByteArray(" 05.03 07:08:09 eins\r\n 05.03 07:08:09 zwei \xE4\r\n"));
}

// The decision holds for the run: status 2 stays even when a file appears later, and that file
// keeps its content.
TEST_F(TraceTest, NoTraceFileAtTheFirstCallMeansNoneThisRun) {
  Hook<SettingsAccess>::install(&settings);
  Protokoll(u"eins"_s);
  EXPECT_EQ(ProtokollStatus, 2);
  createTraceFile();
  Protokoll(u"zwei"_s);
  EXPECT_EQ(traceFile(), QByteArray("from the last run\r\n"));
}

}  // namespace
}  // namespace qy::test
