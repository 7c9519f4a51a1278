// The windows of the maker's other programs, opened through the contest
// folder's programs window as the main window's button does: their look,
// the links handed to the desktop, and the second window that opens once
// a second after the first shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "contest/hints/programs_window.h"
#include "foundation/foundation_layer.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "mainwindow/mainwindow_layer.h"
#include "mainwindow/windows/mainwindow_windows_layer.h"
#include "mainwindow/windows/wagprogs.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/timer.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "settings/setups.h"
#include "storage/storage_layer.h"
#include "tests/fixtures/recording_opener.h"
#include "tests/fixtures/test_support.h"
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

TEST_F(ProgramsWindowsTest, BothWindowsTheirLinksAndTheSecondOpeningOnce) {
  int zweiteGezeigt = 0;
  bool erstesGeprueft = false;
  whenFormShows<Twagprogramme>([&](Twagprogramme* f) {
    EXPECT_EQ(f->Caption(), u"weitere AFU-Programme von Kelmar"_s);
    EXPECT_EQ(f->ClientWidth(), 800);
    EXPECT_EQ(f->ClientHeight(), 618);
    EXPECT_EQ(f->Color(), RGB(159, 168, 207));
    const TSpeedButton* links[] = {f->SpeedButton1, f->SpeedButton3, f->SpeedButton2};
    const int tops[] = {140, 288, 439};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(links[i]->BoundsRect(), QRect(374, tops[i], 150, 25));
    }
    click(f->SpeedButton1);
    click(f->SpeedButton4);
    EXPECT_EQ(desktop.opened, (QStringList{u"https://www.example.org/indexw.htm"_s, u"mailto:info@example.org"_s}));
    EXPECT_TRUE(f->Timer->Enabled());
    EXPECT_FALSE(saveScreen(f, u"mainwindow_programs"_s).isEmpty());
    erstesGeprueft = true;

    // The timer's second: the second window opens over the first.
    QTimer wache;
    wache.setInterval(5);
    QObject::connect(&wache, &QTimer::timeout, [&] {
      auto* z = dynamic_cast<Twagprogramme2*>(controlOfWidget(QApplication::activeModalWidget()));
      if (!z || !z->Visible()) return;
      ++zweiteGezeigt;
      EXPECT_EQ(z->ClientWidth(), 978);
      EXPECT_EQ(z->ClientHeight(), 570);
      EXPECT_EQ(z->Color(), clWhite);
      click(z->SpeedButton1);
      EXPECT_EQ(desktop.opened.size(), 3);
      EXPECT_FALSE(saveScreen(z, u"mainwindow_programs2"_s).isEmpty());
      closeWindow(z);
    });
    wache.start();
    processEventsUntil([&] { return zweiteGezeigt > 0; });
    EXPECT_EQ(zweiteGezeigt, 1);
    // Back in the first window: it stays, and the second does not come
    // again.
    EXPECT_FALSE(f->Timer->Enabled());
    showForm(f);
    processEventsFor(1300);  // longer than the timer's second
    EXPECT_EQ(zweiteGezeigt, 1);
    closeWindow(f);
  });
  Hook<ProgramsWindow>::get().showPrograms();
  EXPECT_TRUE(erstesGeprueft);
  EXPECT_EQ(zweiteGezeigt, 1);
}

}  // namespace
}  // namespace qy::test
