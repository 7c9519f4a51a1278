// The list's search ends with the search: a call searched through F4 shows
// its rows; Escape back to the entry shows the whole log again, and the
// contacts typed next stand in the list.

#include <gtest/gtest.h>

#include <QDeadlineTimer>

#include "tests/desktop/log_session.h"
#include "tests/desktop/screen_text.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

TEST(LogList, TheSearchEndsWithTheSearch) {
  LogSession log(brisvaleRoad(), u"log_list_search"_s);
  ASSERT_TRUE(log.begin()) << log.error();
  ProgramSession& s = log.session();
  XDisplay& x = log.x();
  // Two calls the search finds, four it does not.
  const QStringList calls{u"S52JE"_s, u"OK1FF"_s, u"G4EE"_s, u"S51AB"_s, u"F5DD"_s, u"SP9HH"_s};
  for (int i = 0; i < calls.size(); ++i) {
    log.typeContact(calls[i], QString::number(i + 1), QString::number(3000 + i));
    s.moveClock(1);
  }
  x.settle(800);
  const QRect list = log.window().adjusted(172, 284, 0, 0);
  const auto listText = [&] { return readScreenText(x.grab(list)); };
  // F4 searches the log for a call; Enter takes the hits into the list.
  x.keys(u"{F4}"_s);
  x.settle(500);
  x.keys(u"S5{Return}"_s);
  x.settle(800);
  QString file = s.picture(u"searched"_s);
  QString text = listText();
  EXPECT_FALSE(screenShows(text, u"OK1FF"_s)) << "the search shows other calls (" << file.toStdString() << "):\n"
                                              << text.toStdString();
  // Escape: back to the entry; the list shows the whole log.
  x.keys(u"{Escape}"_s);
  x.settle(800);
  log.typeContact(u"DJ6KK"_s, u"7"_s, u"3007"_s);
  log.typeContact(u"PA3LL"_s, u"8"_s, u"3008"_s);
  // On a busy machine the program may still be storing them.
  for (QDeadlineTimer limit(30000); !limit.hasExpired();) {
    x.settle(300);
    if (screenShows(listText(), u"DJ6KK"_s)) break;
  }
  x.settle(500);
  text = listText();
  file = s.picture(u"after_search"_s);
  for (const QString& call : {u"OK1FF"_s, u"SP9HH"_s, u"DJ6KK"_s})
    EXPECT_TRUE(screenShows(text, call)) << "the list does not show " << call.toStdString() << " after the search ("
                                         << file.toStdString() << "):\n" << text.toStdString();
  log.close();
}

}  // namespace
}  // namespace qy::test::desktop
