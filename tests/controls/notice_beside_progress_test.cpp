// Notices that open while a progress window shows (an import's duplicate
// notices) open beside it, so that its "Abbrechen" stays free: where they
// go for the window's place on the screen, and the real windows.

#include <gtest/gtest.h>

#include <QPainter>
#include <QWidget>

#include "controls/message_forms/notice_placement.h"
#include "controls/progress/fortschritt.h"
#include "foundation/messages/vqmessage.h"
#include "platform/widgets/button.h"
#include "tests/controls/dialog_fixture.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

TEST(NoticePlacement, BesideTheWindowOnItsScreenNearestToItsOwnPlace) {
  const QRect screen(0, 0, 1000, 800);
  const QRect notice(300, 300, 400, 200);
  const int gap = 8;
  struct Case {
    const char* what;
    QRect window;
    QRect expected;
    QRect keepFree;  // the window's "Abbrechen"
  };
  const Case cases[] = {
      {"clear of the window: stays", QRect(0, 0, 200, 100), notice, {}},
      {"over the window's lower half: below it", QRect(320, 250, 385, 120), QRect(300, 378, 400, 200), {}},
      {"over its upper half: above it", QRect(320, 420, 385, 120), QRect(300, 212, 400, 200), {}},
      {"no room below: above", QRect(320, 500, 385, 290), QRect(300, 292, 400, 200), {}},
      {"no room above, below or right: left of it", QRect(420, 100, 280, 650), QRect(12, 300, 400, 200), {}},
      // The screen cannot hold both: the place that covers the least.
      {"too small a screen: the least covered", QRect(0, 160, 1000, 500), QRect(300, 0, 400, 200), {}},
      // Right and left cover as much of the window; right would cover
      // its button.
      {"too small a screen: the button free first", QRect(300, 150, 400, 500), QRect(0, 300, 400, 200),
       QRect(610, 450, 80, 30)},
  };
  for (const Case& c : cases) {
    const QRect placed = besideWindow(notice, c.window, c.keepFree, screen, gap);
    EXPECT_EQ(placed, c.expected) << c.what;
    EXPECT_TRUE(screen.contains(placed)) << c.what;
  }
}

TEST(NoticePlacement, TheRoomBesideTheWindowIsTheTallestBandWideEnoughWhenTheNoticeFitsNowhere) {
  const QRect screen(0, 0, 1600, 1000), window(600, 380, 400, 200);
  const int gap = 8;
  const struct {
    const char* what;
    QSize notice;
    QRect room;
  } cases[] = {
      {"fits below: the screen", QSize(700, 300), screen},
      {"fits left: the screen", QSize(500, 900), screen},
      {"too tall above and below, too wide beside: the band below", QSize(700, 600), QRect(0, 588, 1600, 412)},
      {"too wide for any band: the screen", QSize(1700, 600), screen},
  };
  for (const auto& c : cases) EXPECT_EQ(roomBesideWindow(c.notice, window, screen, gap), c.room) << c.what;
  // Above is the taller band when the window stands low.
  EXPECT_EQ(roomBesideWindow(QSize(700, 900), QRect(600, 600, 400, 200), screen, gap), QRect(0, 0, 1600, 592));
}

