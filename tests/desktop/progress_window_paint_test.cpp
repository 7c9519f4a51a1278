// A run that handles no events while its progress window shows: a log of
// twenty thousand contacts in the build's own contest, which another tool
// changed while the program had it closed, is judged anew when it opens
// again. Each progress window the screen shows while the log closes and
// opens shows its body, its line over its bar, and not the window below
// it.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QThread>

#include "platform/sqlite/connection.h"
#include "platform/sqlite/statement.h"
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
  constexpr int records = 20000;
  ASSERT_TRUE(r.startImport(otherStations(0, records), 1, u"many.adi"_s)) << s.error().toStdString();
  ASSERT_TRUE(s.waitFor(notice)) << s.error().toStdString();
  s.picture(u"imported"_s);
  x.keys(u"{Return}"_s);
  ASSERT_TRUE(s.waitGone(u"^\\s*ADIF-Import"_s)) << s.error().toStdString();

  // The screen of each progress window, looked at again and again while
  // the log closes and while it opens again.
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
  QElapsedTimer t;
  r.closeLog([&] {
    t.start();
    while (!s.area(r.logWindowId()).isEmpty() && t.elapsed() < ProgramSession::patienceMs) {
      look();
      QThread::msleep(20);
    }
  });

  // Another tool changes a contact of the closed log: the judge's verdicts
  // no longer stand for it, and the opening judges the whole log.
  const QString database = s.dataFolder() + u"usercontest.db"_s;
  {
    sqlite::Connection db;
    ASSERT_TRUE(db.open(database) && db.setBusyTimeout(ProgramSession::patienceMs)) << database.toStdString();
    sqlite::Statement log(db, u"SELECT hrowID FROM QYKK"_s);
    ASSERT_TRUE(log.isPrepared() && log.step() == sqlite::StepResult::Row);
    const QString table = u"QYLK%1"_s.arg(log.columnInt64(0), 4, 10, QChar(u'0'));
    ASSERT_TRUE(db.exec(u"UPDATE "_s + table + u" SET Zeit = Zeit WHERE hrowID = (SELECT min(hrowID) FROM "_s +
                        table + u")"_s));
  }
  ASSERT_TRUE(r.openConfiguration()) << s.error().toStdString();
  // The opening has ended when the log window takes keys.
  const QRegularExpression logWindow(u"Contest-Logbuch :"_s);
  const auto opened = [&] {
    const QList<WindowId> shown = x.windows(logWindow);
    return std::any_of(shown.begin(), shown.end(),
                       [&](WindowId w) { return x.hasProperty(w, ProgramSession::takesKeysMark); });
  };
  ASSERT_TRUE(r.startLog([&] {
    t.restart();
    while (!opened() && t.elapsed() < ProgramSession::patienceMs) {
      look();
      QThread::msleep(20);
    }
  })) << s.error().toStdString();
  r.closeLog();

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
                      << " times while the log closed or opened never showed its line (" << file.toStdString() << ")";
  }
  QStringList looked;
  for (const QList<QImage>& looks : std::as_const(seen)) looked << QString::number(looks.size());
  EXPECT_GT(judged, 0) << "no progress window showed long enough to be judged (looks at each: "
                       << looked.join(u", "_s).toStdString() << ")";
  r.quit();
}

}  // namespace
}  // namespace qy::test::desktop
