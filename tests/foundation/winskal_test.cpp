#include <gtest/gtest.h>

#include "foundation/forms/winskal.h"
#include "foundation/forms/zevlinie.h"
#include "foundation/program_hooks.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/rich_edit.h"
#include "platform/widgets/scroll_box.h"
#include "platform/widgets/tool_bar.h"
#include "tests/fixtures/foundation/window_fixture.h"
#include "tests/fixtures/platform/qt_print.h"

namespace {

using qy::build;

class Scaling : public qy::test::WindowFixture {
 protected:
  TvqForm* dialog(int width, int height, TFormBorderStyle border = bsDialog) {
    auto* f = qy::createForm<TvqForm>(Application);
    f->SetBorderStyle(border);
    f->SetBounds(0, 0, width, height);
    return f;
  }
};

TEST_F(Scaling, FixedSizeDialogsAreFittedToTheirMonitor) {
  useMonitors({TMonitor(0, QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 728), 96, true)});
  struct Case {
    bool newer;
    TFormBorderStyle border;
    QSize before, after;
    int percent;
  };
  const Case cases[] = {
      {true, bsDialog, QSize(400, 500), QSize(460, 575), 115},  // grows by 15 %
      {true, bsDialog, QSize(400, 700), QSize(400, 700), 0},    // within 20 of the limit 718
      {true, bsSizeable, QSize(400, 500), QSize(400, 500), 0},  // sizeable: left alone
      {false, bsDialog, QSize(400, 500), QSize(400, 500), 0},   // classic layout: no growing
      {false, bsDialog, QSize(400, 900), QSize(316, 711), 79},  // shrinks to 718 and less
      {true, bsDialog, QSize(400, 900), QSize(316, 711), 79},   // higher than H + 50
      {false, bsDialog, QSize(2048, 500), QSize(1024, 250), 50},
      {false, bsSizeable, QSize(400, 900), QSize(400, 900), 0},
  };
  for (const Case& c : cases) {
    layout.newer = c.newer;
    TvqForm* f = dialog(c.before.width(), c.before.height(), c.border);
    oWinskal->RescaleForm(f);
    EXPECT_EQ(f->BoundsRect().size(), c.after) << c.before.height() << " " << c.border;
    EXPECT_EQ(f->Form_SkalFaktorRescale, c.percent) << c.before.height() << " " << c.border;
  }
}

TEST_F(Scaling, RescaleScalesTheContentAndHonoursNoRescale) {
  useMonitors({TMonitor(0, QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 728), 96, true)});
  layout.newer = true;
  TvqForm* f = dialog(400, 500);
  auto* panel = new TPanel(f);
  panel->SetParent(f);
  panel->SetBounds(20, 100, 200, 40);
  oWinskal->RescaleForm(f);
  EXPECT_EQ(panel->BoundsRect(), QRect(23, 115, 230, 46));

  TvqForm* kept = dialog(400, 500);
  kept->Form_norescale = true;
  oWinskal->RescaleForm(kept);
  EXPECT_EQ(kept->Height(), 500);

  // A sizeable window scaled like a fixed one.
  TvqForm* likeFixed = dialog(400, 500, bsSizeable);
  likeFixed->Form_scale_wie_nosizeable = true;
  oWinskal->RescaleForm(likeFixed);
  EXPECT_EQ(likeFixed->Height(), 575);

  // The fit is taken back whole, once.
  oWinskal->ReRescaleForm(f);
  EXPECT_EQ(f->BoundsRect().size(), QSize(400, 500));
  EXPECT_EQ(panel->BoundsRect(), QRect(20, 100, 200, 40));
  EXPECT_EQ(f->Form_SkalFaktorRescale, 0);
  oWinskal->ReRescaleForm(f);
  EXPECT_EQ(f->Height(), 500);
}

TEST_F(Scaling, AFormInScrollBoxesIsCutToItsMonitorAndScrolls) {
  useMonitors({TMonitor(0, QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 728), 96, true)});
  for (const bool newer : {true, false}) {
    layout.newer = newer;
    TvqForm* f = dialog(1100, 900);
    auto* menu = new TScrollBox(f);
    menu->SetParent(f);
    auto* content = new TScrollBox(f);
    content->SetParent(f);
    f->Form_HatScrollbox = true;
    f->Form_scrollboxMenue = menu;
    f->Form_scrollboxInhalt = content;
    oWinskal->RescaleForm(f);
    EXPECT_EQ(f->BoundsRect().size(), QSize(1024, 718)) << newer;
    for (TScrollBox* box : {menu, content}) {
      EXPECT_TRUE(box->VertScrollBar()->Visible()) << newer;
      EXPECT_TRUE(box->HorzScrollBar()->Visible()) << newer;
    }
  }
}

