/*
 * Checks the screen services: fitting stored window bounds onto the desktop, monitor sizes,
 * interface fonts, redraw locks and bounds changes. The window fixture supplies simulated monitors
 * and fonts, so the expected numbers do not depend on the real display. Most tests go through the
 * shared oScreenSS object; the font test builds its own objects, since fonts are looked up during
 * construction. Locks are state held in oScreenSS, so each one taken has to be released before the
 * next expectation can hold.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "foundation/forms/vqform.h"
#include "foundation/program_hooks.h"
#include "foundation/screen/screenoop.h"
#include "platform/widgets/panel.h"
#include "tests/fixtures/foundation/window_fixture.h"
#include "tests/fixtures/platform/qt_print.h"
#include "tests/fixtures/windows/window_driver.h"

namespace {

using ScreenServices = qy::test::WindowFixture;

// KorrekturFensterKoordinaten changes the bounds in place; this wrapper turns that into a plain
// result. The form may be null, and then there is nothing to replace empty bounds.
QRect fitted(const TForm* f, const QRect& r) {
  TCBounds b{r.left(), r.top(), r.width(), r.height()};
  oScreenSS->KorrekturFensterKoordinaten(f, b);
  return QRect(b.left, b.top, b.width, b.height);
}

TEST_F(ScreenServices, StoredWindowBoundsAreFittedOntoTheDesktop) {
  struct Case {
    QRect stored, fitted;
  };
  // Sizes are first brought between 100 by 100 and the desktop's 1920 by 1080, then the window is
  // shifted inside. For the second case the left edge becomes 1920 - 400 = 1520 and the top 1080 -
  // 300 = 780.
  const Case cases[] = {
      {QRect(0, 0, 0, 0), QRect(0, 0, 100, 100)},
      {QRect(1900, 1000, 400, 300), QRect(1520, 780, 400, 300)},
      {QRect(-50, -20, 80, 60), QRect(0, 0, 100, 100)},
      {QRect(10, 10, 3000, 2000), QRect(0, 0, 1920, 1080)},
      {QRect(3000, 2000, 200, 150), QRect(1720, 930, 200, 150)},
  };
  for (const Case& c : cases) EXPECT_EQ(fitted(nullptr, c.stored), c.fitted);

  useMonitors({TMonitor(0, QRect(-1920, 0, 1920, 1080), QRect(-1920, 0, 1920, 1080), 96, false),
               TMonitor(1, QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), 96, true)});
  // The limit is the desktop spanning both monitors: the width is cut to 3840, and the left edge
  // moves to -1920 to make it fit.
  EXPECT_EQ(fitted(nullptr, QRect(-100, 0, 5000, 500)), QRect(-1920, 0, 3840, 500));

  // Empty bounds take the form's own.
  auto* form = qy::createForm<TForm>(Application);
  form->SetBounds(1000, 900, 300, 400);
  // The top becomes 1080 - 400 = 680, so the full monitor height counts and not the work area of
  // 1040.
  EXPECT_EQ(fitted(form, QRect()), QRect(1000, 680, 300, 400));
}

TEST_F(ScreenServices, MonitorSizesFollowTheFormsMonitor) {
  useMonitors({TMonitor(0, QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), 96, true),
               TMonitor(1, QRect(1920, 0, 1024, 768), QRect(1920, 0, 1024, 768), 96, false)});
  auto* form = qy::createForm<TForm>(Application);
  // The left edge at 2000 is past 1920, which puts the form on the second monitor.
  form->SetBounds(2000, 100, 300, 200);
  EXPECT_EQ(oScreenSS->currentheight(form), 768);
  EXPECT_EQ(oScreenSS->currentwidth(form), 1024);
  // Without a form the primary monitor answers, again with its full height.
  EXPECT_EQ(oScreenSS->currentheight(nullptr), 1080);
  EXPECT_EQ(oScreenSS->alldesktopwidth(), 2944);
}

TEST_F(ScreenServices, InterfaceFontsAreLookedUpAtCreation) {
  // Must come before the object is built; later changes to the font list would not reach its
  // fields.
  Screen->SimulateFonts(QStringList({"Segoe UI", "Segoe UI Semibold", "DejaVu Sans"}));
  TScreenSS withSegoe;
  EXPECT_EQ(withSegoe.FontUI_6, QStringLiteral("Segoe UI"));
  EXPECT_EQ(withSegoe.FontUI_7, QStringLiteral("Segoe UI"));
  EXPECT_EQ(withSegoe.FontSemibold, QStringLiteral("Segoe UI Semibold"));
  EXPECT_EQ(withSegoe.FontLight, QString());
  EXPECT_TRUE(withSegoe.IstFontUI(QStringLiteral("Segoe UI")));
  // IstFontUI compares case exactly, while fontexists ignores it.
  EXPECT_FALSE(withSegoe.IstFontUI(QStringLiteral("segoe ui")));
  EXPECT_TRUE(withSegoe.fontexists(QStringLiteral("segoe ui")));

  Screen->SimulateFonts(QStringList({"DejaVu Sans"}));
  TScreenSS without;
  // Arial is the fallback even though the simulated list lacks it; the semibold font has none and
  // stays empty.
  EXPECT_EQ(without.FontUI_6, QStringLiteral("Arial"));
  EXPECT_EQ(without.FontUI_7, QStringLiteral("Arial"));
  EXPECT_EQ(without.FontSemibold, QString());
}

TEST_F(ScreenServices, RedrawLocksNestAndTheWholeWindowLockKeepsOthersOff) {
  auto* form = qy::createForm<TForm>(Application);
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  QWidget* w = qy::test::widgetOf(panel);

  EXPECT_TRUE(oScreenSS->Lockwindow(panel, QStringLiteral("test")));
  EXPECT_TRUE(oScreenSS->Lockwindow(panel, QStringLiteral("test")));
  EXPECT_FALSE(w->updatesEnabled());
  oScreenSS->Unlockwindow(panel, QStringLiteral("test"));
  // Locks are counted, so after two calls the first unlock must leave drawing off.
  EXPECT_FALSE(w->updatesEnabled());
  oScreenSS->Unlockwindow(panel, QStringLiteral("test"));
  EXPECT_TRUE(w->updatesEnabled());
  EXPECT_FALSE(oScreenSS->Lockwindow(nullptr, QStringLiteral("test")));

  EXPECT_TRUE(oScreenSS->LockForm(form, QStringLiteral("test")));
  EXPECT_FALSE(qy::test::widgetOf(form)->updatesEnabled());
  // While a whole window is locked, further locks are refused, even for the same form. A refused
  // call took nothing, so it gets no matching unlock.
  EXPECT_FALSE(oScreenSS->Lockwindow(panel, QStringLiteral("test")));
  EXPECT_FALSE(oScreenSS->LockForm(form, QStringLiteral("test")));
  EXPECT_TRUE(oScreenSS->LockForm(nullptr, QStringLiteral("test")));  // releases it
  EXPECT_TRUE(qy::test::widgetOf(form)->updatesEnabled());
  EXPECT_TRUE(oScreenSS->Lockwindow(panel, QStringLiteral("test")));
  oScreenSS->Unlockwindow(panel, QStringLiteral("test"));

  // The main window's lock; without a main window there is none.
  EXPECT_FALSE(oScreenSS->LockHauptWin(QStringLiteral("test")));
  auto* main = qy::createForm<TvqForm>(Application);
  // LockHauptWin finds its window through this registration.
  oProgrammFkt->setHauptSkalForm(main);
  EXPECT_TRUE(oScreenSS->LockHauptWin(QStringLiteral("test")));
  EXPECT_FALSE(qy::test::widgetOf(main)->updatesEnabled());
  // The panel belongs to another form and is refused all the same.
  EXPECT_FALSE(oScreenSS->Lockwindow(panel, QStringLiteral("test")));
  oScreenSS->UnlockHauptwin(QStringLiteral("test"));
  EXPECT_TRUE(qy::test::widgetOf(main)->updatesEnabled());
  EXPECT_TRUE(oScreenSS->Lockwindow(panel, QStringLiteral("test")));
  oScreenSS->Unlockwindow(panel, QStringLiteral("test"));
}

TEST_F(ScreenServices, SetCBoundsChangesOnlyWhatDiffers) {
  auto* form = qy::createForm<TForm>(Application);
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  panel->SetBounds(10, 20, 30, 40);
  // Counting starts after the first SetBounds, so the initial placement is not included.
  int resized = 0;
  panel->OnResize = [&](TObject*) { ++resized; };
  TCBounds bounds;
  oScreenSS->InitCBounds(panel, bounds);
  oScreenSS->SetCBounds(panel, bounds, false);
  EXPECT_EQ(resized, 0);
  bounds.width = 50;
  oScreenSS->SetCBounds(panel, bounds, false);
  bounds = {1, 2, 3, 4};
  oScreenSS->SetCBounds(panel, bounds, true);
  EXPECT_EQ(panel->BoundsRect(), QRect(1, 2, 3, 4));
  // One event for the new width and one for the full set of four values; the unchanged bounds
  // caused none.
  EXPECT_EQ(resized, 2);
}

}  // namespace
