#pragma once
// The layout object (oLayout, a ToLayout, which is a ToLayoutBasis): it
// gives every window, menu, grid and button the suite's look and answers
// every colour request. It is installed as the foundation's layout access
// (qy::LayoutAccess), through which the form base, the message forms and
// the controls reach it; every call a lower folder makes of the layout
// object is declared there.
//
// The operations are grouped by what they do, one .cpp file each. The
// object keeps these here:
//   layout_object.cpp     the object itself: style effects off (styleweg),
//                         pixels per inch of children, layout generation;
//   style_colours.cpp     whether and how the active style gives colours
//                         (UseThemes, ColorSwitch_gc);
//   derived_colours.cpp   colours worked out from the settings' background
//                         colour, and the fonts of the contrast option;
//   browser_layout.cpp    the look of a list panel, and leaving and
//                         re-entering a window part;
//   form_layout.cpp       FormLayout: colours, named panels, content scroll
//                         box, title band and button bar of a window;
//   form_fonts.cpp        FormQy4: the settings' font and the scaling of
//                         the controls to it;
//   page_form_layout.cpp  FormLayoutPages: the layout of page forms with a
//                         menu column;
//   button_restyling.cpp  button pictures and symbol glyphs by button kind;
//   zoom_fonts.cpp        fonts after a zoom, the wheel of scroll boxes, the
//                         menu-bar overflow, the font dialog.
//
// The other groups are parts of their own, each a small class the object
// owns and hands out through one const accessor:
//   menuItems()      menu_items.h          owner-drawn menu items;
//   gridRows()       grid_rows.h           list row colours, grid cells;
//   pageMenu()       page_menu.h           the page menu: hover, selection,
//                                          hiding, clicks and arrow keys;
//   titleBands()     title_gradients.h     title bands, sub-titles, shadow
//                                          bars, side washes;
//   titlePictures()  title_pictures.h      title pictures and their
//                                          centring, page captions, grouped
//                                          list items, button image names;
//   windowFrame()    window_frame.h        the frame of a list window in
//                                          the new layout: bottom panel,
//                                          button bar and button pictures;
//   pageSwitch()     page_switch_layout.h  the frame around a list panel
//                                          and the page-switch bar of its
//                                          buttons;
//   windowPositions() window_positions.h   stored window positions, the
//                                          main window's place.
//
// No style is ever active in this program (styles.h), so every colour that
// passes through ColorSwitch_gc comes back unchanged; the style-dependent
// rules are kept for a simulated style.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>

#include "controls/vqpainttype.h"
#include "foundation/forms/layout_access.h"
#include "layout/grid_rows.h"
#include "layout/menu_items.h"
#include "layout/page_menu.h"
#include "layout/page_switch_layout.h"
#include "layout/title_gradients.h"
#include "layout/title_pictures.h"
#include "layout/window_frame.h"
#include "layout/window_positions.h"
#include "platform/widgets/component_ref.h"
#include "platform/widgets/graphics.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/image_list.h"
#include "platform/widgets/list_items.h"
#include "platform/widgets/styles.h"

class TComponent;
class TForm;
class TLabel;
class TShape;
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

class TImage;
class TMenuItem;
class TvqBitBtn;

// A main-menu bar as its overflow rule sees it: the entries in order, each
// with its control, the last one the overflow entry "•••" whose sub-items
// stand for the entries that do not fit.
struct TActionClientItem {
  TControl* Control = nullptr;
  QList<TMenuItem*> Items;
};
struct TActionManager {
  QList<QList<TActionClientItem>> ActionBars;
};

class ToLayoutBasis : public qy::LayoutAccess {
 public:
  ToLayoutBasis() = default;
  // Its parts keep a reference to the object that owns them.
  ToLayoutBasis(const ToLayoutBasis&) = delete;
  ToLayoutBasis& operator=(const ToLayoutBasis&) = delete;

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

  // ---- Form layout (form_layout.cpp)

  // Gives window f the suite's look when it is created: colours and font,
  // the named panels (caption, content, sub-titles, button bar) and
  // labels, the content scroll box, the flat buttons' colour, the default
  // button first in tab order; then FormQy4, whose result it answers.
  bool FormLayout(TvqForm* f, bool mitscaleall, bool mitpanelbuttonsqy4) const override;

  // ---- Form fonts and control scaling (form_fonts.cpp)

  // The settings' font for the window and its controls, their sizes,
  // bounds, margins and grid measures scaled by the window's font factors
  // (with autosize), style names, the buttons restyled; with mitscaleall
  // the window is scaled for the screen and the answer is whether it was.
  bool FormQy4(TvqForm* f, bool autosize, bool mitscaleall, bool mitscaleauto, TPanel* testobject) const override;
  // The same scaling with given factors (width, height, font; a font
  // factor of 0 leaves the fonts) for the controls under tw.
  void SkaliereElementeAufPanel(TWinControl* tw, double faktorb, double faktorh, double faktorf) const;

  // ---- Page forms (page_form_layout.cpp, page_menu.h)
  //
  // A page form shows one tab sheet of a page control at a time and
  // chooses it from a menu column of item panels (tags 1000 to 1099, the
  // sheet of a page carrying the tag of its item) in group panels (tag
  // 10006); the form designer marks the other parts by tags 10001 to 10013
  // and by names. After the layout each item is shown by a transparent
  // label on the menu column; the item panel itself shows only while its
  // page is selected.

