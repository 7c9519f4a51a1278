// Colours worked out from the settings' background colour (bg below) by
// lightening, darkening or shading it, then passed through the style
// lookup; the colours of the coloured areas; the fonts of the contrast
// option.

#include <array>
#include <cstdint>

#include "controls/vqgrafik.h"
#include "foundation/forms/vqform.h"
#include "foundation/screen/screenoop.h"
#include "layout/vqlayout.h"
#include "platform/widgets/form.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/shape.h"
#include "settings/setups.h"

namespace {

TColor background() { return oSetups->HintergrundColor_gc(false); }
TColor lighten(TColor c, float p) { return oGrafik->GetColorProzent_gc(c, p); }
// The percentage is given as a positive number and negated here, so darken(c, 30) asks for -30
// where lighten(c, 30) asks for 30.
TColor darken(TColor c, float p) { return oGrafik->GetColorProzent_gc(c, -p); }
TColor shade(TColor c, float k) { return oGrafik->GetSchattenHSL(c, k); }
TColor contrast(TColor c) { return oGrafik->GetColorSchwarzWeiss_gc(c, 0); }
// A colour is dark when white text stands on it.
bool isDark(TColor c) { return contrast(c) == clWhite; }

// Shade i (dark, middle, light) of a colour set of the settings: three
// colours of four bytes each, low byte first.
TColor shadeOfSet(const std::array<std::uint8_t, 12>& set, enumFarbNrBereich bereich) {
  // The bytes are taken from the highest down, so the first byte of the group ends in the lowest
  // eight bits. A bereich of value 1 reads bytes 4 to 7; if these are 10, 20, 30 and 00 hex, the
  // result is 0x00302010. The value must stay within 0 to 2, as 2 * 4 + 3 = 11 is the last index
  // of the set.
  std::uint32_t value = 0;
  for (int b = 3; b >= 0; --b) value = (value << 8) | set[std::size_t(bereich) * 4 + std::size_t(b)];
  return static_cast<TColor>(value);
}

// How one state of a selection item is drawn: its fill, its frame colour and its frame width
// before scaling to the window.
struct SelectionLook {
  TColor untergrund;
  TColor rahmen;
  int rahmenstaerke;  // design units
};

}  // namespace

// Four colours are derived from the background by contrast or shading and passed through the style
// lookup; the others are copies of these or of the background itself. The second parameter has no
// influence.
void ToLayoutBasis::SetTitleBarColors(TForm* f, bool) const {
  const TColor bg = background();
  TTitleBar* tb = f->CustomTitleBar();
  tb->SystemColors = false;
  tb->BackgroundColor = bg;
  tb->ButtonForegroundColor = ColorSwitch_gc(contrast(bg), QStringLiteral("Edit"), QStringLiteral("Text"));
  tb->ButtonHoverBackgroundColor =
      ColorSwitch_gc(shade(bg, 1.3f), QStringLiteral("Button"), QStringLiteral("Hintergrund"));
  // The factor depends on the background: 1.4 on a dark one, 0.4 on a light one. A single factor
  // would not suit both.
  tb->ButtonInactiveForegroundColor =
      ColorSwitch_gc(shade(bg, isDark(bg) ? 1.4f : 0.4f), QStringLiteral("Edit"), QStringLiteral("TextDisabled"));
  tb->ButtonPressedBackgroundColor =
      ColorSwitch_gc(shade(bg, 0.9f), QStringLiteral("Edit"), QStringLiteral("Hintergrund"));
  // From here on values already set are read back from the title bar, so these copies have to stay
  // below the assignments they read.
  tb->ButtonBackgroundColor = tb->BackgroundColor;
  tb->ButtonInactiveBackgroundColor = tb->BackgroundColor;
  tb->InactiveBackgroundColor = tb->BackgroundColor;
  tb->ButtonHoverForegroundColor = tb->ButtonForegroundColor;
  tb->ButtonPressedForegroundColor = tb->ButtonForegroundColor;
  tb->ForegroundColor = tb->ButtonForegroundColor;
  tb->InactiveForegroundColor = tb->ButtonInactiveForegroundColor;
}

