// A call worked before brings its duplicate notice after a pause; once the
// operator has closed it and typed another call, nothing of the worked
// station stays in the entry: not its member number, not "SCHON
// GEARBEITET" under the call. Entered through without a member number
// typed, the contact never carries the worked station's number.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QRegularExpression>

#include "tests/desktop/operator_road.h"
#include "tests/desktop/screen_text.h"
#include "tests/desktop/stored_contacts.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

TEST(EntryAfterNotice, TheNextCallStartsClean) {
  Road road = brisvaleRoad();
  road.name = u"next_call_clean"_s;
  OperatorRoad o(road);
  ASSERT_TRUE(o.begin()) << o.error().toStdString();
  ProgramSession& s = o.session();
  const QString duplicateNotice = u"^\\s*(Achtung|Hinweis|Fehler|Warnung)"_s;
  XDisplay& x = s.x();
  const QRect window = s.area(o.logWindowId());
  // The entry above the log list, which shows the stored contacts.
  const QRect entry(window.x() + 172, window.y() + 40, window.width() - 172, 230);
  const struct {
    QString worked, member, next;
  } steps[] = {{u"DL2XD"_s, u"9215"_s, u"HA6YY"_s}, {u"OE1ABC"_s, u"8890"_s, u"HA5XX"_s}};
  int serial = 70;
  for (const auto& step : steps) {
    o.typeContact({{step.worked, u"80 m"_s, u"CW"_s, QString::number(++serial), step.member}});
    x.keys(step.worked);
    ASSERT_TRUE(x.waitForWindow(QRegularExpression(duplicateNotice), 8000)) << "no duplicate notice for " << step.worked.toStdString();
    s.picture(u"notice_"_s + step.worked);
    x.keys(u"{Escape}"_s);
    ASSERT_TRUE(s.waitGone(duplicateNotice, 5000));
    x.keys(step.next);
    // The call check runs after a pause in typing: the entry is read once
    // it shows the new call's country.
    QString text;
    for (QDeadlineTimer limit(15000); !limit.hasExpired();) {
      x.settle(300);
      text = readScreenText(x.grab(entry));
      if (screenShows(text, step.next) && !text.contains(u"GEARBEITET"_s)) break;
    }
    const QString file = s.picture(u"replaced_by_"_s + step.next);
    EXPECT_FALSE(text.contains(u"GEARBEITET"_s)) << step.next.toStdString() << " after " << step.worked.toStdString()
                                                 << " (" << file.toStdString() << "):\n" << text.toStdString();
    EXPECT_FALSE(text.contains(step.member)) << step.next.toStdString() << " shows the member number of "
                                             << step.worked.toStdString() << " (" << file.toStdString() << "):\n"
                                             << text.toStdString();
    // Enter through the fields, no member number typed.
    x.keys(u"{Return}"_s + QString::number(++serial) + u"{Return}{Return}"_s);
    x.settle(500);
    if (x.waitForWindow(QRegularExpression(duplicateNotice), 500)) x.keys(u"{Return}"_s);
    x.keys(u"{Escape}"_s);
    s.moveClock(2);
  }
  o.closeLog();
  const QString folder = s.dataFolder();
  o.quit();
  const QStringList stored = storedContacts(folder);
  EXPECT_TRUE(stored.contains(u"DL2XD|599071/9215"_s)) << stored.join(u", "_s).toStdString();
  for (const QString& contact : stored)
    for (const auto& step : steps)
      if (!contact.startsWith(step.worked + u'|'))
        EXPECT_FALSE(contact.endsWith(u'/' + step.member)) << "stored " << contact.toStdString();
}

}  // namespace
}  // namespace qy::test::desktop
