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
//                         colour, and the fonts of the contrast option;
//   menu_items.cpp        measuring and drawing owner-drawn menu items;
//   grid_rows.cpp         the colours of list rows, and the header and row
//                         cells of the lists' grids;
//   browser_layout.cpp    the look of a list panel, and leaving and
//                         re-entering a window part.
//
// No style is ever active in this program (styles.h), so every colour that
// passes through ColorSwitch_gc comes back unchanged; the style-dependent
// rules are kept for a simulated style.

#include <QString>

#include "controls/vqpainttype.h"
#include "foundation/forms/layout_access.h"
#include "platform/widgets/graphics.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/list_items.h"
#include "platform/widgets/styles.h"

class TBitmap;
class TCanvas;
class TComponent;
class TForm;
class TLabel;
class TShape;
class TStringGrid;
class TWinControl;
class TvqBrow;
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

  // ---- Owner-drawn menu items (menu_items.cpp)
  //
  // The forwarding handlers of a window pass the item as sender, the event's
  // canvas and rectangle, and the window's scaling form f, whose design
  // units size everything. A popup item's caption is read as markup: "-" a
  // separator, "<h>" a heading (shown in capitals, never highlighted), a
  // last ">" an arrow to a further menu, "Datum" and "Datum Esc" get sort
  // markers.

  // The settings' font at 1.1 times its size; 20 + text + 40 width units
  // (at least 120), 8 height units + the text height ("-": 20).
  void GlobPopupMeasureItem(TObject* sender, TCanvas* acanvas, int& Width, int& Height, TvqForm* f) const;
  // White, the selected item in the accent colour lightened by 60 %, a
  // checked one by 70 %, both with an accent bar at the left; disabled
  // items grey (headings in the highlight colour) on white.
  void GlobPopupDrawItem(TObject* sender, TCanvas* acanvas, const QRect& arect, bool Selected, TvqForm* f) const;
  // The list panel's variants; the sort markers show whatever DatumZeichen
  // says.
  void GlobPopupMeasureItemallg(TObject* sender, TCanvas* acanvas, int& Width, int& Height, TvqForm* f) const;
  void GlobPopupDrawItemallg(TObject* sender, TCanvas* acanvas, const QRect& arect, bool Selected, TvqForm* f,
                             bool DatumZeichen) const;
  // Main-menu items (no window of this program has a main menu).
  void GlobHauptmenueMeasureItem(TObject* sender, TCanvas* acanvas, int& Width, int& Height, TvqForm* f) const;
  void GlobHauptmenueMeasureItemw(TObject* sender, TCanvas* acanvas, int& Width, int& Height, TvqForm* f) const;
  void GlobHauptmenueDrawItem(TObject* sender, TCanvas* acanvas, const QRect& arect, bool Selected, TvqForm* f) const;
  void GlobHauptmenueDrawItem2(TObject* sender, TCanvas* acanvas, const QRect& arect, bool Selected,
                               TvqForm* f) const;
  void GlobHauptmenueDrawItemw(TObject* sender, TCanvas* acanvas, const QRect& arect, bool Selected,
                               TvqForm* f) const;

  // ---- List rows and grid cells (grid_rows.cpp)
  //
  // Rows are current, marked, hot (under the pointer) or plain; even rows
  // (RowNr mod 2 = 0) and odd rows take the two list colours. The new
  // layout paints a gradient over highlighted and hot rows and thin cell
  // lines, the classic one solid rows with lines in the list colour.

  // The colours of a row: background, frame, the line at each cell's left,
  // the line under the row, text and line style. LE asks for log-entry
  // colours (LEColor, with LEGridmuster LEColor2 or a derived colour for
  // even rows). Outputs the rule does not set keep their values;
  // MitStyles has no effect.
  void GetColorsGridRowDB(bool current, bool mouseover, bool istmarkiert, int RowNr, TColor& rectbrushcolor,
                          TColor& rectpencolor, TColor& slinepencolor, TColor& wlinepencolor, TColor& fontcolor,
                          TPenStyle& linepenstyle, bool LE, bool LEGridmuster, TColor LEColor, TColor LEColor2,
                          TColor LEGridColor, bool MitStyles) const;
  // Paints header cell acol of row 0; down marks the column of the current
  // sort key. With hoehe the new layout gives the header row FScale times
  // 32 pixels (scaled). FBitmap (the cell buffer) and VBitmap (the
  // gradient strip) may be nullptr.
  void ZeichneStringGridHeader(TStringGrid* grid, const QRect& Rect, int acol, double FScale, bool down,
                               TBitmap* FBitmap, TBitmap* VBitmap, bool hoehe) const;
  // Paints data cell (acol, arow) with its text; mitrechtsbuendig puts
  // numbers right. A cell whose Objects value is 1 is marked.
  void ZeichneStringGridRow(TStringGrid* grid, const QRect& Rect, int arow, int acol, TBitmap* FBitmap,
                            TBitmap* VBitmap, bool current, bool mouseover, bool mitrechtsbuendig) const;
  // Paints the background of a data-grid cell and prepares the grid's
  // canvas for the caller's text (fett: bold). A sender that is no data
  // grid has the cell filled with its canvas's brush. VBitmap,
  // mitrechtsbuendig and Suchmarkierung are not used.
  void ZeichneDBGridRow(TObject* sender, const QRect& Rect, TBitmap* FBitmap, TBitmap* VBitmap, bool current,
                        bool mouseover, TGridDrawState State, bool mitrechtsbuendig, bool fett, bool LE,
                        bool LEGridmuster, TColor LEColor, TColor LEColor2, TColor LEGridColor,
                        const QString& Suchmarkierung) const;

  // ---- List panels and edit mode (browser_layout.cpp)

  // Gives a list panel the suite's look (lines, fonts, the owner-drawn
  // sort and view menus on its footer buttons, header and footer sizes,
  // rounded frame) and selects the sort entry of its current key.
  void BrowserQy4(TvqBrow* brow) const;
  // The same look without selecting a sort entry; the grids then take the
  // settings' font once more.
  void BrowserQy4ohneKey(TvqBrow* brow) const;
  // Before an operation takes the operator out of window part p: the list
  // panel b (may be nullptr) stops direct editing.
  void AusForm(TWinControl* p, TvqBrow* b) const;
  // Afterwards: akt (may be nullptr) becomes the active control of its
  // form when it can take the focus.
  void InForm(TWinControl* p, TWinControl* akt) const;

 private:
  void browserLayout(TvqBrow* brow, bool mitKey) const;
};

class ToLayout : public ToLayoutBasis {};

// Created by the layout layer; nullptr outside it.
extern ToLayout* oLayout;
