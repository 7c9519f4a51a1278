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
  };
  const Case cases[] = {
      {"clear of the window: stays", QRect(0, 0, 200, 100), notice},
      {"over the window's lower half: below it", QRect(320, 250, 385, 120), QRect(300, 378, 400, 200)},
      {"over its upper half: above it", QRect(320, 420, 385, 120), QRect(300, 212, 400, 200)},
      {"no room below: above", QRect(320, 500, 385, 290), QRect(300, 292, 400, 200)},
      {"no room above, below or right: left of it", QRect(420, 100, 280, 650), QRect(12, 300, 400, 200)},
      // The screen cannot hold both: the place that covers the least.
      {"too small a screen: the least covered", QRect(0, 160, 1000, 500), QRect(300, 0, 400, 200)},
  };
  for (const Case& c : cases) {
    const QRect placed = besideWindow(notice, c.window, screen, gap);
    EXPECT_EQ(placed, c.expected) << c.what;
    EXPECT_TRUE(screen.contains(placed)) << c.what;
  }
}

class NoticeBesideProgress : public DialogFixture {
 protected:
  // The window's frame on the screen and a part of it in screen points.
  static QRect frameOf(TControl* form) { return widgetOf(form)->frameGeometry(); }
  static QRect onScreen(TControl* control) {
    QWidget* w = widgetOf(control);
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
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

  std::unique_ptr<ProgressWindow> run =
      Hook<ProgressWindows>::get().Init({u"ADIF-Import"_s, u"Datensatz 1 von 500"_s, 500, true, false, true});
  ASSERT_TRUE(run->Execute());
  TFortschrittWinForm* progress = dynamic_cast<TFortschrittWinCtrl*>(run.get())->Form();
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

  // The screen as the operator sees it: the progress window and the hint
  // beside it.
  QImage picture(area.size(), QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  QPainter painter(&picture);
  painter.drawImage(progressFrame.topLeft() - area.topLeft(), grab(progress));
  painter.drawImage(shown[0].frame.topLeft() - area.topLeft(), shown[0].picture);
  painter.end();
  EXPECT_FALSE(savePicture(picture, u"notice_beside_progress"_s).isEmpty());
}

}  // namespace
}  // namespace qy::test
