// The operator answers a notice and types on at once, while other work
// keeps the program's cores busy: every key lands where it was typed, and
// every contact and field is stored as typed.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include "tests/desktop/log_session.h"
#include "tests/fixtures/desktop/cpu_load.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

// Busy workers beside the session on its core.
constexpr int workers = 2;

// A call of its own for each try: the prefix and two letters.
QString callOf(const QString& prefix, int i) { return prefix + QChar(u'A' + i / 26 % 26) + QChar(u'A' + i % 26); }

// The DARC Easter contest: a call worked before on the band brings the
// duplicate notice, and the operator logs the contact anyway. Each try
// logs the call, types it again and pauses before Return, from a keyer's
// 20 ms to longer than the program waits before it checks a call: the
// notice comes at Return or while the Return is on its way, and Return
// answers it; 0.4 s later the exchange of the duplicate and two more
// contacts follow at once. Four sessions of 25 tries.
class KeysAfterTheDuplicateNotice : public ::testing::TestWithParam<int> {};

TEST_P(KeysAfterTheDuplicateNotice, LandInTheFieldsTheyWereTypedFor) {
  QTemporaryDir scratch;
  const CpuLoad load(scratch.path(), workers);
  ASSERT_TRUE(load.isRunning()) << load.error().toStdString();
  LogSession log(darcEasterRoad(), u"duplicate_notice_%1"_s.arg(GetParam()));
  ASSERT_TRUE(log.begin()) << log.error();
  XDisplay& x = log.x();
  const QRegularExpression notice(LogSession::notices());
  const auto noticeTakesKeys = [&] {
    for (const WindowId w : x.windows(notice))
      if (x.hasProperty(w, ProgramSession::takesKeysMark)) return true;
    return false;
  };
  QStringList typed;
  for (int i = 0; i < 25; ++i) {
    const QString worked = callOf(u"DL1"_s, i), second = callOf(u"DK2"_s, i), third = callOf(u"DL0"_s, i);
    x.keys(worked + u"{Return}A01{Return}"_s + worked);
    QThread::msleep(20 + i % 10 * 30);
    // Whether the notice took keys before the Return is decided with the
    // display held: it shows before or after the key, never meanwhile.
    const bool answered = x.whileGrabbed([&] {
      const bool shown = noticeTakesKeys();
      x.keys(u"{Return}"_s);
      return shown;
    });
    if (answered) {
      // The notice came while the operator paused and took the Return; the
      // call field has the keyboard again: Return moves on.
      x.keys(u"{Return}"_s);
    } else {
      if (!log.session().waitFor(LogSession::notices())) {
        ADD_FAILURE() << "try " << i << ": no duplicate notice: " << log.session().error().toStdString() << " ("
                      << log.session().picture(u"no_notice"_s).toStdString() << ")";
        break;
      }
      x.keys(u"{Return}"_s);
    }
    // The operator's reaction: the next keys 0.4 s after the answer.
    QThread::msleep(400);
    x.keys(u"B36{Return}"_s + second + u"{Return}C12{Return}"_s + third + u"{Return}A05{Return}"_s);
    typed << worked + u" 59 A01"_s << worked + u" 59 B36"_s << second + u" 59 C12"_s << third + u" 59 A05"_s;
    const bool stored = log.stored().waitUntil([&](const QStringList& calls) { return calls.size() >= typed.size(); },
                                               ProgramSession::patienceMs);
    const std::optional<QList<StoredLog::Row>> rows = log.stored().rows();
    QStringList contacts;
    for (const StoredLog::Row& row : rows.value_or(QList<StoredLog::Row>())) contacts << row.call + u' ' + row.received;
    if (!stored || contacts != typed) {
      ADD_FAILURE() << "try " << i << " (" << 20 + i % 10 * 30 << " ms before Return, the notice "
                    << (answered ? "answered by it" : "answered after it") << "):\nstored: "
                    << contacts.join(u", "_s).toStdString() << "\ntyped:  " << typed.join(u", "_s).toStdString()
                    << " (" << log.session().picture(u"stored_otherwise"_s).toStdString() << ")";
      break;
    }
    log.session().moveClock(1);
  }
  log.close();
}

INSTANTIATE_TEST_SUITE_P(FourSessions, KeysAfterTheDuplicateNotice, ::testing::Range(0, 4));

// The configuration of a new log, clicked and typed into from the moment
// it shows, before it has painted: at the first start of a new data
// folder, and after the version notice is answered; its locator typed
// again after the notice that refuses a wrong one. Every field shows what
// was typed into it (the road reads them back), and every log keeps its
// name, call and member number. Twenty-five sessions of two logs, each a
// test of its own that stays short on two busy cores.
class KeysAfterTheVersionNotice : public ::testing::TestWithParam<int> {};

TEST_P(KeysAfterTheVersionNotice, LandInTheConfiguration) {
  QTemporaryDir scratch;
  const CpuLoad load(scratch.path(), workers);
  ASSERT_TRUE(load.isRunning()) << load.error().toStdString();
  const Road road = brisvaleRoad();
  LogSession log(road, u"configuration_after_notice_%1"_s.arg(GetParam()));
  log.road().typeAtFirstSight();
  ASSERT_TRUE(log.begin()) << log.error();
  const auto head = [&](const QString& name) { return QStringList{name, own::call, road.ownNumber}.join(u'|'); };
  QStringList expected{head(road.logName)};
  log.road().closeLog();
  const QString second = u"Brisvale 01"_s;
  if (log.road().newLog(second)) expected << head(second);
  EXPECT_EQ(log.closeAndReadHeads().join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

INSTANTIATE_TEST_SUITE_P(Sessions, KeysAfterTheVersionNotice, ::testing::Range(0, 25));

}  // namespace
}  // namespace qy::test::desktop