TEST_F(Scaling, ConversionsFollowThePixelsPerInch) {
  TvqForm* f = dialog(400, 300);
  ASSERT_EQ(oWinskal->SkalMode, eSkalModeWin10);
  EXPECT_EQ(oWinskal->Wert2ScreenX(100, f, false, eFontFaktorNo, nullptr), 100);
  EXPECT_EQ(oWinskal->Wert2ScreenX(100, nullptr, false, eFontFaktorWidth, nullptr), 100);

  Screen->SimulatePixelsPerInch(120);
  EXPECT_EQ(oWinskal->Wert2ScreenX(100, f, false, eFontFaktorNo, nullptr), 125);
  EXPECT_EQ(oWinskal->Screen2WertX(125, f, false, eFontFaktorNo, nullptr), 100);
  // A font size of a scaled form stays: the font follows the pixels per inch itself.
  EXPECT_EQ(oWinskal->Wert2ScreenX(9, f, true, eFontFaktorNo, nullptr), 9);
  EXPECT_EQ(oWinskal->Screen2WertX(9, f, true, eFontFaktorNo, nullptr), 9);
  // ... unless it is meant for a canvas whose font has other pixels per inch.
  TCanvas canvas;
  canvas.Font()->SetPixelsPerInch(144);
  f->SetPixelsPerInch(96);
  EXPECT_EQ(oWinskal->Wert2ScreenX(9, f, true, eFontFaktorNo, &canvas), 6);
  // Halves round to the even neighbour: 2 * 120 / 96 = 2.5.
  EXPECT_EQ(oWinskal->Wert2ScreenX(2, f, false, eFontFaktorNo, nullptr), 2);
  // Unscaled forms take values as they are.
  f->SetScaled(false);
  f->Form_warscaled = false;
  EXPECT_EQ(oWinskal->Wert2ScreenX(100, f, false, eFontFaktorNo, nullptr), 100);
  // The older conversions scale only in their own mode.
  EXPECT_EQ(oWinskal->Wert2Screenalt(true, 100, f), 100);
  EXPECT_EQ(oWinskal->Wert2Screenalt2(true, 100, f), 125);
  oWinskal->SkalMode = eSkalModeNone;
  EXPECT_EQ(oWinskal->Wert2Screenalt(true, 100, f), 125);
  EXPECT_EQ(oWinskal->Screen2Wertalt2(true, 125, f), 125);

  // A font dialog follows the monitor the window is on, unless the
  // process is unaware of pixels per inch.
  useMonitors({TMonitor(0, QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), 96, true),
               TMonitor(1, QRect(1920, 0, 1920, 1080), QRect(1920, 0, 1920, 1040), 144, false)});
  EXPECT_EQ(oWinskal->Wert2ScreenFontdialog(10, f), 10);
  f->SetLeft(2000);
  EXPECT_EQ(oWinskal->Wert2ScreenFontdialog(10, f), 10);
  oWinskal->SkalMode = eSkalModeWin10;
  EXPECT_EQ(oWinskal->Wert2ScreenFontdialog(10, f), 15);
  EXPECT_EQ(oWinskal->Screen2WertFontdialog(15, f), 10);
}

TEST_F(Scaling, Skal10TurnsScalingOffForPerMonitorAwareness) {
  TvqForm* f = dialog(400, 300);
  EXPECT_FALSE(oWinskal->Skal10(f, false));
  EXPECT_TRUE(f->Form_origscaled);
  oWinskal->SkalMode = eSkalModeWin7;
  EXPECT_TRUE(oWinskal->Skal10(f, false));

  // Following the main window's pixels per inch.
  auto* main = qy::createForm<TvqForm>(Application);
  main->SetPixelsPerInch(144);
  EXPECT_FALSE(f->Form_dpiwurdegesetzt);
  oWinskal->Skal10(f, true);  // no main window yet: nothing to follow
  EXPECT_FALSE(f->Form_dpiwurdegesetzt);
  oProgrammFkt->setHauptSkalForm(main);
  oWinskal->Skal10(f, true);
  EXPECT_TRUE(f->Form_dpiwurdegesetzt);
  EXPECT_EQ(f->PixelsPerInch(), 144);
  EXPECT_EQ(f->ClientHeight(), 450);
}

