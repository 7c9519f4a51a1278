// A run that handles no events while its progress window shows: the
// deletion of a contact among ten thousand in the build's own contest,
// whose member numbers the short road does not judge, judges the whole
// log again, and the log closes after it. Each progress window the screen
// shows meanwhile shows its body, its line over its bar, and not the
// window below it.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QThread>

#include "tests/desktop/operator_road.h"
#include "tests/fixtures/desktop/screen_text.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

TEST(ProgressWindows, ShowTheirBodyWhileTheRunHandlesNoEvents) {
  Road road = brisvaleRoad();
  road.name = u"progress_paint"_s;
  OperatorRoad r(road);
  ASSERT_TRUE(r.begin()) << r.error().toStdString();
  ProgramSession& s = r.session();
  XDisplay& x = s.x();
  const QString notice = u"^\\s*(Achtung|Hinweis|Fehler|Warnung)"_s;

  // The imported contacts stand from ten minutes on after the clock.
  constexpr int records = 10000;
  ASSERT_TRUE(r.startImport(otherStations(0, records), 1, u"many.adi"_s)) << s.error().toStdString();
  ASSERT_TRUE(s.waitFor(notice)) << s.error().toStdString();
  s.picture(u"imported"_s);
  x.keys(u"{Return}"_s);
  ASSERT_TRUE(s.waitGone(u"^\\s*ADIF-Import"_s)) << s.error().toStdString();
  // A contact deleted among the last ones the list shows leaves a gap in
  // the numbers, which closing the log closes again.
  s.clickIn(r.logWindowId(), {429, 296 + 26 * 3});
  x.keys(u"{Delete}"_s);
  ASSERT_TRUE(s.waitFor(u"Löschen"_s)) << s.error().toStdString();
  s.picture(u"delete_question"_s);

  // The screen of each progress window, looked at again and again while
  // the deletion judges the log, until its window has gone, and while the
  // log closes.
  const QRegularExpression progress(u"^\\s*Fortschritt"_s);
  QMap<WindowId, QList<QImage>> seen;
  const auto look = [&] {
    const QList<WindowId> shown = x.windows(progress);
    for (const WindowId w : shown) {
      const QImage picture = x.grab(s.area(w));
      if (!picture.isNull() && seen[w].size() < 50) seen[w] << picture;
    }
    return !shown.isEmpty();
  };
  x.keys(u"{Return}"_s);
  QElapsedTimer t;
  t.start();
  for (bool showed = false; t.elapsed() < ProgramSession::patienceMs; QThread::msleep(20)) {
    const bool shows = look();
    if (showed && !shows) break;
    showed = showed || shows;
  }
  ASSERT_TRUE(s.waitGone(u"Löschen"_s)) << s.error().toStdString();
  r.closeLog([&] {
    t.restart();
    while (!s.area(r.logWindowId()).isEmpty() && t.elapsed() < ProgramSession::patienceMs) {
      look();
      QThread::msleep(20);
    }
  });
  // A window seen only in passing cannot tell whether it paints; one seen
  // for a while shows its line. Its last look is kept beside the step's
  // pictures.
  const QString folder = QFileInfo(s.picture(u"closed"_s)).path();
  int judged = 0;
  for (const QList<QImage>& looks : std::as_const(seen)) {
    if (looks.size() < 5) continue;
    const QString file = folder + u"/progress_paint.window_%1.png"_s.arg(++judged);
    looks.last().save(file);
    const bool body = std::any_of(looks.begin(), looks.end(), [](const QImage& shown) {
      const QString text = readScreenText(shown);
      return screenShows(text, u"Neuberechnung"_s) || screenShows(text, u"Neunummerierung"_s);
    });
    EXPECT_TRUE(body) << "a progress window seen " << looks.size()
                      << " times while the log closed never showed its line (" << file.toStdString() << ")";
  }
  EXPECT_GT(judged, 0) << "no progress window showed long enough to be judged";
  r.quit();
}

}  // namespace
}  // namespace qy::test::desktop
