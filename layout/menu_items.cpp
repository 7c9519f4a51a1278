// Owner-drawn menu items, popup and main-menu, in one look.

#include "layout/menu_items.h"

#include <cmath>
#include <typeinfo>

#include "controls/vqgrafik.h"
#include "foundation/forms/vqform.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/trace/language.h"
#include "layout/vqlayout.h"
#include "platform/widgets/menus.h"
#include "settings/setups.h"

namespace {

// Measures and paints the menu items the application draws itself, in two families: popup items
// and main-menu items. The handlers get the TMenuItem from the sender through itemOf, set the
// canvas font from the settings through setMenuFont, and lay everything out in design units that w
// and h turn into pixels for the form. Popup captions carry marks, a heading prefix and a trailing
// ">", which popupItemText decodes for painting, while measuring takes the caption as it stands.
// Measuring and painting of one kind must keep the same relative font size (1.1 for popups, 1 for
// the main menu), or the text no longer fits the space reserved for it.
const QString kHeading = QStringLiteral("<h>");

// Pixels of n design units across (w) and down (h) for the form.
int w(TvqForm* f, int n) { return f->Wert2ScreenX(n, eFontFaktorWidth); }
int h(TvqForm* f, int n) { return f->Wert2ScreenX(n, eFontFaktorHeight); }
int rightOf(const QRect& r) { return r.left() + r.width(); }
int bottomOf(const QRect& r) { return r.top() + r.height(); }

// The item an event is about; another sender is a fault of the window.
TMenuItem* itemOf(TObject* sender) {
  auto* item = dynamic_cast<TMenuItem*>(sender);
  // A null sender ends here too, so callers can use the result without a check.
  if (!item) throw std::bad_cast();
  return item;
}

TColor accentColour() { return oSetups->getLayout()->EingCaptionPanelColor_gc; }

// How a popup item's caption shows.
struct ItemText {
  QString shown;
  bool heading = false;
  bool arrow = false;  // a further menu follows
};

bool endsWithItsFirstMark(const QString& s) {
  const qsizetype mark = s.indexOf(QLatin1Char('>'));
  // The test for mark >= 0 matters for an empty text: indexOf gives -1, which equals size() - 1.
  // "Sort>" passes; "a>b>" does not, because its first mark is at 1 and not at the end.
  return mark >= 0 && mark == s.size() - 1;
}

// The steps depend on their order: the marks go first, so that the comparison with the translated
// words sees the bare text, and capitals come last, since they would spoil that comparison.
ItemText popupItemText(const QString& caption) {
  ItemText t;
  t.shown = caption;
  if (const qsizetype at = caption.indexOf(kHeading); at >= 0) {
    t.heading = true;
    // Text in front of the heading mark is dropped with it.
    t.shown = caption.mid(at + kHeading.size());
  }
  if (endsWithItsFirstMark(t.shown)) t.shown.chop(1);
  if (t.shown == TextDeutsch(QStringLiteral("Datum")))
    t.shown += QStringLiteral(" \u25B3");
  else if (t.shown == TextDeutsch(QStringLiteral("Datum Esc")))
    t.shown = TextDeutsch(QStringLiteral("Datum")) + QStringLiteral(" \u25BD");
  if (t.heading) t.shown = oStrings->AnsiUpperCase(t.shown);
  // This looks at the raw caption, not at the shown text. In "<h>Sort>" the first ">" belongs to
  // the heading mark, so such a heading loses its last ">" above but gets no arrow.
  t.arrow = endsWithItsFirstMark(caption);
  return t;
}

}  // namespace

// ---- Popup items

namespace {

// The settings' font, bold with the contrast option, at relative times the
// settings' size for the form.
void setMenuFont(const ToLayoutBasis& layout, TCanvas* canvas, TvqForm* f, double relative) {
  oGrafik->gallSetFontName(canvas, oSetups->GetFontName());
  layout.CheckStyleKontrast(canvas->Font());
  // The size comes after name and style, so RemFontX is handed a canvas that already has the font
  // the text will use.
  canvas->Font()->SetSize(f->RemFontX(relative, canvas));
}

}  // namespace

void MenuItemLook::GlobPopupMeasureItem(TObject* sender, TCanvas* acanvas, int& Width, int& Height, TvqForm* f) const {
  const TMenuItem* item = itemOf(sender);
  setMenuFont(layout_, acanvas, f, 1.1);
  // With one pixel per unit and a caption of 100 pixels the width is 160. GlobPopupDrawItem then
  // starts the text at 32, so it ends by 132, and puts the arrow at 159 - 20 = 139, clear of the
  // text.
  Width = w(f, 20) + acanvas->TextWidth(item->Caption()) + w(f, 40);
  Height = h(f, 8) + acanvas->TextHeight(QStringLiteral("X"));
  // A separator's height replaces the one taken from the font, so it does not grow with the text
  // size.
  if (item->Caption() == QStringLiteral("-")) Height = h(f, 20);
  if (Width < w(f, 120)) Width = w(f, 120);
}

