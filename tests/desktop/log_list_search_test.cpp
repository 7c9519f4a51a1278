// The list's search ends with the search: a call searched through F4 shows
// its rows; Escape back to the entry shows the whole log again, and the
// contacts typed next stand in the list.

#include <gtest/gtest.h>

#include <QDeadlineTimer>

#include "tests/desktop/operator_road.h"
#include "tests/desktop/screen_text.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

TEST(LogList, TheSearchEndsWithTheSearch) {
  Road road = brisvaleRoad();
  road.name = u"log_list_search"_s;
  OperatorRoad o(road);
  ASSERT_TRUE(o.begin()) << o.error().toStdString();
  ProgramSession& s = o.session();
  XDisplay& x = s.x();
  const QStringList calls{u"S52JE"_s, u"OK1FF"_s, u"G4EE"_s, u"S52JE"_s, u"F5DD"_s, u"SP9HH"_s};
  for (int i = 0; i < calls.size(); ++i) {
    x.keys(calls[i] + u"{Return}"_s);
    // The second S52JE is a duplicate; the operator logs it anyway.
    if (x.waitForWindow(QRegularExpression(u"^\\s*(Achtung|Hinweis)"_s), 400)) x.keys(u"{Return}"_s);
    x.keys(QString::number(i + 1) + u"{Return}"_s + QString::number(3000 + i) + u"{Return}"_s);
    s.moveClock(1);
  }
  x.settle(800);
  const QRect window = s.area(o.logWindowId());
  const QRect list(window.x() + 172, window.y() + 284, window.width() - 172, 420);
  const auto listText = [&] { return readScreenText(x.grab(list)); };
  // F4 searches the log for a call; Enter takes the hits into the list.
  x.keys(u"{F4}"_s);
  x.settle(500);
  x.keys(u"S52JE{Return}"_s);
  x.settle(800);
  QString file = s.picture(u"searched"_s);
  QString text = listText();
  EXPECT_FALSE(screenShows(text, u"OK1FF"_s)) << "the search shows other calls (" << file.toStdString() << "):\n"
                                              << text.toStdString();
  // Escape: back to the entry; the list shows the whole log.
  x.keys(u"{Escape}"_s);
  x.settle(800);
  x.keys(u"DJ6KK{Return}7{Return}3007{Return}PA3LL{Return}8{Return}3008{Return}"_s);
  for (QDeadlineTimer limit(10000); !limit.hasExpired();) {
    x.settle(300);
    text = listText();
    if (screenShows(text, u"DJ6KK"_s)) break;
  }
  file = s.picture(u"after_search"_s);
  for (const QString& call : {u"OK1FF"_s, u"SP9HH"_s, u"DJ6KK"_s})
    EXPECT_TRUE(screenShows(text, call)) << "the list does not show " << call.toStdString() << " after the search ("
                                         << file.toStdString() << "):\n" << text.toStdString();
  o.closeLog();
  o.quit();
}

}  // namespace
}  // namespace qy::test::desktop
