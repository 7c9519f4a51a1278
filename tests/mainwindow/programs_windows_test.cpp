// The window of the maker's other programs, opened through the contest
// folder's programs window as the main window's button does: its look and
// the links handed to the desktop.

#include <gtest/gtest.h>

#include <QApplication>

#include "contest/hints/programs_window.h"
#include "foundation/foundation_layer.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "mainwindow/mainwindow_layer.h"
#include "mainwindow/windows/mainwindow_windows_layer.h"
#include "mainwindow/windows/wagprogs.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/speed_button.h"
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

TEST_F(ProgramsWindowsTest, OneWindowNamesTheProgramsAndLinksTheirPages) {
  int shown = 0;
  whenFormShows<Twagprogramme>([&](Twagprogramme* f) {
    ++shown;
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
    // The picture names each program above its link.
    const QImage picture = grab(f);
    for (const int top : tops) {
      int ink = 0;
      for (int y = top - 52; y < top; ++y)
        for (int x = 374; x < 700; ++x) ink += qBlue(picture.pixel(x, y)) < 140;
      EXPECT_GT(ink, 100) << top;
    }
    EXPECT_FALSE(saveScreen(f, u"mainwindow_programs"_s).isEmpty());
    // No second window opens over it, however long it stays.
    processEventsFor(1300);
    EXPECT_EQ(QApplication::activeModalWidget(), widgetOf(f));
    closeWindow(f);
  });
  Hook<ProgramsWindow>::get().showPrograms();
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace qy::test
