#pragma once
// The look of owner-drawn menu items: every popup menu of the program is
// measured and drawn here in one look, for the scaling form of the window
// that shows it; the main-menu handlers are kept for windows with a main
// menu. A part of the layout object (ToLayoutBasis::menuItems()), whose
// colours and contrast fonts it uses.

#include <QRect>

class TCanvas;
class TObject;
class TvqForm;
class ToLayoutBasis;

class MenuItemLook {
 public:
  explicit MenuItemLook(const ToLayoutBasis& layout) : layout_(layout) {}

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
  void GlobHauptmenueDrawItem2(TObject* sender, TCanvas* acanvas, const QRect& arect, bool Selected, TvqForm* f) const;
  void GlobHauptmenueDrawItemw(TObject* sender, TCanvas* acanvas, const QRect& arect, bool Selected, TvqForm* f) const;

 private:
  const ToLayoutBasis& layout_;
};
