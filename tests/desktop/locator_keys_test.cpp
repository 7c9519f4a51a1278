// A wrong locator typed into the 2 m log, at a keyer's pace and at a slow
// one: every key stays in the field, the locator notice comes at Enter,
// and Enter after it brings it again; the contact is not stored with it,
// and is stored once the locator is put right.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "tests/desktop/log_session.h"
#include "tests/fixtures/desktop/screen_text.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

TEST(EntryKeys, AWrongLocatorKeepsEveryKey) {
  LogSession log(iaruVhfRoad(), u"wrong_locator_keys"_s);
  ASSERT_TRUE(log.begin()) << log.error();
  XDisplay& x = log.x();
  const QRegularExpression notice(LogSession::notices());
  const struct {
    int msPerKey;
    QString call;
  } paces[] = {{20, u"DL6AA"_s}, {300, u"DL6AB"_s}};
  int serial = 1;
  for (const auto& pace : paces) {
    SCOPED_TRACE(pace.msPerKey);
    x.setMsPerKey(pace.msPerKey);
    x.keys(pace.call + u"{Return}"_s + QString::number(++serial) + u"{Return}JZ12AX"_s);
    x.setMsPerKey(20);
    // The keys after the "Z" that made the text wrong are the ones a
    // notice in the middle of typing took: the field is read until it
    // shows them all.
    const QString text =
        readUntil(x, log.entry(), [](const QString& text) { return text.toUpper().contains(u"Z12AX"_s); });
    const QString typed = log.session().picture(u"typed_at_"_s + QString::number(pace.msPerKey) + u"ms"_s);
    EXPECT_EQ(x.windows(notice).size(), 0) << "a notice while typing (" << typed.toStdString() << ")";
    EXPECT_TRUE(text.toUpper().contains(u"Z12AX"_s))
        << "the field does not show every key typed (" << typed.toStdString() << "):\n" << text.toStdString();
    for (int enter = 0; enter < 2; ++enter) {
      x.keys(u"{Return}"_s);
      EXPECT_TRUE(log.session().waitFor(LogSession::notices()))
          << "Enter " << enter + 1 << " showed no locator notice ("
          << log.session().picture(u"no_notice"_s).toStdString() << ")";
      log.session().picture(u"locator_notice"_s);
      x.keys(u"{Return}"_s);
      ASSERT_TRUE(x.waitForNoWindow(notice, ProgramSession::patienceMs));
      log.waitForKeyboard();
    }
    // Put right in the field, which kept the focus.
    x.keys(u"{BackSpace}{BackSpace}{BackSpace}{BackSpace}{BackSpace}{BackSpace}JO31AB{Return}"_s);
    ASSERT_TRUE(log.waitForStored(serial - 1));
    log.session().moveClock(2);
  }
  const QStringList stored = log.closeAndReadStored();
  ASSERT_EQ(stored.size(), 2) << stored.join(u", "_s).toStdString();
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(stored[i].startsWith(paces[i].call + u'|')) << stored[i].toStdString();
    EXPECT_TRUE(stored[i].endsWith(u"/JO31AB"_s)) << stored[i].toStdString();
  }
}

}  // namespace
}  // namespace qy::test::desktop
