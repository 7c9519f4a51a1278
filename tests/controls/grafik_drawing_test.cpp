/*
 * Checks the drawing helpers by painting into small off-screen bitmaps and reading single pixels
 * back. Each test fills a bitmap with a known colour, lets oGrafik draw through its canvas, or on
 * the bitmap itself for the blur, and compares pixels inside, on and just beyond the drawn area.
 * Expected colours follow from integer rounding, so a change in rounding or in the order of the
 * bands shows as a difference of one step. The last test puts the drawings on one sheet and saves
 * it as a picture.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "controls/vqgrafik.h"
#include "platform/widgets/bitmap.h"
#include "tests/controls/controls_fixture.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

// Red is the low byte of a TColor, which is why the tests mask with 0xFF to get one channel.
TColor pixel(const TBitmap& bitmap, int x, int y) { return fromQColor(bitmap.image().pixelColor(x, y)); }

// The canvas brush keeps the fill colour afterwards, so tests that draw with the brush set it
// again.
TBitmap filled(int width, int height, TColor colour) {
  TBitmap bitmap(width, height);
  bitmap.Canvas()->Brush()->SetColor(colour);
  bitmap.Canvas()->FillRect(QRect(0, 0, width, height));
  return bitmap;
}

using GrafikDrawing = ControlsFixture;

TEST_F(GrafikDrawing, VerticalGradientInBandsOfTheColourTable) {
  TBitmap bitmap = filled(20, 256, clRed);
  TCanvas* canvas = bitmap.Canvas();
  canvas->Pen()->SetColor(clBlue);
  canvas->Pen()->SetStyle(psDot);
  canvas->Brush()->SetColor(clLime);
  canvas->Font()->SetColor(clYellow);
  // The corner coordinates are inclusive: 19 and 255 are the last column and row of the 20 x 256
  // bitmap.
  oGrafik->ZeichneVerlauf(canvas, clBlack, clWhite, 0, 0, 19, 255, gsVertical, gdDownRight, 1);
  EXPECT_EQ(pixel(bitmap, 5, 0), clBlack);
  // Entry 255 is start + Round(255 / 255 * 254): the last band of two rows.
  EXPECT_EQ(pixel(bitmap, 5, 254), 0xFEFEFE);
  EXPECT_EQ(pixel(bitmap, 19, 255), 0xFEFEFE);
  // The ramp is grey, so one channel is enough to show that no row is darker than the one above
  // it.
  for (int y = 1; y < 256; ++y) ASSERT_GE(pixel(bitmap, 0, y) & 0xFF, pixel(bitmap, 0, y - 1) & 0xFF) << y;
  // The canvas keeps its colours and pen style.
  EXPECT_EQ(canvas->Pen()->Color(), clBlue);
  EXPECT_EQ(canvas->Pen()->Style(), psDot);
  EXPECT_EQ(canvas->Brush()->Color(), clLime);
  EXPECT_EQ(canvas->Font()->Color(), clYellow);

  // Up-left runs the other way; of the entries 0 and 1 that share the top
  // band, 1 is drawn last.
  oGrafik->ZeichneVerlauf(canvas, clBlack, clWhite, 0, 0, 19, 255, gsVertical, gdUpLeft, 1);
  // Reversed, the top band ends one step below the 0xFE that closes the ramp in the other
  // direction.
  EXPECT_EQ(pixel(bitmap, 5, 0), 0xFDFDFD);
  EXPECT_EQ(pixel(bitmap, 5, 255), clBlack);
}

TEST_F(GrafikDrawing, AOnePixelGradientIsOneLineInTheLastColour) {
  TBitmap bitmap = filled(30, 3, clWhite);
  // Top and bottom are both row 1, so the whole colour table falls on a single row; rows 0 and 2
  // prove that nothing spills over.
  oGrafik->ZeichneVerlauf(bitmap.Canvas(), clBlack, clWhite, 0, 1, 29, 1, gsVertical, gdDownRight, 1);
  for (int x = 0; x < 30; ++x) {
    EXPECT_EQ(pixel(bitmap, x, 1), 0xFEFEFE) << x;
    EXPECT_EQ(pixel(bitmap, x, 0), clWhite) << x;
    EXPECT_EQ(pixel(bitmap, x, 2), clWhite) << x;
  }
}

TEST_F(GrafikDrawing, ABandEqualToTheOneBeforeIsNotDrawnAgain) {
  // Drawing adds to what is there: a band drawn twice would show twice.
  TBitmap bitmap = filled(10, 256, clBlack);
  // On black, one pass of 0x40 gives 0x40, while a second pass over the same band would give 0x80.
  bitmap.Canvas()->painter()->setCompositionMode(QPainter::CompositionMode_Plus);
  oGrafik->ZeichneVerlauf(bitmap.Canvas(), 0x404040, clWhite, 0, 0, 9, 255, gsVertical, gdDownRight, 1);
  // Entries 0 and 1 share the top band and its colour.
  EXPECT_EQ(pixel(bitmap, 3, 0), 0x404040);
}

TEST_F(GrafikDrawing, BlursWithATriangularKernel) {
  // The weights fall off linearly from radius + 1 in the middle. For radius 0.5 they sum to 2.5,
  // so the centre gets 255 * 1.5 / 2.5 = 153 and each neighbour 51. With the bright pixel at the
  // edge it counts twice: 255 * (2 + 1) / 4 = 191.
  const struct {
    float radius;
    int brightAt;
    std::array<int, 4> expected;  // the red channel of x = 0 .. 3
  } cases[] = {
      {1.0f, 2, {0, 64, 128, 64}},   // 1, 2, 1 over 4: 63.75, 127.5
      {0.5f, 2, {0, 51, 153, 51}},   // 0.5, 1.5, 0.5 over 2.5
      {0.0f, 2, {0, 64, 128, 64}},   // below 1: radius 1
      {-3.0f, 2, {0, 64, 128, 64}},
      {1.0f, 0, {191, 64, 0, 0}},    // the edge pixel counts for the one beyond
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "radius " << c.radius << " bright at " << c.brightAt);
    TBitmap bitmap = filled(5, 1, clBlack);
    bitmap.Canvas()->SetPixel(c.brightAt, 0, clWhite);
    oGrafik->BmpGBlur(&bitmap, c.radius);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(pixel(bitmap, x, 0) & 0xFF, c.expected[x]) << x;
  }
}

TEST_F(GrafikDrawing, TranslucentRectangleOneWiderThanItsRect) {
  TBitmap bitmap = filled(10, 10, clWhite);
  // The rectangle spans 2 to 5, yet column and row 6 are painted too. The 80 is an opacity out of
  // 255: black over white leaves 255 - 80 = 175, or 0xAF.
  oGrafik->RectTransparent(bitmap.Canvas(), QRect(2, 2, 4, 4), clBlack, 80);
  EXPECT_EQ(pixel(bitmap, 2, 2), 0xAFAFAF);
  EXPECT_EQ(pixel(bitmap, 6, 6), 0xAFAFAF);
  EXPECT_EQ(pixel(bitmap, 7, 7), clWhite);
  EXPECT_EQ(pixel(bitmap, 1, 1), clWhite);
}

TEST_F(GrafikDrawing, RoundedRectangleKeepsCornersSquareAsAsked) {
  // The three flags act on the left corners, the right corners and the left border. The expected
  // colours are those of the two top corners and of the left edge at mid-height, where rounding
  // plays no part.
  const struct {
    bool linksglatt, rechtsglatt, linksunsichtbar;
    TColor topLeft, topRight, leftEdge;
  } cases[] = {
      {false, false, false, clWhite, clWhite, clBlack},  // round corners show the corner colour
      {true, false, false, clBlack, clWhite, clBlack},   // the left corner is the frame
      {false, true, false, clWhite, clBlack, clBlack},
      {false, false, true, clBlack, clWhite, 0xC0C0FF},  // the left border lies outside
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.linksglatt << c.rechtsglatt << c.linksunsichtbar);
    TBitmap bitmap = filled(60, 30, clWhite);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Pen()->SetColor(clBlack);
    canvas->Brush()->SetColor(0xC0C0FF);
    // Position and size are given here, not corners, so the right edge is at 5 + 50 - 1 = 54.
    oGrafik->vqRoundrect(canvas, 5, 5, 50, 20, 8, clWhite, c.linksglatt, c.rechtsglatt, c.linksunsichtbar, false);
    EXPECT_EQ(pixel(bitmap, 5, 5), c.topLeft);
    EXPECT_EQ(pixel(bitmap, 54, 5), c.topRight);
    EXPECT_EQ(pixel(bitmap, 5, 15), c.leftEdge);
    EXPECT_EQ(pixel(bitmap, 30, 15), 0xC0C0FF);  // the inside
    EXPECT_EQ(pixel(bitmap, 30, 5), clBlack);    // the top edge
  }
}

// A picture of the helpers' drawings for a look by eye.
TEST_F(GrafikDrawing, SavesAPictureOfItsDrawings) {
  TBitmap sheet = filled(560, 200, clWhite);
  TCanvas* canvas = sheet.Canvas();
  const TGradStyle styles[] = {gsVertical, gsHorizontal, gsCornerTopLeft, gsCornerBottomRight,
                               gsDiagonalRising, gsDiagonalFalling, gsEllipse, gsPyramid};
  int x = 0;
  // Eight tiles of 64 pixels at a pitch of 68 end at x = 543, inside the sheet of 560.
  for (TGradStyle style : styles) {
    TBitmap tile = filled(64, 64, clWhite);
    tile.Canvas()->Pen()->SetStyle(psClear);  // corner bands are outlined with the pen
    oGrafik->ZeichneVerlauf(tile.Canvas(), 0x7F3F00, 0xF0E0D0, 0, 0, 63, 63, style, gdDownRight, 2);
    canvas->Draw(x + 4, 4, tile);
    x += 68;
  }
  canvas->Pen()->SetColor(0x7F3F00);
  canvas->Brush()->SetColor(0xFAE6D2);
  // A corner colour unlike the white sheet makes the area outside the rounding visible.
  oGrafik->vqRoundrect(canvas, 4, 80, 120, 40, 10, 0x123456, false, false, false, false);
  oGrafik->vqRoundrect(canvas, 140, 80, 120, 40, 10, clWhite, true, false, false, false);
  canvas->Pen()->SetWidth(2);
  oGrafik->vqRoundrect(canvas, 276, 80, 120, 40, 10, clWhite, false, true, false, false);
  TBitmap stripes = filled(120, 60, clWhite);
  for (int i = 0; i < 120; i += 8) {
    stripes.Canvas()->Brush()->SetColor(clNavy);
    stripes.Canvas()->FillRect(QRect(i, 0, 4, 60));
  }
  oGrafik->BmpGBlur(&stripes, 2);
  canvas->Draw(412, 70, stripes);
  oGrafik->RectTransparent(canvas, QRect(4, 140, 200, 40), clNavy, 80);
  // An empty result means that no picture was saved, and that is all this test can fail on.
  EXPECT_FALSE(savePicture(sheet.image(), QStringLiteral("controls_grafik_drawings")).isEmpty());
}

}  // namespace
}  // namespace qy::test