TEST_F(Scaling, ScaleFormScalesAnUnscaledFormByHand) {
  // At 96 pixels per inch nothing changes and an unscaled form was not scaled.
  TvqForm* f = dialog(400, 300);
  f->SetScaled(false);
  f->Form_warscaled = false;
  EXPECT_FALSE(oWinskal->ScaleForm(f, false, nullptr));
  EXPECT_EQ(f->Height(), 300);
  // A scaled one only has its flags set.
  TvqForm* scaled = dialog(400, 300);
  EXPECT_TRUE(oWinskal->ScaleForm(scaled, false, nullptr));
  EXPECT_TRUE(scaled->Form_neuscaled);

  Screen->SimulatePixelsPerInch(120);
  auto* panel = new TPanel(f);
  panel->SetParent(f);
  panel->SetBounds(8, 8, 100, 40);
  auto* line = new TZevLinie(f);
  line->SetParent(f);
  EXPECT_TRUE(oWinskal->ScaleForm(f, false, nullptr));
  EXPECT_EQ(f->BoundsRect().size(), QSize(500, 375));
  EXPECT_EQ(panel->BoundsRect(), QRect(10, 10, 125, 50));
  EXPECT_EQ(line->Height(), 2);
  EXPECT_TRUE(f->Form_neuscaled);
}

// A dialog scaled by hand at 144 pixels per inch: its controls grow by
// half, a tool bar keeps its design size with its buttons in its top row,
// a line stays two pixels high.
TEST_F(Scaling, ADialogScaledByHandAt144PixelsPerInch) {
  TvqForm* f = dialog(400, 300);
  f->SetScaled(false);
  f->Form_warscaled = false;
  auto* bar = build<TToolBar>(f, QStringLiteral("ToolBar1"), f, QRect(), alTop);
  QList<TToolButton*> buttons;
  for (const char* name : {"ToolButton1", "ToolButton2"})
    buttons << build<TToolButton>(f, QString::fromLatin1(name), bar);
  const int barHeight = bar->Height();
  const QRect secondButton = buttons[1]->BoundsRect();
  auto* panel = build<TPanel>(f, QStringLiteral("Panel1"), f, {8, 40, 240, 120});
  auto* edit = build<TEdit>(f, QStringLiteral("Edit1"), panel, {10, 10, 150, 23});
  auto* line = build<TZevLinie>(f, QStringLiteral("Linie1"), f, {8, 200, 300, 1});

  Screen->SimulatePixelsPerInch(144);
  EXPECT_TRUE(oWinskal->ScaleForm(f, false, nullptr));
  EXPECT_EQ(f->ClientWidth(), 600);
  EXPECT_EQ(f->ClientHeight(), 450);
  EXPECT_EQ(panel->BoundsRect(), QRect(12, 60, 360, 180));
  EXPECT_EQ(edit->BoundsRect(), QRect(15, 15, 225, 35));
  EXPECT_EQ(line->BoundsRect(), QRect(12, 300, 450, 2));
  EXPECT_EQ(bar->Height(), barHeight);
  EXPECT_EQ(bar->Width(), f->ClientWidth());
  EXPECT_EQ(buttons[1]->BoundsRect().size(), secondButton.size());
  for (TToolButton* button : buttons) EXPECT_LE(button->Top(), secondButton.top()) << button->Name().toStdString();
  EXPECT_TRUE(f->Form_neuscaled);
}

// A form the system has scaled itself: aware of each monitor's pixels per
// inch, its rich edits take their font sizes back to design units; other
// modes leave them.
TEST_F(Scaling, RichEditsOfAScaledFormGoBackToDesignFontSizes) {
  Screen->SimulatePixelsPerInch(144);
  for (const auto& [mode, size] : {std::pair{eSkalModeWin10, 8}, std::pair{eSkalModeWin7, 12}}) {
    oWinskal->SkalMode = mode;
    TvqForm* f = dialog(400, 300);
    auto* panel = build<TPanel>(f, QString(), f);
    auto* rich = build<TRichEdit>(f, QString(), panel);
    rich->Font()->SetSize(12);
    auto* edit = build<TEdit>(f, QString(), panel);
    edit->Font()->SetSize(12);
    EXPECT_TRUE(oWinskal->ScaleForm(f, false, nullptr));
    EXPECT_EQ(rich->Font()->Size(), size) << mode;
    EXPECT_EQ(edit->Font()->Size(), 12) << mode;
    EXPECT_EQ(f->ClientHeight(), 300) << mode;
  }
}

}  // namespace
