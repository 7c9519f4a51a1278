// The list's search ends with the search: a call searched through F4 shows
// its rows; Escape back to the entry shows the whole log again, and the
// contacts typed next stand in the list.

#include <gtest/gtest.h>

#include "tests/desktop/log_session.h"
#include "tests/fixtures/desktop/screen_text.h"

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
  ASSERT_TRUE(log.waitForStored(int(calls.size())));
  // The list's column of calls, below its head: read alone, its calls
  // are read whole also on a marked row.
  const QRect list(log.window().topLeft() + QPoint(398, 284), QSize(86, 400));
  const auto showsAll = [](const QStringList& wanted) {
    return [wanted](const QString& text) {
      return std::all_of(wanted.begin(), wanted.end(), [&](const QString& call) { return screenShows(text, call); });
    };
  };
  // F4 searches the log for a call, in the search bar it opens above the
  // list; Enter takes the hits into the list. The list's part of the
  // window, from its title down, changes with it (the entry's blinking
  // cursor stands above).
  const QRect listPart = log.window().adjusted(172, 215, 0, 0);
  const QImage before = x.grabStill(listPart);
  x.keys(u"{F4}"_s);
  ASSERT_FALSE(x.waitForChange(listPart, before, ProgramSession::patienceMs).isNull())
      << "F4 opened no search (" << s.picture(u"no_search"_s).toStdString() << ")";
  x.keys(u"S5{Return}"_s);
  QString text = readUntil(x, list, [&](const QString& text) {
    return showsAll({u"S52JE"_s, u"S51AB"_s})(text) && !screenShows(text, u"OK1FF"_s);
  });
  QString file = s.picture(u"searched"_s);
  EXPECT_TRUE(showsAll({u"S52JE"_s, u"S51AB"_s})(text) && !screenShows(text, u"OK1FF"_s))
      << "the search does not show its hits alone (" << file.toStdString() << "):\n" << text.toStdString();
  // Escape: back to the entry; the list shows the whole log.
  x.keys(u"{Escape}"_s);
  text = readUntil(x, list, showsAll({u"OK1FF"_s, u"SP9HH"_s}));
  ASSERT_TRUE(showsAll({u"OK1FF"_s, u"SP9HH"_s})(text))
      << "Escape did not show the whole log again (" << s.picture(u"escaped"_s).toStdString() << "):\n"
      << text.toStdString();
  log.typeContact(u"DJ6KK"_s, u"7"_s, u"3007"_s);
  log.typeContact(u"PA3LL"_s, u"8"_s, u"3008"_s);
  const QStringList wanted{u"OK1FF"_s, u"SP9HH"_s, u"DJ6KK"_s, u"PA3LL"_s};
  text = readUntil(x, list, showsAll(wanted));
  file = s.picture(u"after_search"_s);
  for (const QString& call : wanted)
    EXPECT_TRUE(screenShows(text, call)) << "the list does not show " << call.toStdString() << " after the search ("
                                         << file.toStdString() << "):\n" << text.toStdString();
  log.close();
}

}  // namespace
}  // namespace qy::test::desktop
