#include <gtest/gtest.h>

#include "controls/vqgrafik.h"
#include "foundation/forms/layout_access.h"
#include "platform/widgets/form.h"
#include "platform/widgets/panel.h"
#include "tests/controls/controls_fixture.h"

namespace qy::test {
namespace {

using GrafikColours = ControlsFixture;

TEST_F(GrafikColours, LightensAndDarkensByAPercentage) {
  const struct {
    TColor col;
    float percent;
    TColor expected;
  } cases[] = {
      {0x808080, 10, 0x8C8C8C},   // 128 + Round(127 / 255 * 25)
      {0x808080, -10, 0x737373},  // 128 - Round(128 / 255 * 25)
      {0x808080, 100, 0xFFFFFF},
      {0x808080, -100, 0x000000},
      {0x2040C0, 180, 0xFFFFFF},   // beyond 100: each channel clamped
      {0x2040C0, -180, 0x000000},
      {0x02CF9F7F, 0, 0xCF9F7F},   // 0: the RGB value
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.col << std::dec << " " << c.percent);
    EXPECT_EQ(oGrafik->GetColorProzent_gc(c.col, c.percent), c.expected);
    EXPECT_EQ(oGrafik->GetColorProzent_tc(c.col, c.percent), c.percent == 0 ? c.col : c.expected);
  }
  // A system colour: 0 gives its RGB value, the cached variant the colour
  // itself; otherwise both shade the RGB value.
  EXPECT_EQ(oGrafik->GetColorProzent_gc(clBtnFace, 0), ColorToRGB(clBtnFace));
  EXPECT_EQ(oGrafik->GetColorProzent_tc(clBtnFace, 0), clBtnFace);
  EXPECT_EQ(oGrafik->GetColorProzent_tc(clBtnFace, -15), oGrafik->GetColorProzent_gc(ColorToRGB(clBtnFace), -15));
}

TEST_F(GrafikColours, BlackOrWhiteTextForABackground) {
  const struct {
    TColor col;
    std::uint8_t modus;
    bool kontrast;
    TColor expected;
  } cases[] = {
      {clWhite, 0, false, clBlack},
      {clBlack, 0, false, clWhite},
      {0x00FF00, 0, false, clBlack},  // fixed, whatever the rules give
      {0x00FF00, 2, false, clBlack},
      {0x00FF00, 0, true, clBlack},
      {0xA97313, 0, false, clWhite},
      {0xA97313, 2, true, clWhite},
      {0xFE7B43, 0, false, clWhite},
      {0xFE7B43, 2, false, clWhite},
      {0x808080, 0, false, clWhite},  // contrast with white 3.95
      {0x808080, 2, false, clBlack},  // channel sum 384
      {0x808080, 0, true, clBlack},   // contrast with black is the better
      {0x808080, 2, true, clBlack},   // modus 2 keeps the channel sum
      {0x7F7F80, 2, false, clWhite},  // sum 382
      {0x7F8080, 2, false, clBlack},  // sum 383
      {0xBFBFBF, 0, false, clBlack},  // contrast with white below 1.9
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.col << std::dec << " modus " << int(c.modus)
                                    << (c.kontrast ? " Kontrast" : ""));
    settings.kontrast = c.kontrast;
    EXPECT_EQ(oGrafik->GetColorSchwarzWeiss_gc(c.col, c.modus), c.expected);
  }
}

// A background for text in the readable colour: kept where that text reads
// at 4.5:1, darkened until it does where white was picked from 1.9:1 on.
TEST_F(GrafikColours, AReadableBackgroundCarriesItsTextAtFourAndAHalf) {
  EXPECT_NEAR(oGrafik->contrastRatio(clBlack, clWhite), 21.0, 1e-9);
  EXPECT_NEAR(oGrafik->contrastRatio(0xCF9F7F, 0xCF9F7F), 1.0, 1e-9);
  for (TColor keep : {TColor(clWhite), TColor(clBlack), TColor(0xBFBFBF), TColor(0x800000)})
    EXPECT_EQ(oGrafik->readableBackground(keep), keep) << std::hex << keep;
  for (TColor dark : {TColor(0xCF9F7F), TColor(0x808080), TColor(0x3CB3FF)}) {
    const TColor shade = oGrafik->readableBackground(dark);
    EXPECT_NE(shade, dark) << std::hex << dark;
    EXPECT_EQ(oGrafik->GetColorSchwarzWeiss_gc(shade, 0), clWhite) << std::hex << dark;
    EXPECT_GE(oGrafik->contrastRatio(shade, clWhite), 4.5) << std::hex << dark;
  }
}