// Works on the labels directly in the panel; labels nested in further panels keep their look. The
// panel's colour has to be set before the loop, because each label's text colour is the contrast
// to it.
void ToLayoutBasis::SetColorHintPanel(TvqForm* f, TPanel* p, double fontfaktor, bool grid) const {
  p->SetStyleName(QStringLiteral("Windows"));
  p->SetBevelInner(bvNone);
  p->SetBevelOuter(bvNone);
  p->SetStyleElements(0);
  const TColor bg = background();
  // Within a grid the background is lightened by 10 percent. Elsewhere the panel stands out from
  // the window: white on a dark background, 30 percent darker on a light one.
  p->SetColor(grid ? lighten(bg, 10) : isDark(bg) ? clWhite : darken(bg, 30));
  for (TControl* child : p->controls()) {
    auto* label = dynamic_cast<TLabel*>(child);
    if (!label) continue;
    label->SetStyleName(QStringLiteral("Windows"));
    label->SetStyleElements(0);
    label->Font()->SetColor(contrast(p->Color()));
    // The font owner only counts for a canvas.
    label->Font()->SetSize(f->RemFontX(fontfaktor, nullptr));
    // Sets or clears the bold flag by the settings, so the bold for tag 1 has to come after it.
    // That last step replaces the whole style, leaving bold as the only flag.
    CheckStyleKontrast(label->Font());
    if (label->Tag() == 1) label->Font()->SetStyle(fsBold);
  }
}

TColor ToLayoutBasis::QY7GridFooterpanelColor(bool MitStyles) const {
  // Without styles the grey is fixed and the settings' background plays no part.
  if (!MitStyles) return clGray;
  return ColorSwitch_gc(lighten(background(), 20), QStringLiteral("Panel"), QStringLiteral("Hintergrund"));
}

TColor ToLayoutBasis::QY7GridCaptionpanelColor(bool MitStyles) const {
  // The base follows the settings' background only while themes are in use; otherwise it is the
  // system's button face.
  const TColor base = UseThemes() ? shade(background(), 0.8f) : clBtnFace;
  // A light base is darkened whatever the style gave.
  if (oGrafik->GetColorSchwarzWeiss_gc(base, 2) == clBlack) return oGrafik->GetColorProzent_tc(base, -15);
  // Only a base that does not call for black text gets this far, so MitStyles makes no difference
  // for a light one.
  return MitStyles ? ColorSwitch_gc(base, QStringLiteral("Panel"), QStringLiteral("Hintergrund")) : base;
}

// Derives the second row colour from the main one. White cannot get lighter nor black darker, so
// both are handled before the general rule, which moves a dark colour further down and a light one
// further up. A background picture changes the step for white, black and light colours, but not
// for other dark ones: a light colour is lightened by 70 percent with a picture and by 80 without.
TColor ToLayoutBasis::GridWechselfarbe(TColor hauptfarbe, bool GridHatHintergrundbild) const {
  if (hauptfarbe == clWhite) return shade(hauptfarbe, GridHatHintergrundbild ? 0.95f : 0.93f);
  if (hauptfarbe == clBlack) return GridHatHintergrundbild ? shade(hauptfarbe, 1.05f) : lighten(hauptfarbe, 30);
  if (isDark(hauptfarbe)) return darken(hauptfarbe, 30);
  return lighten(hauptfarbe, GridHatHintergrundbild ? 70 : 80);
}