void MenuItemLook::GlobPopupDrawItem(TObject* sender, TCanvas* acanvas, const QRect& arect, bool Selected,
                                     TvqForm* f) const {
  const TMenuItem* item = itemOf(sender);
  const TColor accent = accentColour();
  const ItemText text = popupItemText(item->Caption());

  const TColor normal = layout_.ColorSwitch_gc(clWhite, QStringLiteral("Menu"), QStringLiteral("ItemNormal"));
  TColor background = normal;
  // Selection goes before the check mark. A heading ignores selection, but a checked heading still
  // takes the second branch.
  if (Selected && !text.heading)
    background = layout_.ColorSwitch_gc(oGrafik->GetColorProzent_gc(accent, 60), QStringLiteral("Menu"),
                                        QStringLiteral("ItemHighlight"));
  else if (item->Checked())
    background = layout_.ColorSwitch_gc(oGrafik->GetColorProzent_gc(accent, 70), QStringLiteral("Menu"),
                                        QStringLiteral("ItemHighlight"));
  TColor fontColour = oGrafik->GetColorSchwarzWeiss_gc(background, 0);
  if (!item->Enabled()) {
    // A disabled heading gets the highlight colour instead of grey, which sets it apart from
    // ordinary disabled items.
    fontColour = text.heading
                     ? layout_.ColorSwitch_gc(clHighlight, QStringLiteral("All"), QStringLiteral("clHighlight"))
                     : layout_.ColorSwitch_gc(clGray, QStringLiteral("Menu"), QStringLiteral("ItemDisabledText"));
    background = normal;  // a disabled item is never highlighted
  }

  acanvas->Brush()->SetStyle(bsSolid);
  acanvas->Brush()->SetColor(background);
  acanvas->FillRect(arect);
  if (!text.heading && (Selected || item->Checked())) {
    // Pen and brush both take the accent, so the bar has no border of another colour. The brush
    // goes back to the background afterwards because the canvas keeps it for the text that
    // follows.
    acanvas->Pen()->SetColor(accent);
    acanvas->Brush()->SetColor(accent);
    acanvas->Rectangle(arect.left(), arect.top(), arect.left() + w(f, 10), bottomOf(arect));
    acanvas->Brush()->SetColor(background);
  }

  // The text starts 32 units in, which leaves room for the 10-unit bar at the left edge.
  const int left = arect.left() + w(f, 2) + w(f, 30), top = arect.top() + h(f, 1);
  const int right = rightOf(arect) - w(f, 1), bottom = bottomOf(arect) - h(f, 1);
  if (text.shown == QStringLiteral("-")) {
    const int y = top + (bottom - top) / 2;
    oGrafik->Line_gc(acanvas, arect.left() + w(f, 2) + w(f, 10), y, right, y, clSilver);
    return;
  }
  // A canvas here takes a fresh font with every change, so the font needs
  // no forcing before it writes.
  setMenuFont(layout_, acanvas, f, 1.1);
  acanvas->Font()->SetColor(fontColour);
  const QRect textRect(left, top, right - left, bottom - top);
  // The height of "X" is used here as in measuring, so the line's position does not depend on the
  // letters in the caption. At one pixel per unit and an "X" of 16, the item is 24 high, the box
  // runs from 1 to 23 and y is 1 + (22 - 16) / 2 = 4.
  const int y = top + (bottom - top - acanvas->TextHeight(QStringLiteral("X"))) / 2;
  acanvas->TextRect(textRect, left, y, text.shown);
  if (text.arrow) {
    // Only the arrow is written in Arial; the name is put back because the canvas outlives this
    // call.
    const QString fontName = acanvas->Font()->Name();
    acanvas->Font()->SetName(QStringLiteral("Arial"));
    acanvas->TextOut(right - w(f, 20), y, QStringLiteral("\u25BA"));
    acanvas->Font()->SetName(fontName);
  }
}

void MenuItemLook::GlobPopupMeasureItemallg(TObject* sender, TCanvas* acanvas, int& Width, int& Height,
                                            TvqForm* f) const {
  GlobPopupMeasureItem(sender, acanvas, Width, Height, f);
}

void MenuItemLook::GlobPopupDrawItemallg(TObject* sender, TCanvas* acanvas, const QRect& arect, bool Selected,
                                         TvqForm* f, bool /*DatumZeichen*/) const {
  GlobPopupDrawItem(sender, acanvas, arect, Selected, f);
}

// ---- Main-menu items

