// A call worked before brings its duplicate notice after a pause; once the
// operator has closed it and typed another call, nothing of the worked
// station stays in the entry: not its member number, not "SCHON
// GEARBEITET" under the call. Entered through without a member number
// typed, the contact never carries the worked station's number.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>
#include <QRegularExpression>

#include "tests/desktop/log_session.h"
#include "tests/desktop/screen_text.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

TEST(EntryAfterNotice, TheNextCallStartsClean) {
  LogSession log(brisvaleRoad(), u"next_call_clean"_s);
  ASSERT_TRUE(log.begin()) << log.error();
  XDisplay& x = log.x();
  const QRegularExpression notice(LogSession::notices());
  const struct {
    QString worked, member, next;
  } steps[] = {{u"DL2XD"_s, u"9215"_s, u"HA6YY"_s}, {u"OE1ABC"_s, u"8890"_s, u"HA5XX"_s}};
  int serial = 70;
  for (const auto& step : steps) {
    log.typeContact(step.worked, QString::number(++serial), step.member);
    log.session().moveClock(1);
    x.keys(step.worked);
    ASSERT_TRUE(x.waitForWindow(notice, 8000)) << "no duplicate notice for " << step.worked.toStdString();
    log.session().picture(u"notice_"_s + step.worked);
    x.keys(u"{Escape}"_s);
    ASSERT_TRUE(x.waitForNoWindow(notice, 5000));
    log.waitForKeyboard();
    x.keys(step.next);
    // The call check runs after a pause in typing, later on a busy
    // machine: the entry is read once the worked call's line has gone, or
    // when it stays.
    for (QDeadlineTimer limit(30000); !limit.hasExpired();) {
      x.settle(300);
      if (!readScreenText(x.grab(log.entry())).contains(u"GEARBEITET"_s)) break;
    }
    x.settle(500);
    const QString text = readScreenText(x.grab(log.entry()));
    const QString file = log.session().picture(u"replaced_by_"_s + step.next);
    EXPECT_FALSE(text.contains(u"GEARBEITET"_s)) << step.next.toStdString() << " after " << step.worked.toStdString()
                                                 << " (" << file.toStdString() << "):\n" << text.toStdString();
    EXPECT_FALSE(text.contains(step.member)) << step.next.toStdString() << " shows the member number of "
                                             << step.worked.toStdString() << " (" << file.toStdString() << "):\n"
                                             << text.toStdString();
    // Enter through the fields, no member number typed.
    x.keys(u"{Return}"_s + QString::number(++serial) + u"{Return}{Return}"_s);
    x.settle(500);
    if (x.waitForWindow(notice, 500)) {
      x.keys(u"{Return}"_s);
      x.waitForNoWindow(notice, 5000);
      log.waitForKeyboard();
    }
    x.keys(u"{Escape}"_s);
    log.session().moveClock(2);
  }
  const QStringList stored = log.closeAndReadStored();
  EXPECT_TRUE(stored.contains(u"DL2XD|599071/9215"_s)) << stored.join(u", "_s).toStdString();
  for (const QString& contact : stored)
    for (const auto& step : steps) {
      if (!contact.startsWith(step.worked + u'|')) {
        EXPECT_FALSE(contact.endsWith(u'/' + step.member)) << "stored " << contact.toStdString();
      }
    }
}

// The operator closes the notice and types the next contact at once, at a
// keyer's pace: the keys that follow Escape land in the entry's fields.
TEST(EntryAfterNotice, KeysAfterTheNoticeAtMachineSpeedAreKept) {
  LogSession log(brisvaleRoad(), u"keys_after_notice"_s);
  ASSERT_TRUE(log.begin()) << log.error();
  XDisplay& x = log.x();
  const QRegularExpression notice(LogSession::notices());
  log.typeContact(u"DL2XD"_s, u"71"_s, u"9215"_s);
  log.session().moveClock(1);
  x.keys(u"DL2XD"_s);
  ASSERT_TRUE(x.waitForWindow(notice, 8000)) << "no duplicate notice for DL2XD";
  x.setMsPerKey(6);
  x.keys(u"{Escape}HA6YY{Return}72{Return}9216{Return}"_s);
  x.setMsPerKey(20);
  ASSERT_TRUE(x.waitForNoWindow(notice, 5000));
  // While the program works through the keys, the entry never shows the
  // worked call's warning under the next call: it is looked at until the
  // contact is in and read afterwards.
  QList<QImage> looks;
  for (QElapsedTimer t; looks.isEmpty() || t.elapsed() < 3000;) {
    if (looks.isEmpty()) t.start();
    const QImage entry = x.grab(log.entry());
    if (looks.isEmpty() || entry != looks.last()) looks << entry;
    QThread::msleep(10);
  }
  for (const QImage& look : looks) {
    const QString text = readScreenText(look);
    if (screenShows(text, u"HA6YY"_s)) {
      EXPECT_FALSE(text.contains(u"GEARBEITET"_s) || text.contains(u"9215"_s)) << "HA6YY under DL2XD's warning:\n"
                                                                            << text.toStdString();
    }
  }
  x.settle(2000);
  log.session().picture(u"typed_after_notice"_s);
  const QStringList stored = log.closeAndReadStored();
  EXPECT_EQ(stored.join(u", "_s).toStdString(), "DL2XD|599071/9215, HA6YY|599072/9216");
}

}  // namespace
}  // namespace qy::test::desktop
