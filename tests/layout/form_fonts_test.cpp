/*
 * Runs FormQy4 on a small window whose controls differ in font, bounds, margins and grid measures,
 * and compares the result with the values the constructor gave them. Settings, screen fonts and
 * scale factors have to be in place before the call, since the outcome depends on them. With equal
 * factors only fonts, styles and an oversized window change; one test sets unequal factors by
 * hand, so that a measure scaled by the wrong one shows up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "controls/buttons/vqbitbtn.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/grid_panel.h"
#include "platform/widgets/label.h"
#include "tests/layout/form_fixture.h"

namespace qy::test {
namespace {

// A window with the controls whose fonts and measures FormQy4 treats.
class FontsForm : public TvqForm {
 public:
  explicit FontsForm(TComponent* owner) : TvqForm(owner) {
    SetBounds(20, 20, 400, 300);
    group = build<TGroupBox>(this, "gbOptionen", this, {10, 10, 200, 100}, QStringLiteral("Optionen"));
    arialLabel = build<TLabel>(this, "lArial", this, {220, 10, 100, 20}, QStringLiteral("Arial"));
    verdanaLabel = build<TLabel>(this, "lVerdana", this, {220, 40, 100, 20}, QStringLiteral("Verdana"));
    check = build<TCheckBox>(this, "cbBand", group, {10, 20, 120, 20}, QStringLiteral("Band"));
    button = build<TvqBitBtn>(this, "btnOK", this, {220, 200, 100, 32});
    button->SetMargin(4);
    // Mixes absolute and percentage measures, because FormQy4 scales only the absolute ones. Row 1
    // is not set here and keeps the value the grid starts with.
    grid = build<TGridPanel>(this, "gpFelder", this, {10, 150, 200, 80});
    grid->SetColumn(0, {ssAbsolute, 100});
    grid->SetColumn(1, {ssPercent, 40});
    grid->SetRow(0, {ssAbsolute, 30});
    // Both controls get a bold Arial of their own instead of the parent's font. They start out
    // equal, yet end differently: the group box keeps the semibold face, while the label goes on
    // to the settings' font.
    for (TControl* c : {static_cast<TControl*>(group), static_cast<TControl*>(arialLabel)}) {
      c->SetParentFont(false);
      c->Font()->SetName(QStringLiteral("Arial"));
      c->Font()->SetStyle(fsBold);
      c->Font()->SetSize(9);
    }
    verdanaLabel->SetParentFont(false);
    verdanaLabel->Font()->SetName(QStringLiteral("Verdana"));
    verdanaLabel->Font()->SetStyle(fsBold);
  }

  TGroupBox* group;
  TLabel *arialLabel, *verdanaLabel;
  TCheckBox* check;
  TvqBitBtn* button;
  TGridPanel* grid;
};

using FormQy4Test = FormFixture;

TEST_F(FormQy4Test, AtTheStandardSizeOnlyNamesAndStylesChangeAndALargeWindowFitsTheDesktop) {
  // The settings' font is the interface font at 9 points: the factors do
  // not differ.
  layout().FontName_.clear();
  auto* form = newForm<FontsForm>();
  form->SetBounds(0, 0, 2500, 1400);
  // The bounds are relative to the window, so shrinking the window later does not by itself alter
  // them.
  const QRect group = form->group->BoundsRect(), grid = form->grid->BoundsRect();
  EXPECT_FALSE(oLayout->FormQy4(form, true, false, true, nullptr));

  EXPECT_EQ(form->group->BoundsRect(), group);
  EXPECT_EQ(form->grid->BoundsRect(), grid);
  EXPECT_EQ(form->grid->Column(0).Value, 100);
  EXPECT_EQ(form->group->Font()->Size(), 9);
  EXPECT_EQ(form->button->Margin(), 4);
  EXPECT_EQ(form->Font()->Name(), QStringLiteral("Segoe UI"));
  EXPECT_EQ(form->check->StyleName(), QStringLiteral("QY7 Color Main"));
  EXPECT_FALSE(form->check->StyleElements() & seFont);
  EXPECT_EQ(form->button->StyleName(), QString());  // the library's buttons paint themselves
  // Bold "Arial" becomes regular semibold; the label then takes the
  // settings' font and with it the bold again; "Verdana" keeps its bold.
  EXPECT_EQ(form->group->Font()->Name(), QStringLiteral("Segoe UI Semibold"));
  EXPECT_EQ(form->group->Font()->Style(), 0u);
  EXPECT_EQ(form->arialLabel->Font()->Name(), QStringLiteral("Segoe UI"));
  EXPECT_EQ(form->arialLabel->Font()->Style(), unsigned(fsBold));
  EXPECT_EQ(form->verdanaLabel->Font()->Name(), QStringLiteral("Segoe UI"));
  EXPECT_EQ(form->verdanaLabel->Font()->Style(), unsigned(fsBold));
  // A sizeable window larger than the desktop shrinks to it less 50.
  EXPECT_EQ(form->Width(), 1870);
  // 1080 - 50 = 1030, as 1920 - 50 = 1870 for the width. The whole monitor counts, not its work
  // area of 1080 - 40 = 1040, which would give 990.
  EXPECT_EQ(form->Height(), 1030);
}

// A desktop without the suite's interface fonts: "Arial" is the interface
// font, and no semibold face carries a bold text's weight, which stays.
TEST_F(FormQy4Test, WithoutASemiboldFaceBoldTextsStayBold) {
  // Replacing the installed fonts is not enough: the screen service holds its chosen names in
  // fields, so these are set to match. An empty FontSemibold means that there is no semibold face.
  Screen->SimulateFonts(QStringList{QStringLiteral("DejaVu Sans")});
  oScreenSS->FontUI_6 = oScreenSS->FontUI_7 = QStringLiteral("Arial");
  oScreenSS->FontSemibold.clear();
  layout().FontName_.clear();
  auto* form = newForm<FontsForm>();
  oLayout->FormQy4(form, true, false, true, nullptr);
  for (const TControl* c : {static_cast<TControl*>(form->group), static_cast<TControl*>(form->arialLabel)}) {
    EXPECT_EQ(c->Font()->Name(), QStringLiteral("Arial")) << c->Name().toStdString();
    EXPECT_EQ(c->Font()->Style(), unsigned(fsBold)) << c->Name().toStdString();
  }
}

TEST_F(FormQy4Test, WindowsThatMustKeepTheirSizeKeepIt) {
  for (const bool maximised : {true, false}) {
    auto* form = newForm<FontsForm>();
    form->SetBounds(0, 0, 2500, 1400);
    if (maximised)
      form->SetWindowState(wsMaximized);
    else
      form->SetBorderStyle(bsDialog);
    // Read after the state or border has changed, as either may alter the width by itself. The
    // test then compares only what FormQy4 does.
    const int width = form->Width();
    oLayout->FormQy4(form, true, false, true, nullptr);
    EXPECT_EQ(form->Width(), width) << (maximised ? "maximised" : "fixed border");
  }
}

TEST_F(FormQy4Test, OtherFactorsScaleSizesBoundsMarginsAndAbsoluteGridMeasures) {
  layout().FontSize = 12;
  auto* form = newForm<FontsForm>();
  // Factors as the window measured them: width 1.25, height 1.5.
  form->Form_SkalFaktorFontFont = 12 / 9.0;
  form->Form_SkalFaktorFontWidth = 1.25;
  form->Form_SkalFaktorFontHeight = 1.5;
  form->arialLabel->SetMargins(QMargins(4, 4, 4, 4));
  form->group->SetPadding(QMargins(2, 2, 2, 2));
  // The scaling applies to the client area, so the width is taken without the window's frame, and
  // before the call changes it.
  const int clientWidth = form->ClientWidth();
  oLayout->FormQy4(form, true, false, true, nullptr);

  // From {10, 10, 200, 100}: left 10 x 1.25 = 12.5 gives 12, top 10 x 1.5 = 15, width 200 x 1.25 =
  // 250, height 100 x 1.5 = 150. Halves go to the even number.
  EXPECT_EQ(form->group->BoundsRect(), QRect(12, 15, 250, 150));
  EXPECT_EQ(form->group->Font()->Size(), 12);
  EXPECT_EQ(form->arialLabel->Margins(), QMargins(5, 6, 5, 6));
  // 2 x 1.25 = 2.5 gives 2 at the sides, 2 x 1.5 = 3 at top and bottom.
  EXPECT_EQ(form->group->Padding(), QMargins(2, 3, 2, 3));
  EXPECT_EQ(form->button->Margin(), 9);  // 12 x 3 - 27
  // Absolute columns and rows follow the height factor; percentages stay.
  EXPECT_EQ(form->grid->Column(0).Value, 150);
  EXPECT_EQ(form->grid->Column(1).Value, 40);
  // 30 x 1.5 = 45. Column 0 shows the rule better: 100 becomes 150, where the width factor would
  // have given 125.
  EXPECT_EQ(form->grid->Row(0).Value, 45);
  EXPECT_EQ(form->grid->Row(1).Value, 50);
  EXPECT_EQ(form->ClientWidth(), static_cast<int>(std::nearbyint(clientWidth * 1.25)));
}

TEST_F(FormQy4Test, WithoutScalingAllTheAnswerIsFalseAndWithoutAutosizeButtonsSizeToTheirCaption) {
  auto* form = newForm<FontsForm>();
  EXPECT_FALSE(oLayout->FormQy4(form, false, false, true, nullptr));
  // The expected width is asked of the form itself, so it follows the form's width factor instead
  // of a fixed number of pixels.
  EXPECT_EQ(form->button->vqautoWidth(), form->Wert2ScreenX(16, eFontFaktorWidth));
  EXPECT_EQ(form->button->Margin(), 4);
}

}  // namespace
}  // namespace qy::test
