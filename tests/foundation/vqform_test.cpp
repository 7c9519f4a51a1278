/*
 * Drives TvqForm windows on simulated monitors and checks the dimming sheet of transparent modal
 * dialogs, the font factors and the refit on another monitor. ShowTransparentModal returns only
 * once the dialog has a modal result, so a test queues a single-shot timer before the call. Its
 * lambda runs while the dialog is open, notes what it sees in captured locals and sets the result;
 * the checks follow after the return.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTimer>
#include <QWidget>

#include "foundation/forms/vqform.h"
#include "tests/fixtures/foundation/window_fixture.h"
#include "tests/fixtures/platform/qt_print.h"
#include "tests/fixtures/windows/window_driver.h"

namespace {

using FormBase = qy::test::WindowFixture;

// Finds the sheet by its object name among the form's child widgets; nullptr means that the form
// is not dimmed.
QWidget* sheetOn(TForm* form) { return qy::test::widgetOf(form)->findChild<QWidget*>(QStringLiteral("dimmingSheet")); }

// The sheet starts 48 pixels down and covers the rest of the client area: 300 - 48 = 252.
TEST_F(FormBase, TransparentModalDimsTheCallerBelowItsTopBand) {
  auto* main = qy::createForm<TvqForm>(Application);
  main->SetBorderStyle(bsNone);
  main->SetClientWidth(400);
  main->SetClientHeight(300);
  main->SetColor(clWhite);
  main->Show();
  Application->SetMainForm(main);
  auto* dialog = qy::createForm<TvqForm>(Application);

  QRect sheetBounds;
  QImage dimmed;
  QTimer::singleShot(0, [&] {
    if (QWidget* sheet = sheetOn(main)) {
      sheetBounds = sheet->geometry();
      dimmed = qy::test::grab(main);
    }
    // Ends the modal call; without a result the test would hang in ShowTransparentModal.
    dialog->SetModalResult(mrYes);
  });
  EXPECT_EQ(dialog->ShowTransparentModal(), mrYes);
  EXPECT_EQ(sheetBounds, QRect(0, 48, 400, 252));
  ASSERT_FALSE(dimmed.isNull());
  EXPECT_EQ(dimmed.pixelColor(200, 20), QColor(255, 255, 255));  // the band stays free
  EXPECT_EQ(dimmed.pixelColor(200, 200), QColor(95, 95, 95));   // black at alpha 160 over white
  EXPECT_EQ(sheetOn(main), nullptr);                             // the sheet is gone afterwards
}

TEST_F(FormBase, TransparentModalOverAMaximisedCallerAndWithoutMainForm) {
  auto* dialog = qy::createForm<TvqForm>(Application);
  // Starts as true so that the test fails if the lambda never runs.
  bool sheetSeen = true;
  QTimer::singleShot(0, [&] {
    sheetSeen = false;
    for (int i = 0; i < Screen->FormCount(); ++i)
      if (sheetOn(Screen->Forms(i))) sheetSeen = true;
    dialog->SetModalResult(mrCancel);
  });
  EXPECT_EQ(dialog->ShowTransparentModal(), mrCancel);  // no main form: no sheet
  EXPECT_FALSE(sheetSeen);

  // This time the caller is passed to the call, so no main form is needed. Over a maximised caller
  // the sheet starts at 32 but is still 48 lower than the client area, so it ends 16 pixels above
  // the bottom edge.
  auto* caller = qy::createForm<TvqForm>(Application);
  caller->SetWindowState(wsMaximized);
  caller->Show();
  QRect sheetBounds;
  int callerHeight = 0;
  QTimer::singleShot(0, [&] {
    if (QWidget* sheet = sheetOn(caller)) sheetBounds = sheet->geometry();
    // Taken while the dialog is open, so that it belongs to the same moment as the sheet's
    // geometry.
    callerHeight = caller->ClientHeight();
    dialog->SetModalResult(mrOk);
  });
  EXPECT_EQ(dialog->ShowTransparentModal(caller), mrOk);
  EXPECT_EQ(sheetBounds.top(), 32);
  EXPECT_EQ(sheetBounds.height(), callerHeight - 48);
}

TEST_F(FormBase, FontFactorsScaleDesignUnits) {
  auto* form = qy::createForm<TvqForm>(Application);
  // Before they are computed every factor counts as 1.
  EXPECT_EQ(form->MultFontFaktor(100, eFontFaktorWidth), 100);
  EXPECT_EQ(form->Wert2ScreenX(100, eFontFaktorHeight), 100);

  // The settings font at the interface size: factors 1, and measured anew
  // on every call.
  EXPECT_FALSE(form->BerechneFontFaktor(false));
  // The factor is the settings size over 9, the interface size: 9 / 9 = 1 here and 12 / 9 below.
  // Once a factor other than 1 has been computed, the form keeps it, even when the settings go
  // back to 9.
  EXPECT_EQ(form->Form_SkalFaktorFontFont, 1.0);
  EXPECT_EQ(form->Form_SkalFaktorFontWidth, 1.0);

  settings.fontSize = 12;
  EXPECT_TRUE(form->BerechneFontFaktor(false));
  EXPECT_NEAR(form->Form_SkalFaktorFontFont, 12.0 / 9.0, 1e-9);
  EXPECT_GT(form->Form_SkalFaktorFontWidth, 1.2);
  EXPECT_GT(form->Form_SkalFaktorFontHeight, 1.1);
  settings.fontSize = 9;
  EXPECT_TRUE(form->BerechneFontFaktor(false));  // kept: computed before
  EXPECT_NEAR(form->Form_SkalFaktorFontFont, 12.0 / 9.0, 1e-9);

  // Set by hand so that the expected values do not depend on the measured widths of a font.
  form->Form_SkalFaktorFontWidth = 1.5;
  form->Form_SkalFaktorFontHeight = 1.25;
  EXPECT_EQ(form->Wert2ScreenX(100, eFontFaktorWidth), 150);
  EXPECT_EQ(form->Wert2ScreenX(100, eFontFaktorHeight), 125);
  EXPECT_EQ(form->Wert2ScreenX(100, eFontfaktorSchrift), 100);  // a font size: no factor
  EXPECT_EQ(form->Screen2WertX(150, eFontFaktorWidth), 100);
  EXPECT_EQ(form->MultFontFaktor(5, eFontFaktorHeight), 6);  // 6.25
  EXPECT_EQ(form->RemFontX(1.5, nullptr), 14);                // 9 * 1.5 = 13.5, to even
}

// The second monitor is 768 high, which leaves a dialog of 500 room to grow by 15 %: 500 * 1.15 =
// 575. A sizeable window keeps its size.
TEST_F(FormBase, ADialogOpenedOnAnotherMonitorIsFittedAgain) {
  useMonitors({TMonitor(0, QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), 96, true),
               TMonitor(1, QRect(1920, 0, 1024, 768), QRect(1920, 0, 1024, 768), 96, false)});
  // The classic layout does not enlarge dialogs, so without this the height would stay 500.
  layout.newer = true;
  // Built with new, so AfterConstruction is called by hand. It runs while the form is still on the
  // first monitor; only then is the form moved.
  const auto make = [](TFormBorderStyle border) {
    auto* f = new TvqForm(Application);
    f->SetBorderStyle(border);
    f->SetBounds(100, 100, 400, 500);
    f->AfterConstruction();
    f->SetLeft(2000);  // now on the second monitor
    return f;
  };
  TvqForm* dialog = make(bsDialog);
  dialog->RescaleZweiterMonitor();
  EXPECT_EQ(dialog->Height(), 575);
  dialog->RescaleZweiterMonitor();  // same monitor again: nothing more
  EXPECT_EQ(dialog->Height(), 575);

  TvqForm* sizeable = make(bsSizeable);
  sizeable->RescaleZweiterMonitor();
  EXPECT_EQ(sizeable->Height(), 500);

  // The dialog's show handler does it when nothing else is installed.
  TvqForm* shown = make(bsDialog);
  shown->Show();
  EXPECT_EQ(shown->ClientHeight(), 575);
}

}  // namespace
