// A call with a zero typed with the settings of a fresh installation,
// which show a zero slashed ("Ø") in the call field: the contact is stored
// with the digit, as the organiser's checker reads it, whether the zero
// was typed as 0 or as Ø.

#include <gtest/gtest.h>

#include "tests/desktop/log_session.h"
#include "tests/desktop/stored_log.h"
#include "tests/fixtures/desktop/screen_text.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

TEST(CallWithZero, StoredWithTheDigit) {
  LogSession log(brisvaleRoad(), u"call_with_zero"_s);
  ASSERT_TRUE(log.begin()) << log.error();
  XDisplay& x = log.x();
  StoredLog stored(log.session().dataFolder(), brisvaleRoad().logName);
  x.keys(u"DL0ABC"_s);
  // The picture once the field shows the call typed.
  readUntil(x, log.entry(), [](const QString& text) { return screenShows(text, u"DL0ABC"_s); });
  log.session().picture(u"call_with_a_zero"_s);
  x.keys(u"{Return}71{Return}9215{Return}"_s);
  ASSERT_TRUE(stored.waitForCalls({u"DL0ABC"_s}, ProgramSession::patienceMs)) << stored.error().toStdString();
  log.session().moveClock(1);
  log.typeContact(u"PAØXYZ"_s, u"72"_s, u"9216"_s);
  ASSERT_TRUE(stored.waitForCalls({u"DL0ABC"_s, u"PA0XYZ"_s}, ProgramSession::patienceMs))
      << stored.error().toStdString();
  log.session().picture(u"calls_with_zeros_stored"_s);
  EXPECT_EQ(log.closeAndReadStored().join(u", "_s).toStdString(), "DL0ABC|599071/9215, PA0XYZ|599072/9216");
}

}  // namespace
}  // namespace qy::test::desktop