// Maps the background of panels to black under a style.
struct BlackPanels : LayoutAccess {
  TColor ColorSwitch_gc(TColor Color, const QString& Element, const QString& Elementteil) const override {
    return Element == QStringLiteral("Panel") && Elementteil == QStringLiteral("Hintergrund") ? clBlack : Color;
  }
};

TEST_F(GrafikColours, APanelAsksTheLayoutForItsStyledBackground) {
  BlackPanels styled;
  Hook<LayoutAccess>::Scope scope(&styled);
  TForm* form = createForm<TForm>(Application);
  auto* panel = new TPanel(form);
  panel->SetColor(clWhite);
  EXPECT_EQ(oGrafik->GetColorSchwarzWeiss_gc(panel), clWhite);  // text for black
  panel->SetStyleElements(0);  // painted in its own colour
  EXPECT_EQ(oGrafik->GetColorSchwarzWeiss_gc(panel), clBlack);
  form->Free();
}

TEST_F(GrafikColours, MixesAndMovesTowardsASecondColour) {
  // 50 % is 127/255 of the distance; a negative percentage also darkens
  // by the first colour's own channel.
  EXPECT_EQ(oGrafik->GetColor2C(0x000000, 0xFFFFFF, 50), 0x7F7F7F);
  EXPECT_EQ(oGrafik->GetColor2C(0x808080, 0xFFFFFF, -50), 0x5F5F5F);  // (128 + 63) * 128 / 255
  EXPECT_EQ(oGrafik->GetColor2C(0x204060, 0x204060, 75), 0x204060);
  EXPECT_EQ(oGrafik->MixColorHSL(0x000000, 0x0A0A0A, 0.25f), 0x020202);  // 2.5 rounds to even
  EXPECT_EQ(oGrafik->Mixcolor_gc(0x000000, 0x060606, 0.25f), 0x020202);  // 1.5 too
  EXPECT_EQ(oGrafik->Mixcolor_gc(0x0000FF, 0xFF0000, 1.0f), 0xFF0000);
  const TRGBQUAD q = oGrafik->Color2RGBQuad(0x563412);
  EXPECT_EQ((std::array<int, 4>{q.R, q.G, q.B, q.A}), (std::array<int, 4>{0x12, 0x34, 0x56, 0}));
  EXPECT_EQ(oGrafik->RGBQuad2Color(q), 0x563412);
}

TEST_F(GrafikColours, ShadesByAFactor) {
  // Channel factor, and the eight fixed half shades of the suite's palette.
  EXPECT_EQ(oGrafik->GetSchatten_tc(0x0A6431, 0.5f), 0x053218);  // 24.5 rounds to even
  EXPECT_EQ(oGrafik->GetSchatten_tc(0x808080, 3.0f), 0xFFFFFF);
  EXPECT_EQ(oGrafik->GetSchatten_tc(0x02808080, 0.5f), 0x02404040);  // the palette mark passes
  EXPECT_EQ(oGrafik->GetSchatten_tc(0x99D8ED, 0.5f), 0x2208CB4);
  EXPECT_EQ(oGrafik->GetSchatten_tc(0x02E6CCB7, 0.5f), 0x2AD723D);
  EXPECT_EQ(oGrafik->GetSchatten_tc(0x99D8ED, 0.6f), 0x5C828E);

  // HSL: white at 93 % lightness, pure red at half its lightness.
  EXPECT_EQ(oGrafik->GetSchattenHSL(clWhite, 0.93f), 0xEDEDED);
  EXPECT_EQ(oGrafik->GetSchattenHSL(0x0000FF, 0.5f), 0x000080);
  EXPECT_EQ(oGrafik->GetSchattenHSL(0x0000FF, 3.0f), 0xFFFFFF);  // at most 1
  EXPECT_EQ(oGrafik->GetSchattenHSL2(0x0000FF, 2.0f), 0x8080FF);  // 1 - 0.5 / 2
  EXPECT_EQ(oGrafik->GetSchattenHSL2(0x000000, 0.5f), 0x000000);  // at least 0

  // 32 bits: below 1 each channel cut, alpha kept; above 1 lighter in HSL.
  EXPECT_EQ(oGrafik->GetSchatten32(0x80FF8001u, 0.5f), 0x807F4000u);
  EXPECT_EQ(oGrafik->GetSchatten32(0x80FF8001u, 0.5f), 0x807F4000u);  // from the cache
  EXPECT_EQ(oGrafik->GetSchatten32(0xFF404040u, 1.0f), 0xFF404040u);
  EXPECT_EQ(oGrafik->GetSchatten32(0xFF404040u, 10.0f), 0xFFFFFFFFu);
  EXPECT_EQ(oGrafik->GetSchatten322(0xFF000000u, 2.0f), 0xFF808080u);  // 1 - 1 / 2
}

}  // namespace
}  // namespace qy::test