  // The layout of a page form: colours, fonts and the named and tagged
  // panels, scroll boxes around the menu column and the page control;
  // with standardpages in the new layout also the menu groups sorted and
  // fitted into the window, items u(25) high, the page titles replaced by
  // one title band of the form, the frame pieces of the selected item
  // (shapes and corner pictures) and the items turned into labels. Ends
  // with FormQy4, whose result it answers.
  bool FormLayoutPages(TvqForm* f, bool standardpages, bool mitscaleall, bool titelwechselbar) const;
  // The menu column of a page form (page_menu.h).
  const PageMenu& pageMenu() const { return pageMenu_; }

  // ---- Title bands, sub-titles and shadow bars (title_gradients.h)
  const TitleBands& titleBands() const { return titleBands_; }
  // The colour sub-scheme; nothing reads or writes it.
  int FarbSubSchema = 0;

  // ---- Title pictures, page captions and item drawing (title_pictures.h)
  const TitlePictures& titlePictures() const { return titlePictures_; }

  // ---- Button restyling (button_restyling.cpp)

  // Gives a button of the library the picture, or symbol glyph, of its
  // new-layout kind. blau has no effect; vqForm scales a symbol button.
  void AnpassungEinButtonQy5(TvqBitBtn* t, bool blau, TvqForm* vqForm) const;
  // Restyles the buttons of a form (everything it owns) or of a container
  // (its direct children), the buttons of typed edits included.
  void AnpassungButtonsQy5(TControl* f, TvqForm* ff) const override;
  // Gives a custom button the host's picture name for its font colour.
  void SetzeBtnBildname(TvqForm* f, TvqBitBtn* btn, const QString& name, int size) const;

  // ---- Window positions and the main window (window_positions.h)
  const WindowPositions& windowPositions() const { return windowPositions_; }

  // ---- Zoom, wheel, menu bar and font dialog (zoom_fonts.cpp)

  // Gives the controls under tw (not ausser) f's font size and name.
  void AnpassungFontsizeNachZoom(TForm* f, TWinControl* tw, TControl* ausser) const;
  // A scroll box's OnMouseWheel: one scaled increment per turn.
  void ScrollBoxMouseWheel(TObject* sender, TShiftState Shift, int WheelDelta, QPoint MousePos,
                           bool& Handled) const override;
  // Hides the menu-bar entries beyond maxwidth and shows their
  // counterparts in the overflow entry.
  void HauptmenueBarOnResize(TActionManager* ActionManager, int maxwidth, TvqForm* f) const;
  // Evens the fonts of a list panel's grid (mitRow: its row height too).
  void ResetBrowFontsizealt(TvqBrow* brow, bool mitRow) const;
  // The font dialog; true when the operator confirmed a font (the size
  // comes back in design units). An empty name is the interface font, a
  // size of 0 is 9; MitFarbe offers the effects.
  bool SchriftDialog(QString& fontname, int& fontsize, TFontStyles& fontstyle, TColor& fontcolor,
                     TvqForm* skalform, bool MitFarbe) const;

  // ---- Window frame of the new layout (window_frame.h)
  const WindowFrame& windowFrame() const { return windowFrame_; }

  // ---- Browser window and page-switch layout (page_switch_layout.h)
  const PageSwitchLayout& pageSwitch() const { return pageSwitch_; }

 private:
  // Turns btn into a symbol button (both kinds bkCustom, no glyph): the
  // symbol mdl2 of "Segoe MDL2 Assets" or uisymbol of "Segoe UI Symbol"
  // when that font is installed and the code is not 0, else the host's
  // picture name (none here) and, with clearcaption, no caption.
  void SetzeSymbolBtn(TvqBitBtn* btn, int size, char16_t mdl2, char16_t uisymbol, const QString& name,
                      bool clearcaption, TvqForm* f) const;
  // Gives t the picture of the picture store's image P (button_restyling.cpp).
  void applyPicture(TvqBitBtn* t, TImage* P) const;
  // The button picture caches under a platform style, by picture size (15,
  // 18, 24, 32 and the 31 x 4 strokes), made on first need.
  mutable std::unique_ptr<TImageList> btnimagelist15, btnimagelist18, btnimagelist24, btnimagelist32,
      btnimagelistStrich;

 public:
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
  // The colours of a control list's items (brush, pen and font): plain
  // rows 1 and 2, the current row, the row under the pointer and a marked
  // row. The current row's brush is the marked brush, darkened or
  // lightened so that the two stay apart. Outputs the row rule does not
  // set keep their values.
  void GetControllistColor(TColor& rectbrushcolorallg1, TColor& rectpencolorallg1, TColor& fontcolorallg1,
                           TColor& rectbrushcolorallg2, TColor& rectpencolorallg2, TColor& fontcolorallg2,
                           TColor& rectbrushcolorcurrent, TColor& rectpencolorcurrent, TColor& fontcolorcurrent,
                           TColor& rectbrushcolormouseover, TColor& rectpencolormouseover,
                           TColor& fontcolormouseover, TColor& rectbrushcolormark, TColor& rectpencolormark,
                           TColor& fontcolormark, bool MitStyles) const;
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

  // ---- Owner-drawn menu items (menu_items.h)
  const MenuItemLook& menuItems() const { return menuItems_; }

  // ---- List rows and grid cells (grid_rows.h)
  const GridRowLook& gridRows() const { return gridRows_; }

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

  MenuItemLook menuItems_{*this};
  TitlePictures titlePictures_{*this};
  PageSwitchLayout pageSwitch_{*this};
  WindowFrame windowFrame_{*this};
  GridRowLook gridRows_{*this};
  PageMenu pageMenu_{*this};
  TitleBands titleBands_{*this};
  WindowPositions windowPositions_{};
};

class ToLayout : public ToLayoutBasis {};

// Created by the layout layer; nullptr outside it.
extern ToLayout* oLayout;