namespace {

int roundedLineHeight(TCanvas* canvas) {
  // A text height of 16 gives 20.8, rounded to 21.
  return static_cast<int>(std::nearbyint(1.3 * canvas->TextHeight(QStringLiteral("X"))));
}

// A main-menu item in black on light, or, selected, in the accent's
// contrast colour on the accent lightened by 30 % inside a frame of the
// accent darkened by 20 %; a checked item has a small box at its left.
void drawMainMenuItem(const ToLayoutBasis& layout, const TMenuItem* item, TCanvas* canvas, const QRect& r,
                      bool selected, TvqForm* f, TColor light, bool separatorAsLine) {
  const TColor accent = accentColour();
  setMenuFont(layout, canvas, f, 1);
  TColor background = layout.ColorSwitch_gc(light, QStringLiteral("Menu"), QStringLiteral("ItemNormal"));
  TColor fontColour = clBlack;
  if (selected) {
    background = oGrafik->GetColorProzent_gc(accent, 30);
    fontColour = oGrafik->GetColorSchwarzWeiss_gc(accent, 0);
  }
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(background);
  canvas->FillRect(r);
  // The trimmed caption decides whether this is a separator, as in GlobHauptmenueMeasureItem; the
  // text written below is the untrimmed one.
  const QString caption = oStrings->trim(item->Caption());
  const int middle = r.top() + r.height() / 2;
  if (separatorAsLine && caption == QStringLiteral("-")) {
    oGrafik->Line_gc(canvas, r.left() + w(f, 2), middle, rightOf(r) - w(f, 2), middle, clSilver);
  } else {
    canvas->Font()->SetColor(fontColour);
    canvas->TextRect(r, r.left() + w(f, 20), middle - canvas->TextHeight(caption) / 2, item->Caption());
    // The box spans 4 to 12 units from the left and so stays clear of the text, which starts at
    // 20.
    if (item->Checked())
      oGrafik->Rectangle_gc(canvas, r.left() + w(f, 4), middle - h(f, 4), r.left() + w(f, 12), middle + h(f, 4),
                            fontColour, background, true, false);
  }
  // The frame is painted last so that neither the background nor the text can cover it.
  if (selected) {
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(oGrafik->GetColorProzent_gc(accent, -20));
    canvas->FrameRect(r);
  }
}

}  // namespace

void MenuItemLook::GlobHauptmenueMeasureItem(TObject* sender, TCanvas* acanvas, int& Width, int& Height,
                                             TvqForm* f) const {
  const TMenuItem* item = itemOf(sender);
  setMenuFont(layout_, acanvas, f, 1);
  Width = w(f, 20) + acanvas->TextWidth(item->Caption());
  // The minimum applies before the last 30 units are added, so no item is narrower than 150 units:
  // at one pixel per unit a caption of 60 gives 80, then 120, then 150.
  if (Width < w(f, 120)) Width = w(f, 120);
  Width += w(f, 30);
  Height = roundedLineHeight(acanvas);
  if (oStrings->trim(item->Caption()) == QStringLiteral("-")) Height = h(f, 5);
}

void MenuItemLook::GlobHauptmenueMeasureItemw(TObject* sender, TCanvas* acanvas, int& Width, int& Height,
                                              TvqForm* f) const {
  const TMenuItem* item = itemOf(sender);
  setMenuFont(layout_, acanvas, f, 1);
  // The 10 units are the 5-unit margin that GlobHauptmenueDrawItemw leaves before the text, once
  // for each side. There is no minimum width here.
  Width = w(f, 10) + acanvas->TextWidth(QString(item->Caption()).remove(QLatin1Char('&')));
  Height = roundedLineHeight(acanvas);
}

void MenuItemLook::GlobHauptmenueDrawItem(TObject* sender, TCanvas* acanvas, const QRect& arect, bool Selected,
                                          TvqForm* f) const {
  drawMainMenuItem(layout_, itemOf(sender), acanvas, arect, Selected, f, clWhite, true);
}

void MenuItemLook::GlobHauptmenueDrawItem2(TObject* sender, TCanvas* acanvas, const QRect& arect, bool Selected,
                                           TvqForm* f) const {
  // Unlike GlobHauptmenueDrawItem, this starts from a tint of the settings' background colour
  // instead of white and writes a "-" caption as text.
  drawMainMenuItem(layout_, itemOf(sender), acanvas, arect, Selected, f,
                   oGrafik->GetColorProzent_gc(oSetups->HintergrundColor_gc(false), 90), false);
}

void MenuItemLook::GlobHauptmenueDrawItemw(TObject* sender, TCanvas* acanvas, const QRect& arect, bool Selected,
                                           TvqForm* f) const {
  const TMenuItem* item = itemOf(sender);
  const TColor accent = accentColour();
  setMenuFont(layout_, acanvas, f, 1);
  // A disabled item keeps the plain face and black text even while selected.
  const bool highlighted = Selected && item->Enabled();
  acanvas->Brush()->SetStyle(bsSolid);
  acanvas->Brush()->SetColor(highlighted ? accent : clBtnFace);
  acanvas->FillRect(arect);
  const int middle = arect.top() + arect.height() / 2;
  if (item->Caption() == QStringLiteral("-")) {
    oGrafik->Line_gc(acanvas, arect.left(), middle, rightOf(arect), middle, clSilver);
    return;
  }
  // "&&" is one "&"; a single "&" marks the access key and is not shown.
  QString shown = item->Caption();
  // The control character holds the place of each "&&" while the single marks are removed: "S&ave
  // && go" becomes "Save & go". Removing "&" first would lose both kinds.
  shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
  acanvas->Font()->SetColor(highlighted ? oGrafik->GetColorSchwarzWeiss_gc(accent, 0) : clBlack);
  acanvas->TextRect(arect, arect.left() + w(f, 5), middle - acanvas->TextHeight(shown) / 2, shown);
}