void ToLayoutBasis::GetControllistColor(TColor& rectbrushcolorallg1, TColor& rectpencolorallg1,
                                        TColor& fontcolorallg1, TColor& rectbrushcolorallg2,
                                        TColor& rectpencolorallg2, TColor& fontcolorallg2,
                                        TColor& rectbrushcolorcurrent, TColor& rectpencolorcurrent,
                                        TColor& fontcolorcurrent, TColor& rectbrushcolormouseover,
                                        TColor& rectpencolormouseover, TColor& fontcolormouseover,
                                        TColor& rectbrushcolormark, TColor& rectpencolormark,
                                        TColor& fontcolormark, bool MitStyles) const {
  // Asks the grid's own row colouring for one state, so that control lists match the grids. The
  // two line colours and the pen style are only there to fill the parameters and are dropped.
  const auto row = [&](bool current, bool mouseover, bool marked, int RowNr, TColor& brush, TColor& pen,
                       TColor& font) {
    TColor sline = 0, wline = 0;
    TPenStyle style = psSolid;
    gridRows().GetColorsGridRowDB(current, mouseover, marked, RowNr, brush, pen, sline, wline, font, style, false,
                                  false, 0, 0, 0, MitStyles);
  };
  // Row numbers 1 and 2 fetch the two alternating looks; the current, hot and marked states are
  // fetched for row 1 only.
  row(false, false, false, 1, rectbrushcolorallg1, rectpencolorallg1, fontcolorallg1);
  row(false, false, false, 2, rectbrushcolorallg2, rectpencolorallg2, fontcolorallg2);
  row(true, false, false, 1, rectbrushcolorcurrent, rectpencolorcurrent, fontcolorcurrent);
  row(false, true, false, 1, rectbrushcolormouseover, rectpencolormouseover, fontcolormouseover);
  row(false, false, true, 1, rectbrushcolormark, rectpencolormark, fontcolormark);
  // Overwrites the brush fetched for the current row with a step away from the marked one, while
  // its pen and font colours stay. It needs the marked brush and so must follow the last call
  // above.
  rectbrushcolorcurrent =
      isDark(rectbrushcolormark) ? darken(rectbrushcolormark, 60) : lighten(rectbrushcolormark, 50);
}

void ToLayoutBasis::ControllistSetFontColor(const ControlListFontColours& controllist, int aindex,
                                            TOwnerDrawState astate, TLabel* tl) const {
  tl->SetStyleElements(0);
  tl->SetStyleName(QStringLiteral("Windows"));
  // The selected item is tested first, so it keeps the focused colour even while the mouse is over
  // it.
  if (aindex == controllist.ItemIndex)
    tl->Font()->SetColor(controllist.FocusedFontColor);
  else if (astate & odHotLight)
    tl->Font()->SetColor(controllist.HotFontColor);
  else
    tl->Font()->SetColor(controllist.FontColor);
  CheckStyleKontrast(tl->Font());
}

// Writes to none of its nine arguments, so the values a caller puts in beforehand stay in force.
void ToLayoutBasis::AuswahlGridGetColors(TColor&, TColor&, TColor&, TColor&, TColor&, TColor&, int&, int&,
                                         int&) const {}

void ToLayoutBasis::AuswahlGridBeforeDrawItem(TvqForm* f, TShape* shape, TControl* btn, bool mouseover,
                                              bool markiert, bool) const {
  // Without colours of the scheme: a white item in a silver frame, the
  // highlight around marked and hot items.
  SelectionLook normal{clWhite, clSilver, 1}, selected{clWhite, clHighlight, 2}, hot{clWhite, clHighlight, 1};
  // The looks go in by reference with their defaults already set, so whatever the call leaves
  // alone keeps its default. The order is fills, frame colours, frame widths, each for normal,
  // selected and hot.
  AuswahlGridGetColors(normal.untergrund, selected.untergrund, hot.untergrund, normal.rahmen, selected.rahmen,
                       hot.rahmen, normal.rahmenstaerke, selected.rahmenstaerke, hot.rahmenstaerke);
  btn->SetVisible(markiert || mouseover);
  // Marked wins over hot: an item that is both gets the selected look with its wider frame.
  const SelectionLook& look = markiert ? selected : mouseover ? hot : normal;
  // Set back to solid each time, since an earlier call may have left the pen clear.
  shape->Pen()->SetStyle(psSolid);
  shape->Pen()->SetWidth(f->Wert2ScreenX(look.rahmenstaerke, eFontFaktorHeight));
  shape->Pen()->SetColor(look.rahmen);
  shape->Brush()->SetColor(look.untergrund);
  // Checked on the scaled width, which also catches a thin frame that scaling brings down to 0.
  // The clear pen makes sure that no outline is drawn then.
  if (shape->Pen()->Width() == 0) shape->Pen()->SetStyle(psClear);
}

