/*
 * Checks the titles, sub-titles, shadow bars and side-panel washes that the layout's titleBands
 * and titlePictures add to panels at run time. Each test builds bare panels and labels on a
 * window, calls a builder and looks at the controls that appeared or changed. LastGradientLabel,
 * set by the title builder, leads from a finished title to its label and, through the label's
 * parent, to its picture.
 */
#include <gtest/gtest.h>

#include "controls/panels/vqgradient.h"
#include "controls/vqgrafik.h"
#include "layout/colour_steps.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/shape.h"
#include "platform/widgets/virtual_image.h"
#include "tests/layout/form_fixture.h"

namespace qy::test {
namespace {

class TitleTest : public FormFixture {
 protected:
  TvqForm* form = newForm();

  // A full-page title on a panel whose first label holds the title text.
  TPanel* fullPageTitle(const QString& text, bool logo) {
    auto* panel = build<TPanel>(form, QString(), form, {0, 0, 600, 50}, alTop);
    build<TLabel>(form, QString(), panel, {0, 0, 100, 20}, text);
    oLayout->titleBands().ErstelleTitelGradientenQy5(form, panel, false, true, logo, false, false);
    return panel;
  }
  TVirtualImage* titlePicture() {
    // Call it after a title has been built: the search starts at the parent of LastGradientLabel,
    // where the picture stands next to the text.
    for (TControl* child : oLayout->titleBands().LastGradientLabel->Parent()->controls())
      if (auto* image = dynamic_cast<TVirtualImage*>(child)) return image;
    return nullptr;
  }
};

TEST_F(TitleTest, ACompactTitleWithoutCaptionLabelShowsTheWindowCaption) {
  form->SetCaption(QStringLiteral("Bänder"));
  auto* panel = build<TPanel>(form, "panelCaption", form, {0, 0, 300, 40});
  auto* old = build<TLabel>(form, "lAlt", panel, {0, 0, 100, 20}, QStringLiteral("alt"));
  oLayout->titleBands().ErstelleTitelGradientenQy5(form, panel, false, false, true, true, false);
  EXPECT_FALSE(old->Visible());
  EXPECT_EQ(oLayout->titleBands().LastGradientLabel->Caption(), QStringLiteral("Bänder"));
  EXPECT_EQ(oLayout->titleBands().LastGradientLabel->Name(), QStringLiteral("lCaption1lpanelCaption"));
  EXPECT_EQ(form->Caption(), QString());
  EXPECT_EQ(panel->Align(), alTop);
  // Freeing the window also destroys the title label, and the fixture's list is emptied so that it
  // no longer refers to the freed window.
  form->Free();
  forms.clear();
  EXPECT_EQ(oLayout->titleBands().LastGradientLabel.get(), nullptr);  // gone with its window
}

TEST_F(TitleTest, AFullPageTitleIsLowerOnASmallScreenAndFindsItsPicture) {
  const struct {
    int screenHeight;
    bool logo;
    const char* text;
    int height;  // design units
    const char* picture;
  } cases[] = {
      {1080, true, "contest-logs", 120, "Caption\\caption-Contest"},
      {1080, false, "Contest-Logs 2024", 100, ""},
      {900, true, "Contest-Logs", 60, "Caption\\caption-Contest"},
  };
  form->SetBounds(20, 20, 640, 420);
  for (const auto& c : cases) {
    // Set before the title is built, because the builder picks the height by the screen:
    // "Contest-Logs" with a logo gets 120 at 1080 pixels and 60 at 900.
    useDesktop(1920, c.screenHeight);
    TPanel* panel = fullPageTitle(QString::fromUtf8(c.text), c.logo);
    EXPECT_EQ(panel->Height(), form->Wert2ScreenX(c.height, eFontFaktorHeight)) << c.text;
    TLabel* title = oLayout->titleBands().LastGradientLabel;
    EXPECT_EQ(title->Caption(), QString::fromUtf8(c.text).toUpper());
    ASSERT_NE(titlePicture(), nullptr);
    // Letter case does not matter, as "contest-logs" finds the same picture as "Contest-Logs". In
    // the row without a logo the control is still there, but its image name is empty.
    EXPECT_EQ(titlePicture()->ImageName(), QString::fromUtf8(c.picture)) << c.text;
    EXPECT_EQ(titlePicture()->Height(), static_cast<int>(std::nearbyint(panel->Height() * 0.6)));
  }
  saveScreen(form, QStringLiteral("title_full_page"));
}

TEST_F(TitleTest, TitlePictureAndTextAreCentredTogether) {
  auto* panel = build<TPanel>(form, QString(), form, {0, 0, 400, 100});
  auto* image = build<TImage>(form, QString(), panel, {0, 0, 60, 60});
  auto* label = build<TLabel>(form, QString(), panel, {0, 0, 200, 20});
  // With automatic sizing on, the width would follow the empty caption and not stay at 200.
  label->SetAutoSize(false);
  label->SetWidth(200);
  oLayout->titlePictures().TitelPanelOnResize(panel);
  // Picture 60, gap 30 and label 200 make 290. The 110 left over of 400 are split into 55 on each
  // side, and the label starts at 55 + 60 + 30 = 145.
  EXPECT_EQ(image->Left(), 55);
  EXPECT_EQ(label->Left(), 145);
}

TEST_F(TitleTest, ASubTitleMovesInFromTheEdge) {
  // At the window's edge the panel moves in by 15 and gives up the same width, so its right side
  // stays at 200. At 20 it is far enough in and keeps its place and width.
  for (const auto& [left, expectedLeft, expectedWidth] : {std::tuple{0, 15, 185}, std::tuple{20, 20, 200}}) {
    auto* panel = build<TPanel>(form, QString(), form, {left, 50, 200, 24});
    auto* label = build<TLabel>(form, QString(), panel, {5, 2, 100, 20}, QStringLiteral("Betrieb"));
    oLayout->titleBands().ErstelleUntertitelQy5(form, panel, true);
    EXPECT_EQ(panel->Left(), expectedLeft);
    EXPECT_EQ(panel->Width(), expectedWidth);
    EXPECT_EQ(panel->Height(), 34);
    EXPECT_EQ(label->Align(), alLeft);
    EXPECT_EQ(label->Font()->Size(), 13);
  }
}

TEST_F(TitleTest, AShadowBarHasItsGradientOnlyWithoutAStyle) {
  for (const bool styled : {false, true}) {
    SimulatedStyle style;
    std::optional<Hook<StyleServices>::Scope> scope;
    if (styled) scope.emplace(&style);
    auto* panel = build<TPanel>(form, QString(), form, {0, 0, 300, 60});
    auto* button = build<TPanel>(form, QString(), panel, {10, 0, 80, 30});
    oLayout->titleBands().SchattenLeiste(form, panel, true, true, false);
    EXPECT_EQ(button->Top(), 7);  // moved away from the edge
    int shapes = 0, gradients = 0;
    for (TControl* child : panel->controls()) {
      shapes += dynamic_cast<TShape*>(child) != nullptr;
      gradients += dynamic_cast<TvqGradient*>(child) != nullptr;
    }
    EXPECT_EQ(shapes, 1);
    EXPECT_EQ(gradients, styled ? 0 : 1) << styled;
  }
}

TEST_F(TitleTest, ASidePanelWashIsLighterTowardsTheTopLeft) {
  auto* panel = build<TPanel>(form, QString(), form, {0, 0, 100, 100});
  panel->SetColor(0x805020);
  oLayout->titleBands().ImageLinksQy5(form, panel, false);
  ASSERT_EQ(panel->ControlCount(), 1);
  auto* image = dynamic_cast<TImage*>(panel->Controls(0));
  ASSERT_NE(image, nullptr);
  const QImage wash = image->Picture()->image();
  EXPECT_EQ(fromQColor(wash.pixelColor(0, 0)), layout::lighter(0x805020, 67));
  EXPECT_EQ(fromQColor(wash.pixelColor(99, 99)), layout::lighter(0x805020, 56.8f));
}

}  // namespace
}  // namespace qy::test
