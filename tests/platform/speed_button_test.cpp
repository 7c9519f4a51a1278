/*
 * Drives speed buttons and panels on the fixture's form and checks them by their state, by the log
 * of their clicks and by the colours of single pixels. Each control gets its owner, parent and
 * bounds before it is clicked or painted. Pixels that are compared with a TColor are converted by
 * fromQColor first.
 */
#include <gtest/gtest.h>

#include "platform/widgets/bitmap.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/speed_button.h"
#include "tests/platform/layer_fixture.h"

namespace qy::test {
namespace {

using SpeedButtons = LayerTest;

TEST_F(SpeedButtons, GroupButtonsStayDownOneAtATimeAndFlatOnesShowTheirEdgeOnHover) {
  showForm(form);
  TSpeedButton* buttons[3];
  for (int i = 0; i < 3; ++i) {
    buttons[i] = new TSpeedButton(form);
    buttons[i]->SetParent(form);
    buttons[i]->SetBounds(10 + i * 30, 10, 25, 22);
    // Buttons 0 and 1 share group 1; index 0 leaves button 2 without a group.
    buttons[i]->SetGroupIndex(i < 2 ? 1 : 0);
    buttons[i]->OnClick = noting(QStringLiteral("click %1").arg(i));
  }
  click(buttons[0]);
  click(buttons[1]);
  EXPECT_FALSE(buttons[0]->Down());
  EXPECT_TRUE(buttons[1]->Down());
  click(buttons[1]);  // stays down without AllowAllUp
  EXPECT_TRUE(buttons[1]->Down());
  click(buttons[2]);  // outside a group: never down
  EXPECT_FALSE(buttons[2]->Down());
  // The second click on button 1 changes no state, yet its OnClick still runs.
  EXPECT_EQ(log, QStringList({QStringLiteral("click 0"), QStringLiteral("click 1"), QStringLiteral("click 1"),
                              QStringLiteral("click 2")}));

  TSpeedButton* flat = buttons[2];
  flat->SetFlat(true);
  const TColor face = ColorToRGB(form->Color());
  // The corner pixel lies on the edge: it has the form's colour until the mouse enters, then the
  // highlight colour.
  EXPECT_EQ(fromQColor(grab(flat).pixelColor(0, 0)), face);
  moveMouse(flat, QPoint(5, 5));
  EXPECT_TRUE(flat->MouseInControl());
  EXPECT_EQ(fromQColor(grab(flat).pixelColor(0, 0)), ColorToRGB(clBtnHighlight));
}

TEST_F(SpeedButtons, AGlyphIsDrawnInTheMiddleWithoutItsTransparentColour) {
  showForm(form);
  auto* button = new TSpeedButton(form);
  button->SetParent(form);
  button->SetBounds(10, 10, 30, 30);
  button->SetFlat(true);
  // A red square on a green ground (the lower-left pixel's colour).
  QImage glyph(10, 10, QImage::Format_RGB32);
  glyph.fill(Qt::green);
  for (int y = 3; y < 7; ++y)
    for (int x = 3; x < 7; ++x) glyph.setPixelColor(x, y, Qt::red);
  button->SetGlyph(glyph);
  const QImage face = grab(button);
  // The 10 pixel glyph starts at (30 - 10) / 2 = 10, so pixel 15 is glyph pixel 5, inside the red
  // square from 3 to 6, and pixel 11 is glyph pixel 1, on the green.
  EXPECT_EQ(face.pixelColor(15, 15), QColor(Qt::red));
  EXPECT_EQ(fromQColor(face.pixelColor(11, 11)), ColorToRGB(form->Color()));  // the ground is left out
  // A null image takes the glyph away again.
  button->SetGlyph(QImage());
  EXPECT_EQ(fromQColor(grab(button).pixelColor(15, 15)), ColorToRGB(form->Color()));
}

TEST_F(SpeedButtons, PaintToDrawsAControlWithItsChildren) {
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  panel->SetBounds(10, 10, 60, 40);
  panel->SetColor(clBlue);
  panel->SetBevelOuter(bvNone);
  auto* inner = new TPanel(form);
  inner->SetParent(panel);
  inner->SetBounds(20, 10, 20, 20);
  inner->SetColor(clRed);
  inner->SetBevelOuter(bvNone);
  TBitmap copy(60, 40);
  panel->PaintTo(copy.Canvas(), 0, 0);
  EXPECT_EQ(fromQColor(copy.image().pixelColor(5, 5)), clBlue);
  EXPECT_EQ(fromQColor(copy.image().pixelColor(25, 15)), clRed);
  TBitmap shifted(60, 40);
  // Pixel (25, 15) of the copy is (35, 25) on the form, which is (25, 15) on the panel and so
  // inside the red child, as before.
  form->PaintTo(shifted.Canvas(), -10, -10);  // the form's client area, moved
  EXPECT_EQ(fromQColor(shifted.image().pixelColor(25, 15)), clRed);
}

}  // namespace
}  // namespace qy::test
