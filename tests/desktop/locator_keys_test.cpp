// A wrong locator typed into the 2 m log, at a keyer's pace and at a slow
// one: every key stays in the field, the locator notice comes at Enter,
// and Enter after it brings it again; the contact is not stored with it,
// and is stored once the locator is put right.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "tests/desktop/operator_road.h"
#include "tests/desktop/screen_text.h"
#include "tests/desktop/stored_contacts.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

TEST(EntryKeys, AWrongLocatorKeepsEveryKey) {
  Road road = iaruVhfRoad();
  road.name = u"wrong_locator_keys"_s;
  OperatorRoad o(road);
  ASSERT_TRUE(o.begin()) << o.error().toStdString();
  ProgramSession& s = o.session();
  const QString locatorNotice = u"^\\s*(Achtung|Hinweis|Fehler|Warnung)"_s;
  XDisplay& x = s.x();
  const QRect window = s.area(o.logWindowId());
  const QRect entry(window.x() + 172, window.y() + 40, window.width() - 172, 230);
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
    x.settle(500);
    const QString typed = s.picture(u"typed_at_"_s + QString::number(pace.msPerKey) + u"ms"_s);
    EXPECT_EQ(x.windows(QRegularExpression(locatorNotice)).size(), 0) << "a notice while typing (" << typed.toStdString() << ")";
    const QString text = readScreenText(x.grab(entry));
    // The keys after the "Z" that made the text wrong are the ones a
    // notice in the middle of typing took.
    EXPECT_TRUE(text.toUpper().contains(u"Z12AX"_s)) << "the field does not show every key typed (" << typed.toStdString()
                                                << "):\n" << text.toStdString();
    for (int enter = 0; enter < 2; ++enter) {
      x.keys(u"{Return}"_s);
      EXPECT_TRUE(x.waitForWindow(QRegularExpression(locatorNotice), 5000))
          << "Enter " << enter + 1 << " showed no locator notice (" << s.picture(u"no_notice"_s).toStdString() << ")";
      s.picture(u"locator_notice"_s);
      x.keys(u"{Return}"_s);
      ASSERT_TRUE(s.waitGone(locatorNotice, 5000));
    }
    // Put right: the field still holds the wrong text, selected by nothing.
    x.keys(u"{BackSpace}{BackSpace}{BackSpace}{BackSpace}{BackSpace}{BackSpace}JO31AB{Return}"_s);
    x.settle(500);
    s.moveClock(2);
  }
  o.closeLog();
  const QString folder = s.dataFolder();
  o.quit();
  const QStringList stored = storedContacts(folder);
  ASSERT_EQ(stored.size(), 2) << stored.join(u", "_s).toStdString();
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(stored[i].startsWith(paces[i].call + u'|')) << stored[i].toStdString();
    EXPECT_TRUE(stored[i].endsWith(u"/JO31AB"_s)) << stored[i].toStdString();
  }
}

}  // namespace
}  // namespace qy::test::desktop
