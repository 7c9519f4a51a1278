/*
 * Checks whether the layout object uses themes and which colour it hands back for an element and
 * part, with and without an active style. A Hook scope puts a SimulatedStyle in place until the
 * end of its block, and entries changed after that still reach the next call. The tests pass
 * kGiven in as the colour to be replaced, so getting kGiven back means that nothing was
 * substituted.
 */
#include <gtest/gtest.h>

#include "tests/layout/layout_fixture.h"

namespace qy::test {
namespace {

using StyleColours = LayoutFixture;

constexpr TColor kGiven = 0x123456;

TEST_F(StyleColours, ThemesOnlyUnderAStyleOfItsOwn) {
  EXPECT_FALSE(oLayout->UseThemes());  // the program's own state: "Windows"
  const struct {
    const char* name;
    bool systemDefault;
    bool expected;
  } cases[] = {
      {"", false, false},
      {"Windows", false, false},
      {"QY7 Color Main", false, false},  // the suite's own style counts as none
      {"Carbon", true, false},
      {"Carbon", false, true},
  };
  // Declared before the scope, so it is destroyed after it and the hook does not outlive the style
  // it points to.
  SimulatedStyle style;
  Hook<StyleServices>::Scope scope(&style);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.name << "\" " << c.systemDefault);
    style.name = QString::fromLatin1(c.name);
    style.systemDefault = c.systemDefault;
    EXPECT_EQ(oLayout->UseThemes(), c.expected);
  }
  // The last row's style is still in force here, so themes are in use and the colour scheme
  // nevertheless reads eFarbschemaNo.
  EXPECT_EQ(oLayout->Farbschema(), eFarbschemaNo);
}

TEST_F(StyleColours, WithoutAStyleEveryColourComesBackUnchanged) {
  for (const char* element : {"Grid", "Seite", "MemoRTF", "Panel", "Menu", "All"})
    for (const char* part : {"Zelle", "ZelleHighlight", "Top", "Hintergrund", "ItemHighlight", "clHighlight"})
      EXPECT_EQ(oLayout->ColorSwitch_gc(kGiven, QString::fromLatin1(element), QString::fromLatin1(part)), kGiven)
          << element << " " << part;
  EXPECT_EQ(oLayout->ColorSwitch_gc(kGiven, scEdit), kGiven);
  EXPECT_EQ(oLayout->ColorSwitch_gc(kGiven, sfPanelTextNormal), kGiven);
}

TEST_F(StyleColours, AStyleGivesTheColoursOfItsElements) {
  SimulatedStyle style;
  style.elements[{tgCellNormal, ecFillColor}] = 0xA1;
  style.elements[{tpPanelBackground, ecFillColor}] = 0xA2;
  style.elements[{tmMenuItemSelected, ecTextColor}] = 0xA3;
  Hook<StyleServices>::Scope scope(&style);
  layout().Hintergrund_gc = 0x00CF9F7F;
  const struct {
    const char* element;
    const char* part;
    TColor expected;
  } cases[] = {
      {"Grid", "Zelle", 0xA1},
      {"grid", "zelle", kGiven},                // compared exactly
      {"Panel", "Hintergrund", 0xA2},
      {"Tabs", "ItemHighlightText", 0xA3},
      {"Grid", "Hintergrund", kGiven},          // the style reports no colour
      {"Seite", "Top", 0x00CF9F7F},             // the layout's background colour
      {"Toolbar", "Hintergrund", kGiven},
      {"Edit", "Hintergrund", 0x100 + scEdit},  // a style colour
      {"MemoRTF", "Hintergrund", 0x100 + scEdit},
      {"Button", "Hintergrund", 0x100 + scButtonNormal},
      {"Panel", "Text", 0x200 + sfPanelTextNormal},  // a font colour
      {"Menu", "ItemHighlight", 0x300 + 13},         // a system colour (clHighlight)
      {"Grid", "ZelleHighlight", 0x100 + scButtonFocused},  // no colour for selected cells
      {"Edit", "Text", kGiven},                 // a pair the table does not hold
  };
  for (const auto& c : cases)
    EXPECT_EQ(oLayout->ColorSwitch_gc(kGiven, QString::fromLatin1(c.element), QString::fromLatin1(c.part)),
              c.expected)
        << c.element << " " << c.part;
  // A style that colours selected cells leaves the given colour.
  style.elements[{tgCellSelected, ecFillColor}] = 0xA4;
  // The table above expects 0x100 + scButtonFocused for this pair. Now the result is neither that
  // nor 0xA4: the entry for selected cells merely switches the substitute colour off.
  EXPECT_EQ(oLayout->ColorSwitch_gc(kGiven, QStringLiteral("Grid"), QStringLiteral("ZelleHighlight")), kGiven);
}

TEST_F(StyleColours, EditThemesForWhiteEntryPanelsOrAStyle) {
  layout().EingPanelColor_gc = clWhite;
  EXPECT_TRUE(oLayout->UseEditThemes());
  // One step away from white in a single channel is enough to turn them off, so the comparison is
  // exact.
  layout().EingPanelColor_gc = 0xFFFFFE;
  EXPECT_FALSE(oLayout->UseEditThemes());
  SimulatedStyle style;
  Hook<StyleServices>::Scope scope(&style);
  // The panel colour is still 0xFFFFFE, so this answer comes from the style.
  EXPECT_TRUE(oLayout->UseEditThemes());
}

}  // namespace
}  // namespace qy::test
