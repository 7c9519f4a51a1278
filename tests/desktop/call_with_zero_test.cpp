// A call with a zero typed with the settings of a fresh installation,
// which show a zero slashed ("Ø") in the call field: the contact is stored
// with the digit, as the organiser's checker reads it, whether the zero
// was typed as 0 or as Ø; and the list's search bar finds it typed as the
// entry shows it.

#include <gtest/gtest.h>

#include "tests/desktop/log_session.h"
#include "tests/desktop/stored_log.h"
#include "tests/fixtures/desktop/screen_text.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

TEST(CallWithZero, StoredWithTheDigitAndFoundAsShown) {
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
  // F4 opens the search bar above the list; the call typed as the entry
  // showed it, Enter takes the hits into the list: the contact stored
  // with the digit, alone. The list's part of the window, from its title
  // down, changes as the bar opens (the entry's cursor blinks above).
  const QRect listPart = log.window().adjusted(172, 215, 0, 0);
  const QImage before = x.grabStill(listPart);
  x.keys(u"{F4}"_s);
  ASSERT_FALSE(x.waitForChange(listPart, before, ProgramSession::patienceMs).isNull())
      << "F4 opened no search (" << log.session().picture(u"no_search"_s).toStdString() << ")";
  x.keys(u"DLØABC{Return}"_s);
  // The list's column of calls, below its head.
  const QRect calls(log.window().topLeft() + QPoint(398, 284), QSize(86, 400));
  const auto foundAlone = [](const QString& text) {
    return screenShows(text, u"DL0ABC"_s) && !screenShows(text, u"PA0XYZ"_s);
  };
  const QString text = readUntil(x, calls, foundAlone);
  const QString file = log.session().picture(u"call_found_as_shown"_s);
  EXPECT_TRUE(foundAlone(text)) << "the search for DLØABC does not show DL0ABC alone (" << file.toStdString()
                                << "):\n" << text.toStdString();
  x.keys(u"{Escape}"_s);
  EXPECT_EQ(log.closeAndReadStored().join(u", "_s).toStdString(), "DL0ABC|599071/9215, PA0XYZ|599072/9216");
}

}  // namespace
}  // namespace qy::test::desktop
