#include <gtest/gtest.h>

#include "controls/buttons/button_glyph.h"
#include "platform/widgets/image_list.h"
#include "tests/controls/controls_fixture.h"

namespace qy::test {
namespace {

using ButtonGlyph = ControlsFixture;

// A glyph of cells of one colour each on an olive key.
TBitmap cells(int cell, const QList<TColor>& colours) {
  TBitmap bitmap(cell * static_cast<int>(colours.size()), cell);
  TCanvas* canvas = bitmap.Canvas();
  canvas->Brush()->SetColor(clOlive);
  canvas->FillRect(QRect(0, 0, bitmap.Width(), cell));
  for (int i = 0; i < colours.size(); ++i) {
    canvas->Brush()->SetColor(colours[i]);
    canvas->FillRect(QRect(i * cell + 4, 4, cell - 8, cell - 8));
  }
  return bitmap;
}

TColor pixel(const TBitmap& bitmap, QPoint at) { return fromQColor(bitmap.image().pixelColor(at)); }

TEST_F(ButtonGlyph, TheCellCountFollowsTheBitmap) {
  const struct {
    int width, height, before, after;
  } cases[] = {
      {48, 24, 1, 2},
      {120, 24, 3, 1},  // five cells are too many: one
      {50, 24, 3, 3},   // no whole multiple: as before
      {24, 24, 2, 1},
  };
  for (const auto& c : cases) {
    TButtonGlyph glyph;
    glyph.SetNumGlyphs(c.before);
    glyph.SetGlyph(TBitmap(c.width, c.height));
    EXPECT_EQ(glyph.NumGlyphs(), c.after) << c.width << "x" << c.height;
  }
}

TEST_F(ButtonGlyph, HotAndDisabledLookChooseTheCell) {
  TButtonGlyph glyph;
  glyph.SetGlyph(cells(24, {clRed, clBlue}));
  const struct {
    bool hot, disabledLook;
    TButtonState state;
    TColor shown;
  } cases[] = {
      {false, false, bsUp, clRed},
      {true, false, bsUp, clRed},     // hot shows the down cell, which is the up one below three
      {false, true, bsUp, clBlue},    // the disabled cell
      {false, false, bsDisabled, clBlue},
      {false, false, bsDown, clRed},  // no down cell of its own
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hot << c.disabledLook << c.state);
    TBitmap canvas(40, 40);
    TButtonGlyph::Look look;
    look.hot = c.hot;
    look.disabledLook = c.disabledLook;
    look.state = c.state;
    glyph.Draw(canvas.Canvas(), QRect(0, 0, 40, 40), look);
    EXPECT_EQ(pixel(canvas, QPoint(20, 20)), c.shown);  // the cell is centred: 8..31
    EXPECT_EQ(pixel(canvas, QPoint(9, 9)), clWhite);    // its key colour is left out
  }
}

TEST_F(ButtonGlyph, LayoutLeavesRoomForTheArrowAndBreaksTheCaption) {
  TButtonGlyph glyph;
  glyph.SetGlyph(cells(24, {clRed, clBlue}));
  TBitmap canvas(100, 60);
  TButtonGlyph::Look look;
  look.layout = blGlyphTop;
  look.arrowRoom = 17;  // a split arrow's part
  glyph.Draw(canvas.Canvas(), QRect(0, 0, 100, 60), look);
  // Centred within 83: (83 - 24 + 1) div 2 = 30, the cell's red from 34.
  EXPECT_EQ(pixel(canvas, QPoint(33, 30)), clWhite);
  EXPECT_EQ(pixel(canvas, QPoint(34, 30)), clRed);

  // "|" breaks the caption into two lines.
  look = TButtonGlyph::Look();
  look.caption = QStringLiteral("&Zusatz-|funktionen");
  TBitmap wide(160, 60);
  const QRect two = glyph.Draw(wide.Canvas(), QRect(0, 0, 160, 60), look);
  look.caption = QStringLiteral("&Zusatz-");
  const QRect one = glyph.Draw(wide.Canvas(), QRect(0, 0, 160, 60), look);
  EXPECT_NEAR(two.height(), 2 * one.height(), 2);
}

TEST_F(ButtonGlyph, GlyphsOfOneSizeShareAListWhileTheCacheLives) {
  {
    auto first = std::make_unique<TButtonGlyph>();
    auto second = std::make_unique<TButtonGlyph>();
    auto other = std::make_unique<TButtonGlyph>();
    first->SetGlyph(cells(24, {clRed, clBlue}));
    second->SetGlyph(cells(24, {clLime, clBlue}));
    other->SetGlyph(cells(15, {clRed, clBlue}));
    TBitmap canvas(40, 40);
    for (TButtonGlyph* g : {first.get(), second.get(), other.get()}) g->Draw(canvas.Canvas(), QRect(0, 0, 40, 40), {});
    ASSERT_NE(first->GlyphList(), nullptr);
    EXPECT_EQ(first->GlyphList(), second->GlyphList());
    EXPECT_NE(first->GlyphList(), other->GlyphList());
    EXPECT_EQ(first->GlyphList()->Count(), 2);  // one up cell each
    // A freed cell's slot is taken by the next one.
    first->SetGlyph(cells(24, {clYellow, clBlue}));
    first->Draw(canvas.Canvas(), QRect(0, 0, 40, 40), {});
    EXPECT_EQ(second->GlyphList()->Count(), 2);
    EXPECT_TRUE(TButtonGlyph::CacheExists());
  }
  EXPECT_FALSE(TButtonGlyph::CacheExists());

  // A glyph that outlives the one that freed the empty cache makes it anew.
  auto early = std::make_unique<TButtonGlyph>();
  std::make_unique<TButtonGlyph>().reset();
  EXPECT_FALSE(TButtonGlyph::CacheExists());
  early->SetGlyph(cells(24, {clRed, clBlue}));
  TBitmap canvas(40, 40);
  early->Draw(canvas.Canvas(), QRect(0, 0, 40, 40), {});
  ASSERT_NE(early->GlyphList(), nullptr);
  EXPECT_EQ(early->GlyphList()->Count(), 1);
  early.reset();
  EXPECT_FALSE(TButtonGlyph::CacheExists());
}

}  // namespace
}  // namespace qy::test
