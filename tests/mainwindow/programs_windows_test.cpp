// The windows of the maker's other programs, opened through the contest
// folder's programs window as the main window's button does: their look,
// the links handed to the desktop, and the second window that the first
// opens over itself.

#include <gtest/gtest.h>

#include <QApplication>

#include "contest/hints/programs_window.h"
#include "foundation/foundation_layer.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "mainwindow/mainwindow_layer.h"
#include "mainwindow/windows/mainwindow_windows_layer.h"
#include "mainwindow/windows/wagprogs.h"
#include "platform/widgets/label.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/speed_button.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "settings/setups.h"
#include "storage/storage_layer.h"
#include "tests/fixtures/recording_opener.h"
#include "tests/fixtures/test_support.h"
#include "tests/fixtures/windows/test_clock.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

class ProgramsWindowsTest : public ::testing::Test {
 protected:
  ProgramsWindowsTest() {
    oSetups->setDomainHTTPS(u"https://www.example.org/"_s);
    Screen->SimulateMonitors({TMonitor(0, QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), 96, true)});
  }

  TempDataFolder data;
  services::ServicesScope scope{{&foundationLayer, &foundationWindowsLayer, &storageLayer, &refdataLayer,
                                 &settingsLayer, &mainwindowLayer, &mainwindowWindowsLayer}};
  RecordingOpener desktop;
};

// Ink in the rows of a picture between top and bottom, left to right: the
// pixels darker than the light ground of the picture.
int inkIn(const QImage& picture, int top, int bottom, int left, int right) {
  int ink = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) ink += qGray(picture.pixel(x, y)) < 110;
  return ink;
}

// The first window shows the programs with their links and the maker's
// details; a second after it shows it opens the second over itself, with a
// picture of the family, its link, address and mail; closed, the second
// comes again a second after the first is back. The test's clock runs the
// first window's timer, so that the second opens when the test moves the
// clock on, never by the machine's pace.
TEST_F(ProgramsWindowsTest, TheFirstWindowOpensTheSecondOverItselfASecondAfterItShows) {
  TestClock clock(QDateTime(QDate(2024, 3, 7), QTime(10, 0), Qt::UTC));
  int first = 0;
  int second = 0;
  const auto closeSecond = [&](const QString& picture) {
    whenFormShows<Twagprogramme2>([&, picture](Twagprogramme2* z) {
      ++second;
      EXPECT_EQ(z->Caption(), u"weitere AFU-Programme von Kelmar"_s);
      EXPECT_EQ(z->ClientWidth(), 978);
      EXPECT_EQ(z->ClientHeight(), 570);
      EXPECT_EQ(z->Color(), clWhite);
      EXPECT_EQ(z->Label4->Caption(), u"Alle Info's unter: "_s);
      EXPECT_FALSE(z->Label1->Caption().isEmpty());
      click(z->SpeedButton1);
      click(z->SpeedButton4);
      // The picture names the programs of the family.
      const QImage shown = grab(z);
      EXPECT_GT(inkIn(shown, 120, 400, 0, 978), 2000);
      if (!picture.isEmpty()) {
        EXPECT_FALSE(saveScreen(z, picture).isEmpty());
      }
      closeWindow(z);
    });
  };
  whenFormShows<Twagprogramme>([&](Twagprogramme* f) {
    ++first;
    EXPECT_EQ(f->Caption(), u"weitere AFU-Programme von Kelmar"_s);
    EXPECT_EQ(f->ClientWidth(), 800);
    EXPECT_EQ(f->ClientHeight(), 618);
    EXPECT_EQ(f->Color(), RGB(159, 168, 207));
    const TSpeedButton* links[] = {f->SpeedButton1, f->SpeedButton3, f->SpeedButton2};
    const int tops[] = {140, 288, 439};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(links[i]->BoundsRect(), QRect(374, tops[i], 150, 25));
    click(f->SpeedButton1);
    click(f->SpeedButton4);
    EXPECT_EQ(desktop.opened, (QStringList{u"https://www.example.org/indexw.htm"_s, u"mailto:info@example.org"_s}));
    // The picture names each program above its link.
    const QImage picture = grab(f);
    for (const int top : tops) EXPECT_GT(inkIn(picture, top - 52, top, 374, 700), 100) << top;
    EXPECT_FALSE(saveScreen(f, u"mainwindow_programs"_s).isEmpty());

    // Until its second is up the first stays alone.
    ASSERT_TRUE(processEventsUntil([&] { return f->Active(); }));
    advanceClock(900);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), widgetOf(f));
    closeSecond(u"mainwindow_programs2"_s);
    advanceClock(100);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(desktop.opened.mid(2),
              (QStringList{u"https://www.example.org/indexw.htm"_s, u"mailto:info@example.org"_s}));
    // Back in the first: a second later the second comes again.
    EXPECT_EQ(QApplication::activeModalWidget(), widgetOf(f));
    ASSERT_TRUE(processEventsUntil([&] { return f->Active(); }));
    closeSecond(QString());
    advanceClock(1000);
    EXPECT_EQ(second, 2);
    EXPECT_TRUE(f->Visible());
    closeWindow(f);
  });
  Hook<ProgramsWindow>::get().showPrograms();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

}  // namespace
}  // namespace qy::test
