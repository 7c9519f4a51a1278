// A call worked before brings its duplicate notice after a pause; once the
// operator has closed it with Escape and typed another call, nothing
// of the worked station stays in the entry: not its member number, not
// "SCHON GEARBEITET" under the call. Entered through without a member number
// typed, the contact never carries the worked station's number.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

#include "tests/desktop/log_session.h"
#include "tests/fixtures/desktop/screen_text.h"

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
  int count = 0;
  for (const auto& step : steps) {
    log.typeContact(step.worked, QString::number(++serial), step.member);
    ASSERT_TRUE(log.waitForStored(++count));
    log.session().moveClock(1);
    x.keys(step.worked);
    ASSERT_TRUE(log.session().waitFor(LogSession::notices())) << "no duplicate notice for " << step.worked.toStdString();
    log.session().picture(u"notice_"_s + step.worked);
    x.keys(u"{Escape}"_s);
    ASSERT_TRUE(x.waitForNoWindow(notice, ProgramSession::patienceMs));
    log.waitForKeyboard();
    // Escape left the call selected: the next call replaces it.
    x.keys(step.next);
    // The call check runs after a pause in typing, later on a busy
    // machine: the entry is judged once it shows the country of the call
    // typed, which the check writes.
    const auto clean = [&](const QString& text) {
      return text.contains(u"Ungarn"_s) && !text.contains(u"GEARBEITET"_s) && !text.contains(step.member);
    };
    const QString text = readUntil(x, log.entry(), clean);
    const QString file = log.session().picture(u"replaced_by_"_s + step.next);
    EXPECT_TRUE(text.contains(u"Ungarn"_s)) << "the entry shows no country for " << step.next.toStdString() << " ("
                                            << file.toStdString() << "):\n" << text.toStdString();
    EXPECT_FALSE(text.contains(u"GEARBEITET"_s)) << step.next.toStdString() << " after " << step.worked.toStdString()
                                                 << " (" << file.toStdString() << "):\n" << text.toStdString();
    EXPECT_FALSE(text.contains(step.member)) << step.next.toStdString() << " shows the member number of "
                                             << step.worked.toStdString() << " (" << file.toStdString() << "):\n"
                                             << text.toStdString();
    // Enter through the fields, no member number typed: the contact is
    // stored, or a notice asks for the number, which is answered and the
    // entry left.
    x.keys(u"{Return}"_s + QString::number(++serial) + u"{Return}{Return}"_s);
    const bool noticed = log.stored().waitUntil(
        [&](const QStringList& calls) { return calls.size() > count || !x.windows(notice).isEmpty(); },
        ProgramSession::patienceMs);
    ASSERT_TRUE(noticed) << "neither stored nor a notice: " << log.stored().error().toStdString();
    if (!x.windows(notice).isEmpty()) {
      x.keys(u"{Return}"_s);
      ASSERT_TRUE(x.waitForNoWindow(notice, ProgramSession::patienceMs));
      log.waitForKeyboard();
    } else {
      ++count;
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

// The operator closes the notice and types the next contact over the call
// at once, at a keyer's pace: the keys that follow Escape land in the
// entry's fields.
TEST(EntryAfterNotice, KeysAfterTheNoticeAtMachineSpeedAreKept) {
  LogSession log(brisvaleRoad(), u"keys_after_notice"_s);
  ASSERT_TRUE(log.begin()) << log.error();
  XDisplay& x = log.x();
  const QRegularExpression notice(LogSession::notices());
  log.typeContact(u"DL2XD"_s, u"71"_s, u"9215"_s);
  ASSERT_TRUE(log.waitForStored(1));
  log.session().moveClock(1);
  x.keys(u"DL2XD"_s);
  ASSERT_TRUE(log.session().waitFor(LogSession::notices())) << "no duplicate notice for DL2XD";
  x.setMsPerKey(6);
  x.keys(u"{Escape}HA6YY{Return}72{Return}9216{Return}"_s);
  x.setMsPerKey(20);
  ASSERT_TRUE(x.waitForNoWindow(notice, ProgramSession::patienceMs));
  // While the program works through the keys, the entry never shows the
  // worked call's warning under the next call: it is looked at until the
  // contact is in and three seconds on, in which a late check of the call
  // would show it, and read afterwards.
  QList<QImage> looks;
  QDeadlineTimer nextRead(0), lookedAfter(QDeadlineTimer::Forever);
  for (QDeadlineTimer limit(ProgramSession::patienceMs); !limit.hasExpired() && !lookedAfter.hasExpired();) {
    const QImage entry = x.grab(log.entry());
    if (looks.isEmpty() || entry != looks.last()) looks << entry;
    if (nextRead.hasExpired()) {
      if (const std::optional<QStringList> stored = log.stored().contacts(); stored && stored->size() == 2)
        lookedAfter.setRemainingTime(3000);
      nextRead.setRemainingTime(lookedAfter.isForever() ? 100 : 3600000);
    }
    QThread::msleep(10);
  }
  for (const QImage& look : looks) {
    const QString text = readScreenText(look);
    if (screenShows(text, u"HA6YY"_s)) {
      EXPECT_FALSE(text.contains(u"GEARBEITET"_s) || text.contains(u"9215"_s)) << "HA6YY under DL2XD's warning:\n"
                                                                            << text.toStdString();
    }
  }
  log.session().picture(u"typed_after_notice"_s);
  const QStringList stored = log.closeAndReadStored();
  EXPECT_EQ(stored.join(u", "_s).toStdString(), "DL2XD|599071/9215, HA6YY|599072/9216");
}

}  // namespace
}  // namespace qy::test::desktop
