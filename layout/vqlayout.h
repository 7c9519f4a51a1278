#pragma once
// The layout object (oLayout, a ToLayout, which is a ToLayoutBasis): it
// gives every window, menu, grid and button the suite's look and answers
// every colour request. It is installed as the foundation's layout access
// (qy::LayoutAccess), through which the form base, the message forms and
// the controls reach it; every call a lower folder makes of the layout
// object is declared there.
//
// The operations are grouped by what they do, one .cpp file each:
//   layout_object.cpp     the object itself: style effects off (styleweg),
//                         pixels per inch of children, layout generation;
//   style_colours.cpp     whether and how the active style gives colours
//                         (UseThemes, ColorSwitch_gc);
//   derived_colours.cpp   colours worked out from the settings' background
//                         colour, and the fonts of the contrast option.
//
// No style is ever active in this program (styles.h), so every colour that
// passes through ColorSwitch_gc comes back unchanged; the style-dependent
// rules are kept for a simulated style.

#include <QString>

#include "controls/vqpainttype.h"
#include "foundation/forms/layout_access.h"
#include "platform/widgets/list_items.h"
#include "platform/widgets/styles.h"

class TComponent;
class TForm;
class TLabel;
class TShape;
class TWinControl;
class TvqPaintPanel;

// The colour scheme of the layout; always none here.
enum enumFarbschema { eFarbschemaNo };

// The coloured areas of the suite, and the shade of one.
enum enumFarbNr {
  eFarbNrNone,
  eFarbNrAllg,
  eFarbNrQSO,
  eFarbNrDazIvezi,
  eFarbNrStatistik,
  eFarbNrKarten,
  eFarbNrDXAlarm,
  eFarbNrSat,
  eFarbNrQSL,
  eFarbNrLexikon,
  eFarbNrKalender,
  eFarbNrAktiv,
  eFarbNrWeitere,
};
enum enumFarbNrBereich { eFarbNrBereichDunkel, eFarbNrBereichMittel, eFarbNrBereichHell };

// What the font colour of an item of a control list depends on. The layer
// has no control list; its owner passes these.
struct ControlListFontColours {
  int ItemIndex = -1;  // the focused item
  TColor FocusedFontColor = clHighlightText;
  TColor HotFontColor = clWindowText;
  TColor FontColor = clWindowText;
};

class ToLayoutBasis : public qy::LayoutAccess {
 public:
  // ---- The object (layout_object.cpp)

  // The newer layout generation: the settings' Layoutqy5_intern is not 0,
  // read at every call.
  bool layoutQy5() const override;
  // A second generation this program never uses: false.
  bool layoutTL5() const { return false; }
  // Switches off style effects that spoil the suite's painting in t and
  // everything it owns (by ownership, not parenthood); a form's children
  // then get its pixels per inch.
  void styleweg(TComponent* t) const;
  // Brings every child control of w (depth first) and its font to w's
  // pixels per inch, keeping the fonts' pixel heights.
  void AnpassungPixelsPerInch(TWinControl* w) const;
  // Repairs speed buttons a style left in glass-paint state; there is no
  // such state here, so the walk changes nothing.
  void KorrekturSpeedButtons(TWinControl* w) const;

  // ---- Style colours (style_colours.cpp)

  // Colours come from the active style: its name is neither empty,
  // "Windows" nor "QY7 Color Main", and the system style is not the
  // default.
  bool UseThemes() const override;
  // UseThemes, or white entry panels in the settings.
  bool UseEditThemes() const;
  // With UseThemes the style's colour (or font colour); else Color.
  TColor ColorSwitch_gc(TColor Color, TStyleColor styleColor) const;
  TColor ColorSwitch_gc(TColor Color, TStyleFont styleFont) const;
  // With UseThemes the colour the style gives the named element part (a
  // table of 27 pairs, compared exactly); else, and for other pairs, Color.
  TColor ColorSwitch_gc(TColor Color, const QString& Element, const QString& Elementteil) const override;
  enumFarbschema Farbschema() const { return eFarbschemaNo; }
  // Called by windows; they change nothing in this program.
  void InitThemes(bool /*colorreset*/) const {}
  void ResetThemes() const {}
  void SetEditColor(TWinControl* /*tw*/, bool /*grau*/, bool /*standard*/) const {}
  void Win10Schalter_(TPanel* /*p*/, TvqForm* /*vqForm*/) const {}
  void Win10Schalterleiste(TPanel* /*p*/, int /*margin*/, bool /*align*/) const {}
  void LayoutSchalterleiste(TvqForm* /*f*/, TvqPaintPanel* /*tp*/, bool /*eng*/) const {}

  // ---- Derived colours and contrast fonts (derived_colours.cpp)

  // Colours a form's own title bar from the background colour.
  void SetTitleBarColors(TForm* f, bool haupt) const;
  // Colours a hint panel and its labels (font size: the settings' times
  // fontfaktor; a label tagged 1 bold).
  void SetColorHintPanel(TvqForm* f, TPanel* p, double fontfaktor, bool grid) const;
  TColor QY7GridFooterpanelColor(bool MitStyles) const;
  enumPaintPanelMuster QY7GridFooterpanelMuster() const { return ePaintPNone; }
  TColor QY7GridCaptionpanelColor(bool MitStyles) const;
  // The colour of every second row of a grid whose rows are hauptfarbe.
  TColor GridWechselfarbe(TColor hauptfarbe, bool GridHatHintergrundbild) const;
  // The font colour of item aindex's label: focused, hot or plain.
  void ControllistSetFontColor(const ControlListFontColours& controllist, int aindex, TOwnerDrawState astate,
                               TLabel* tl) const;
  // Assigns none of the nine: the colour scheme gives a selection grid
  // no colours of its own.
  void AuswahlGridGetColors(TColor& untergrundnormal, TColor& untergrundselected, TColor& untergrundhot,
                            TColor& rahmennormal, TColor& rahmenselected, TColor& rahmenhot,
                            int& rahmenstaerkenormal, int& rahmenstaerkeselected, int& rahmenstaerkehot) const;
  // Paints a selection-grid item's frame shape for its state and shows the
  // item's button while it is marked or under the pointer.
  void AuswahlGridBeforeDrawItem(TvqForm* f, TShape* shape, TControl* btn, bool mouseover, bool markiert,
                                 bool aktuell) const;
  // The colour of a coloured area in a shade (eFarbNrNone counts as
  // eFarbNrAllg); areas without colours in the settings give the general
  // background.
  TColor eFarbNrFarbe(enumFarbNr eFarbNr, enumFarbNrBereich eFarbNrBereich) const;
  // The colour of an entry of a left-hand menu.
  TColor LinksMenue_GetColor(TColor ugcolor, enumFarbNr eFarbNr, bool Bild, bool MouseOver, bool akt) const;
  // Interface fonts, "Arial" and "Verdana" become the semibold interface
  // font; every font becomes bold.
  void SetFontSemibold(TFont* f) const;
  // The contrast option on a font: with it semibold and bold, else regular
  // in fname ("-": the layout's font; empty: the font's own).
  void SetFontKontrast(TFont* f, const QString& fname) const;
  void CheckStyleKontrast(TFont* f) const override;
};

class ToLayout : public ToLayoutBasis {};

// Created by the layout layer; nullptr outside it.
extern ToLayout* oLayout;
