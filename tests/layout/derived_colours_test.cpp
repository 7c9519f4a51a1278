/*
 * Checks the colours and fonts the layout object works out from a few settings: hint panels, grid
 * panels, alternate rows, the left-hand menu, title bar and control lists. Each test writes the
 * settings through layout(), calls one oLayout method and compares with a literal value, or with
 * what oGrafik or the grid's row painter gives for the same input. Settings must be written before
 * the call, since the results are worked out from their current values. Colours are written blue,
 * green, red from the high byte down, so 0x800000 is navy.
 */
#include <gtest/gtest.h>

#include "controls/vqgrafik.h"
#include "foundation/forms/vqform.h"
#include "foundation/screen/screenoop.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/shape.h"
#include "settings/list_colours.h"
#include "tests/layout/layout_fixture.h"

namespace qy::test {
namespace {

// Controls in the tests are constructed with the form and not deleted by the tests; the destructor
// frees the form alone.
class DerivedColours : public LayoutFixture {
 protected:
  ~DerivedColours() override { form->Free(); }
  TvqForm* form = createForm<TvqForm>(Application);
};

TEST_F(DerivedColours, HintPanelFromTheBackground) {
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  auto* plain = new TLabel(form);
  plain->SetParent(panel);
  auto* bold = new TLabel(form);
  bold->SetParent(panel);
  // Tag 1 marks a label that is to be bold; the untagged one beside it must stay regular.
  bold->SetTag(1);
  // White less 30 percent is 255 - 76 = 179, or B3 per channel. Black lightened by 10 percent
  // gives 25, or 19 in hex. The grid flag picks between the two rules: lighten a little, or move
  // clearly away from the background.
  const struct {
    TColor bg;
    bool grid;
    TColor panel;
  } cases[] = {
      {clWhite, true, clWhite},      // lightened by 10 %: still white
      {clWhite, false, 0xB3B3B3},    // a light background darkened by 30 %
      {clBlack, false, clWhite},     // a dark one gives white
      {clBlack, true, 0x191919},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.bg << " " << c.grid);
    layout().Hintergrund_gc = c.bg;
    oLayout->SetColorHintPanel(form, panel, 1.2, c.grid);
    EXPECT_EQ(panel->Color(), c.panel);
    EXPECT_EQ(panel->BevelOuter(), bvNone);
    // No style elements and the plain Windows style keep an active style from painting over the
    // colour just set.
    EXPECT_EQ(panel->StyleElements(), 0u);
    EXPECT_EQ(panel->StyleName(), QStringLiteral("Windows"));
    // Text colour follows the panel's new colour, not the background setting: on black the panel
    // turns white, and text chosen for black would vanish.
    EXPECT_EQ(plain->Font()->Color(), oGrafik->GetColorSchwarzWeiss_gc(c.panel, 0));
    EXPECT_EQ(plain->Font()->Size(), form->RemFontX(1.2, nullptr));
    EXPECT_EQ(plain->Font()->Style() & fsBold, 0u);
    EXPECT_EQ(bold->Font()->Style(), TFontStyles(fsBold));
    EXPECT_EQ(plain->StyleName(), QStringLiteral("Windows"));
  }
}

TEST_F(DerivedColours, GridPanelsAndAlternateRows) {
  layout().Hintergrund_gc = 0x00CF9F7F;
  EXPECT_EQ(oLayout->QY7GridFooterpanelColor(false), 0x808080);
  EXPECT_EQ(oLayout->QY7GridFooterpanelColor(true), oGrafik->GetColorProzent_gc(0x00CF9F7F, 20));
  EXPECT_EQ(oLayout->QY7GridFooterpanelMuster(), ePaintPNone);
  // Without a style the caption starts from the button face, which is light.
  EXPECT_EQ(oLayout->QY7GridCaptionpanelColor(true), oGrafik->GetColorProzent_gc(clBtnFace, -15));

  // Worked per channel: white at lightness 0.93 is 237 (ED), at 0.95 it is 242 (F2). Navy 128
  // times 0.7 is 90 (5A). The light colour's C0 is 192, and 80 percent of the 63 left to 255 gives
  // 242 (F2), 70 percent 236 (EC); its FF channels are at the limit and stay. Black under a
  // picture stays black because any factor of zero is zero.
  const struct {
    TColor main;
    bool picture;
    TColor expected;
  } rows[] = {
      {clWhite, false, 0xEDEDED},  // HSL lightness 0.93
      {clWhite, true, 0xF2F2F2},   // 0.95
      {clBlack, false, 0x4C4C4C},  // lightened by 30 %
      {clBlack, true, clBlack},    // lightness times 1.05
      {0x800000, false, 0x5A0000},  // a dark colour darkened by 30 %
      {0xC0FFFF, false, 0xF2FFFF},  // a light one lightened by 80 %
      {0xC0FFFF, true, 0xECFFFF},   // by 70 % under a picture
  };
  for (const auto& r : rows)
    EXPECT_EQ(oLayout->GridWechselfarbe(r.main, r.picture), r.expected) << std::hex << r.main << " " << r.picture;
}

TEST_F(DerivedColours, AreasAndEntriesOfTheLeftHandMenu) {
  layout().HintergrundStd_gc = 0x0030A0B0;
  // Three different values, so that a result tells which shade was read.
  layout().ColorQSO = {0x11, 0x00, 0x00, 0x00, 0x22, 0x00, 0x00, 0x00, 0x33, 0x00, 0x00, 0x00};
  for (auto shade : {eFarbNrBereichDunkel, eFarbNrBereichMittel, eFarbNrBereichHell}) {
    // These two areas have no colours of their own and give the standard background whatever the
    // shade.
    EXPECT_EQ(oLayout->eFarbNrFarbe(eFarbNrNone, shade), 0x0030A0B0);
    EXPECT_EQ(oLayout->eFarbNrFarbe(eFarbNrAllg, shade), 0x0030A0B0);
  }
  EXPECT_EQ(oLayout->eFarbNrFarbe(eFarbNrQSO, eFarbNrBereichMittel), 0x22);

  layout().Hintergrund_gc = clWhite;
  layout().EingCaptionPanelColor_gc = 0x0055BFFF;
  const TColor ug = 0x00ABCDEF;
  // The second flag decides first: while it is off, the given background comes back whatever the
  // first one says. With it on, the first flag chooses the area's own colours and the third one
  // the shade, 0x11 or 0x22. Without the first flag the result is the caption colour or the
  // background less 10 percent, 255 - 25 = 230, or E6.
  EXPECT_EQ(oLayout->LinksMenue_GetColor(ug, eFarbNrQSO, false, false, false), ug);
  EXPECT_EQ(oLayout->LinksMenue_GetColor(ug, eFarbNrQSO, true, false, false), ug);
  EXPECT_EQ(oLayout->LinksMenue_GetColor(ug, eFarbNrQSO, false, true, true), 0x0055BFFF);
  EXPECT_EQ(oLayout->LinksMenue_GetColor(ug, eFarbNrQSO, true, true, true), 0x11);
  EXPECT_EQ(oLayout->LinksMenue_GetColor(ug, eFarbNrQSO, true, true, false), 0x22);
  EXPECT_EQ(oLayout->LinksMenue_GetColor(ug, eFarbNrQSO, false, true, false), 0xE6E6E6);  // white darkened by 10 %
}

TEST_F(DerivedColours, ContrastFonts) {
  oScreenSS->FontSemibold = QStringLiteral("Segoe UI Semibold");
  layout().FontName_ = QStringLiteral("Tahoma");
  TFont font;
  font.SetName(QStringLiteral("Arial"));
  oLayout->SetFontSemibold(&font);
  EXPECT_EQ(font.Name(), QStringLiteral("Segoe UI Semibold"));
  EXPECT_EQ(font.Style(), TFontStyles(fsBold));
  // Arial was swapped for the semibold family, but a font outside that rule keeps its name and
  // only turns bold. Italic is set beforehand to show that the style is replaced, not added to.
  font.SetName(QStringLiteral("Courier New"));
  font.SetStyle(fsItalic);
  oLayout->SetFontSemibold(&font);
  EXPECT_EQ(font.Name(), QStringLiteral("Courier New"));
  EXPECT_EQ(font.Style(), TFontStyles(fsBold));

  // Without contrast: regular, in the wanted font.
  oLayout->SetFontKontrast(&font, QStringLiteral("-"));
  EXPECT_EQ(font.Name(), QStringLiteral("Tahoma"));
  EXPECT_EQ(font.Style(), 0u);
  oLayout->SetFontKontrast(&font, QString());
  EXPECT_EQ(font.Name(), QStringLiteral("Tahoma"));
  // With contrast the wanted name is not applied.
  layout().Kontrast = true;
  font.SetName(QStringLiteral("Courier New"));
  oLayout->SetFontKontrast(&font, QStringLiteral("Verdana"));
  EXPECT_EQ(font.Name(), QStringLiteral("Courier New"));
  EXPECT_EQ(font.Style(), TFontStyles(fsBold));

  // Unlike SetFontKontrast, this method touches only the bold flag: italic survives when contrast
  // adds bold and when its absence takes bold away.
  font.SetStyle(fsItalic);
  Hook<LayoutAccess>::get().CheckStyleKontrast(&font);
  EXPECT_EQ(font.Style(), TFontStyles(fsItalic | fsBold));
  layout().Kontrast = false;
  oLayout->CheckStyleKontrast(&font);
  EXPECT_EQ(font.Style(), TFontStyles(fsItalic));
}

TEST_F(DerivedColours, TitleBarControlListAndSelectionGrid) {
  layout().Hintergrund_gc = clBlack;
  oLayout->SetTitleBarColors(form, true);
  const TTitleBar* bar = form->CustomTitleBar();
  EXPECT_FALSE(bar->SystemColors);
  EXPECT_EQ(bar->BackgroundColor, clBlack);
  EXPECT_EQ(bar->ForegroundColor, clWhite);
  EXPECT_EQ(bar->ButtonInactiveForegroundColor, clBlack);  // black's lightness times 1.4
  EXPECT_EQ(bar->InactiveBackgroundColor, clBlack);

  auto* label = new TLabel(form);
  // The fields are the focused index followed by the focused, hot and normal colours. Item 3 is
  // focused and hot and gets the first; item 2 is not focused and gets the second or third.
  const ControlListFontColours list{3, 0x01, 0x02, 0x03};
  oLayout->ControllistSetFontColor(list, 3, odHotLight, label);  // focused wins over hot
  EXPECT_EQ(label->Font()->Color(), 0x01);
  oLayout->ControllistSetFontColor(list, 2, odHotLight, label);
  EXPECT_EQ(label->Font()->Color(), 0x02);
  oLayout->ControllistSetFontColor(list, 2, 0, label);
  EXPECT_EQ(label->Font()->Color(), 0x03);

  auto* shape = new TShape(form);
  auto* button = new TPanel(form);
  oLayout->AuswahlGridBeforeDrawItem(form, shape, button, false, false, false);
  EXPECT_FALSE(button->Visible());
  EXPECT_EQ(shape->Pen()->Width(), 1);
  // The same shape and button are passed again, so the method has to set visibility and pen width
  // in both directions and not rely on fresh controls.
  oLayout->AuswahlGridBeforeDrawItem(form, shape, button, true, true, false);
  EXPECT_TRUE(button->Visible());
  EXPECT_EQ(shape->Pen()->Width(), 2);  // marked before hot
}

// The five item kinds of a control list take the list rows' colours; the
// current item's brush is set apart from the marked one's.
TEST_F(DerivedColours, ControlListItemsTakeTheRowColours) {
  struct Triple {
    TColor brush = 0x0A0B0C, pen = 0x0A0B0C, font = 0x0A0B0C;
  };
  // Asks the row painter directly, so the expected values follow it if its rules change. Line
  // colours and pen style are outputs the signature demands and are dropped.
  const auto rowColours = [](bool current, bool hot, bool marked, int row) {
    Triple t;
    TColor sline = 0, wline = 0;
    TPenStyle style = psSolid;
    oLayout->gridRows().GetColorsGridRowDB(current, hot, marked, row, t.brush, t.pen, sline, wline, t.font, style,
                                           false, false, 0, 0, 0, true);
    return t;
  };
  const auto expectTriple = [](const Triple& got, const Triple& want, const char* what) {
    EXPECT_EQ(got.brush, want.brush) << what;
    EXPECT_EQ(got.pen, want.pen) << what;
    EXPECT_EQ(got.font, want.font) << what;
  };
  // The new layout's navy selection is dark; a light one in the classic
  // layout.
  for (const auto& [neu, auswahl, current] :
       {std::tuple{1, std::int32_t(0x800000), oGrafik->GetColorProzent_gc(0x932626, -60)},
        std::tuple{0, std::int32_t(0xE0E0E0), oGrafik->GetColorProzent_gc(0xE0E0E0, 50)}}) {
    SCOPED_TRACE(neu);
    layout().Layoutqy5_intern = neu;
    globListenAuswahlColor = auswahl;
    Triple allg1, allg2, cur, hot, mark;
    // Outputs come in groups of brush, pen and font, and all share one type, so a swapped pair
    // would compile and only show in the comparisons below.
    oLayout->GetControllistColor(allg1.brush, allg1.pen, allg1.font, allg2.brush, allg2.pen, allg2.font, cur.brush,
                                 cur.pen, cur.font, hot.brush, hot.pen, hot.font, mark.brush, mark.pen, mark.font,
                                 true);
    expectTriple(allg1, rowColours(false, false, false, 1), "allg1");
    // Rows 1 and 2 stand for odd and even rows, whose brushes must differ for the alternation to
    // be visible.
    expectTriple(allg2, rowColours(false, false, false, 2), "allg2");
    expectTriple(hot, rowColours(false, true, false, 1), "mouseover");
    expectTriple(mark, rowColours(false, false, true, 1), "mark");
    EXPECT_NE(allg1.brush, allg2.brush);
    EXPECT_EQ(cur.brush, current);
    EXPECT_EQ(cur.font, rowColours(true, false, false, 1).font);
  }
}

}  // namespace
}  // namespace qy::test