class NoticeBesideProgress : public DialogFixture {
 protected:
  // The window's frame on the screen and a part of it in screen points.
  static QRect frameOf(TControl* form) { return widgetOf(form)->frameGeometry(); }
  static QRect onScreen(TControl* control) {
    QWidget* w = widgetOf(control);
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  }
  // A run of that many records with a cancel button and its progress
  // window, which is null when it did not show.
  struct Run {
    std::unique_ptr<ProgressWindow> window;
    TFortschrittWinForm* progress = nullptr;
  };
  static Run startRun(int records) {
    Run run{Hook<ProgressWindows>::get().Init(
        {u"ADIF-Import"_s, u"Datensatz 1 von %1"_s.arg(records), records, true, false, true})};
    if (run.window->Execute()) run.progress = dynamic_cast<TFortschrittWinCtrl*>(run.window.get())->Form();
    return run;
  }
  // Saves the screen's area as the operator sees it: the progress window
  // and a notice's picture at its frame.
  static void saveScreenWith(const QRect& area, TFortschrittWinForm* progress, const QRect& notice,
                             const QImage& noticePicture, const QString& name) {
    QImage picture(area.size(), QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QPainter painter(&picture);
    painter.drawImage(frameOf(progress).topLeft() - area.topLeft(), grab(progress));
    painter.drawImage(notice.topLeft() - area.topLeft(), noticePicture);
    painter.end();
    EXPECT_FALSE(savePicture(picture, name).isEmpty());
  }
};

// A run with a cancel button shows its progress; its notices, a hint and
// a question, open beside that window on its screen and take their own
// keys. Without a progress window a notice opens centred as ever.
TEST_F(NoticeBesideProgress, NoticesLeaveAbbrechenFree) {
  QRect centred;
  whenDialogShows([&](MessageForm* notice) {
    centred = frameOf(notice);
    pressKey(notice, Qt::Key_Return);
  });
  oMessages->vqHinweis(QString(), QString(), u"Call bereits auf Band vorhanden"_s, false);

  const Run run = startRun(500);
  TFortschrittWinForm* progress = run.progress;
  ASSERT_NE(progress, nullptr);
  const QRect progressFrame = frameOf(progress), abbrechen = onScreen(progress->Button1);
  ASSERT_TRUE(centred.intersects(abbrechen)) << "centred, a notice would hide the button";
  const QRect area = progress->Monitor().WorkareaRect();

  struct Shown {
    QRect frame;
    QImage picture;
  };
  QList<Shown> shown;
  whenDialogShows([&](MessageForm* notice) {
    shown << Shown{frameOf(notice), grab(notice)};
    pressKey(notice, Qt::Key_Return);
  });
  oMessages->vqHinweis(QString(), QString(), u"Call bereits auf Band vorhanden"_s, false);
  whenDialogShows([&](MessageForm* notice) {
    shown << Shown{frameOf(notice), grab(notice)};
    pressKey(notice, Qt::Key_Return);
  });
  EXPECT_TRUE(oMessages->vqJaNeinFrage(QString(), QString(), u"Trotzdem speichern?"_s, true));
  ASSERT_EQ(shown.size(), 2);
  for (const Shown& s : shown) {
    EXPECT_FALSE(s.frame.intersects(progressFrame)) << s.frame.x() << "," << s.frame.y();
    EXPECT_FALSE(s.frame.intersects(abbrechen));
    EXPECT_TRUE(area.contains(s.frame)) << s.frame.x() << "," << s.frame.y();
  }

  saveScreenWith(area, progress, shown[0].frame, shown[0].picture, u"notice_beside_progress"_s);
}

// On a screen of 1600 x 1000, a notice of many lines has room neither
// above nor below the progress window, nor beside it: it keeps clear of
// the window all the same, with its text scrolling where it is taller
// than the room, and "Abbrechen" beside it stops the run and closes it.
TEST_F(NoticeBesideProgress, ATallNoticeLeavesAbbrechenFree) {
  useMonitors({TMonitor(0, QRect(0, 0, 1600, 1000), QRect(0, 0, 1600, 1000), 96, true)});
  const QString line = u"Datensatz 1417: Call bereits auf Band/Mode vorhanden, nicht gewertet: DL1ABC/P 20 m CW"_s;
  for (const int lines : {1, 12, 30, 60}) {
    SCOPED_TRACE(lines);
    const Run run = startRun(2000);
    TFortschrittWinForm* progress = run.progress;
    ASSERT_NE(progress, nullptr);
    const QRect progressFrame = frameOf(progress), abbrechen = onScreen(progress->Button1);
    QRect frame;
    whenDialogShows([&](MessageForm* notice) {
      frame = frameOf(notice);
      if (lines == 30)
        saveScreenWith(QRect(0, 0, 1600, 1000), progress, frame, grab(notice), u"tall_notice_beside_progress"_s);
      clickThroughWindow(progress->Button1);
    });
    oMessages->vqHinweis(QString(), QString(), QStringList(lines, line).join(u"\r\n"_s), false);
    const auto where = [&] {
      return u"the notice at %1,%2 %3x%4, the progress window at %5,%6 %7x%8"_s.arg(frame.x()).arg(frame.y())
          .arg(frame.width()).arg(frame.height()).arg(progressFrame.x()).arg(progressFrame.y())
          .arg(progressFrame.width()).arg(progressFrame.height()).toStdString();
    };
    EXPECT_FALSE(frame.intersects(abbrechen)) << where();
    EXPECT_FALSE(frame.intersects(progressFrame)) << where();
    EXPECT_TRUE(QRect(0, 0, 1600, 1000).contains(frame)) << where();
    EXPECT_TRUE(run.window->cancelAsked()) << "the click on \"Abbrechen\" did not stop the run";
  }
}

}  // namespace
}  // namespace qy::test
