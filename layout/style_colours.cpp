// Whether the active style gives the colours, and which colour of the style
// stands for a named element part of the suite's look.

#include "layout/vqlayout.h"
#include "settings/setups.h"

namespace {

// What a row of the element table gives.
enum class StyleSource { Fill, Text, StyleColour, FontColour, SystemColour, Background, Given, SelectedCell, Memo };

// The source decides how value is read: ColorSwitch_gc casts it to the matching enumeration. Rows
// whose source needs no value carry 0. A new row must pair the two correctly, as the compiler
// cannot check an int.
struct ElementRow {
  const char* element;
  const char* part;
  StyleSource source;
  int value;  // the detail, style colour, font colour or system colour
};

// In table order; the first row whose element and part equal the
// arguments decides.
constexpr ElementRow kElementRows[] = {
    {"Grid", "Zelle", StyleSource::Fill, tgCellNormal},
    {"Grid", "ZelleHighlight", StyleSource::SelectedCell, scButtonFocused},
    {"Edit", "TextDisabled", StyleSource::Text, teEditTextDisabled},
    {"Grid", "Hintergrund", StyleSource::Fill, tgGridRoot},
    {"Grid", "ZelleText", StyleSource::Text, tgCellNormal},
    {"Grid", "ZelleTextHighlight", StyleSource::FontColour, sfGridItemSelected},
    {"Grid", "Header", StyleSource::Fill, tgFixedCellNormal},
    {"Grid", "HeaderText", StyleSource::FontColour, sfGridItemFixedNormal},
    {"Menu", "ItemNormal", StyleSource::Fill, tmMenuItemNormal},
    {"Menu", "ItemHighlight", StyleSource::SystemColour, clHighlight},
    {"Menu", "ItemDisabled", StyleSource::Fill, tmMenuBarItemDisabled},
    {"Menu", "ItemNormalText", StyleSource::Text, tmMenuItemNormal},
    {"Menu", "ItemHighlightText", StyleSource::Text, tmMenuItemSelected},
    {"Menu", "ItemDisabledText", StyleSource::Text, tmMenuBarItemDisabled},
    {"Panel", "Hintergrund", StyleSource::Fill, tpPanelBackground},
    {"Panel", "Text", StyleSource::FontColour, sfPanelTextNormal},
    {"Panel", "TextDisabled", StyleSource::FontColour, sfPanelTextDisabled},
    {"MemoRTF", "Text", StyleSource::SystemColour, clWindowText},
    {"MemoRTF", "Hintergrund", StyleSource::Memo, 0},
    {"Shape", "Frame", StyleSource::SystemColour, clHighlight},
    {"Button", "Hintergrund", StyleSource::StyleColour, scButtonNormal},
    {"Edit", "Hintergrund", StyleSource::StyleColour, scEdit},
    {"Dialog", "Menu", StyleSource::SystemColour, clInfoBk},
    {"Seite", "Top", StyleSource::Background, 0},
    {"Toolbar", "Hintergrund", StyleSource::Given, 0},
    {"Tabs", "ItemHighlightText", StyleSource::Text, tmMenuItemSelected},
    {"All", "clHighlight", StyleSource::SystemColour, clHighlight},
};

}  // namespace

// A style counts as active only if it has a name, the name is neither of the two listed, and the
// system style is not the default. Every ColorSwitch_gc overload depends on this answer.
bool ToLayoutBasis::UseThemes() const {
  const qy::StyleServices& style = qy::styleServices();
  const QString name = style.activeStyleName();
  return !name.isEmpty() && name != QStringLiteral("Windows") && name != QStringLiteral("QY7 Color Main") &&
         !style.isSystemStyleDefault();
}

// Also true without a style when the entry panel's colour is plain white.
bool ToLayoutBasis::UseEditThemes() const {
  return UseThemes() || oSetups->getLayout()->EingPanelColor_gc == clWhite;
}

TColor ToLayoutBasis::ColorSwitch_gc(TColor Color, TStyleColor styleColor) const {
  return UseThemes() ? qy::styleServices().styleColor(styleColor) : Color;
}

TColor ToLayoutBasis::ColorSwitch_gc(TColor Color, TStyleFont styleFont) const {
  return UseThemes() ? qy::styleServices().styleFontColor(styleFont) : Color;
}

// Color is the fallback throughout: it comes back without an active style, for an unknown pair,
// and where the style reports nothing for the element.
TColor ToLayoutBasis::ColorSwitch_gc(TColor Color, const QString& Element, const QString& Elementteil) const {
  if (!UseThemes()) return Color;
  const qy::StyleServices& style = qy::styleServices();
  for (const ElementRow& row : kElementRows) {
    // The comparison is exact and case matters: "Panel" with "hintergrund" finds no row and gives
    // Color back.
    if (Element != QLatin1StringView(row.element) || Elementteil != QLatin1StringView(row.part)) continue;
    // Preset because the result of elementColor is not looked at; if the style writes nothing, the
    // caller's colour stays.
    TColor result = Color;
    switch (row.source) {
      case StyleSource::Fill:
        style.elementColor(static_cast<TThemedDetail>(row.value), ecFillColor, result);
        return result;
      case StyleSource::Text:
        style.elementColor(static_cast<TThemedDetail>(row.value), ecTextColor, result);
        return result;
      // Goes through the overload for style colours, which asks UseThemes() again and gets the
      // same answer.
      case StyleSource::StyleColour: return ColorSwitch_gc(Color, static_cast<TStyleColor>(row.value));
      case StyleSource::FontColour: return ColorSwitch_gc(Color, static_cast<TStyleFont>(row.value));
      case StyleSource::SystemColour: return style.systemColor(row.value);
      // The caller's Color plays no part here, nor for system colours.
      case StyleSource::Background: return oSetups->HintergrundColor_gc(false);
      case StyleSource::Given: return Color;
      case StyleSource::SelectedCell: {
        // The focused-button colour only when the style reports no colour
        // for a selected cell: neither probe changes then.
        TColor light = clWhite, dark = 0;
        style.elementColor(tgCellSelected, ecFillColor, light);
        style.elementColor(tgCellSelected, ecFillColor, dark);
        // Two different start values are needed to tell a reported colour from none. A reported
        // white leaves dark at white, a reported black leaves light at 0, and both give Color.
        // Only light still white and dark still 0 means nothing was written.
        return light == clWhite && dark == 0 ? style.styleColor(static_cast<TStyleColor>(row.value)) : Color;
      }
      case StyleSource::Memo:
        // One step of recursion: the Edit row is a style colour, so the answer is scEdit and the
        // caller's Color is dropped. Removing that row from the table would make it clWindow.
        return ColorSwitch_gc(clWindow, QStringLiteral("Edit"), QStringLiteral("Hintergrund"));
    }
  }
  return Color;
}