// Four areas have a set of three shades each. For the others eFarbNrBereich is ignored and the
// standard background is returned.
TColor ToLayoutBasis::eFarbNrFarbe(enumFarbNr eFarbNr, enumFarbNrBereich eFarbNrBereich) const {
  const ToSetupLayout& layout = *oSetups->getLayout();
  switch (eFarbNr) {
    case eFarbNrQSO: return shadeOfSet(layout.ColorQSO, eFarbNrBereich);
    case eFarbNrKarten: return shadeOfSet(layout.ColorKarten, eFarbNrBereich);
    case eFarbNrQSL: return shadeOfSet(layout.ColorQSL, eFarbNrBereich);
    case eFarbNrWeitere: return shadeOfSet(layout.ColorWeitere, eFarbNrBereich);
    default:
      // The general area, and the areas the settings hold no colours for.
      return layout.HintergrundStd_gc;
  }
}

// The order of the tests sets the priority: the current entry first, then the entry at rest, then
// the one under the mouse. With a picture the colours come from the area's set, dark for current
// and middle for hot.
TColor ToLayoutBasis::LinksMenue_GetColor(TColor ugcolor, enumFarbNr eFarbNr, bool Bild, bool MouseOver,
                                          bool akt) const {
  if (akt && !Bild)
    return ColorSwitch_gc(oSetups->getLayout()->EingCaptionPanelColor_gc, QStringLiteral("Menu"),
                          QStringLiteral("ItemHighlight"));
  if (akt) return eFarbNrFarbe(eFarbNr, eFarbNrBereichDunkel);
  if (!MouseOver) return ugcolor;
  if (Bild) return eFarbNrFarbe(eFarbNr, eFarbNrBereichMittel);
  // The hover colour without a picture is derived from the settings' background and not from
  // ugcolor.
  const TColor bg = background();
  return isDark(bg) ? lighten(bg, 60) : darken(bg, 10);
}

// Only interface fonts, Arial and Verdana are exchanged for the settings' semibold face; another
// font keeps its name. In both cases bold becomes the only style flag.
void ToLayoutBasis::SetFontSemibold(TFont* f) const {
  const QString name = f->Name();
  if (oScreenSS->IstFontUI(name) || name == QStringLiteral("Arial") || name == QStringLiteral("Verdana"))
    f->SetName(oSetups->GetFontNameSemiBold());
  f->SetStyle(fsBold);
}

void ToLayoutBasis::SetFontKontrast(TFont* f, const QString& fname) const {
  const ToSetupLayout& layout = *oSetups->getLayout();
  // With the contrast option on, fname is not looked at: the font keeps its family or takes the
  // semibold face.
  if (layout.Kontrast) {
    SetFontSemibold(f);
    return;
  }
  // "-" asks for the settings' font, an empty name keeps the present one, and anything else is
  // taken as a font name.
  const QString wanted = fname == QStringLiteral("-") ? layout.FontName_ : fname.isEmpty() ? f->Name() : fname;
  f->SetStyle(0);
  if (f->Name() != wanted) f->SetName(wanted);
}

// Touches only the bold flag, so italic or underline survive. It also removes bold when neither
// option is on, so a caller that wants bold regardless has to set it again afterwards.
void ToLayoutBasis::CheckStyleKontrast(TFont* f) const {
  if (oSetups->GetFontBold() || oSetups->getLayout()->Kontrast)
    f->SetStyle(f->Style() | fsBold);
  else
    f->SetStyle(f->Style() & ~fsBold);
}
