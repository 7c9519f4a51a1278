/*
 * Applies the layout settings to a window by walking over its controls. SetzeFormLayout takes a
 * copy of the settings, colours the window and its direct children, and sends labels to a rule
 * based on their tags and panels to a search that reaches two levels down for lists and tagged
 * panels. Popup menus, the side picture and the extra control follow, the last two sharing one
 * darkened menu colour. The mouse handler runs separately and keeps no state of its own: which
 * label is highlighted can be read from the labels' transparency.
 */
#include "layout/form_colouring.h"

#include <cmath>

#include "controls/panels/browser_data_grid.h"
#include "controls/panels/vqbrow.h"
#include "controls/vqgrafik.h"
#include "foundation/forms/vqform.h"
#include "layout/vqlayout.h"
#include "platform/widgets/bitmap.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/panel.h"
#include "settings/list_colours.h"
#include "settings/setups.h"

namespace {

// The width a label keeps in the button column of the classic layout.
constexpr int kButtonColumnLabelWidth = 156;

void colourListGrid(TControl* grid) {
  // A list need not have all of its grids, so callers pass the pointers on unchecked.
  if (!grid) return;
  grid->SetColor(globListenColor2);
  grid->Font()->SetColor(globListenSchriftColor);
  // The canvas has a font of its own, which text drawn by hand uses, so it gets the colour as
  // well.
  grid->Canvas()->Font()->SetColor(globListenSchriftColor);
}

void colourList(TvqBrow* brow, TColor panelColour) {
  if (brow->FooterPanel) brow->FooterPanel->SetColor(panelColour);
  if (brow->CaptionPanel) brow->CaptionPanel->SetColor(panelColour);
  colourListGrid(brow->BrowStringGrid);
  colourListGrid(brow->BrowDBGrid);
  colourListGrid(brow->BrowDBListe);
}

// The lists among the children of a panel, and the panels tagged 99, which
// take the entry-window colour; down to the grandchildren.
void colourPanelChildren(TWinControl* panel, TColor panelColour, int depth) {
  for (int i = 0; i < panel->ControlCount(); ++i) {
    TControl* child = panel->Controls(i);
    // A list is coloured as a whole and not searched any further.
    if (auto* brow = dynamic_cast<TvqBrow*>(child)) {
      colourList(brow, panelColour);
    } else if (auto* inner = dynamic_cast<TPanel*>(child)) {
      if (inner->Tag() == 99) inner->SetColor(panelColour);
      // Descends whatever the panel's tag is, but only from the first level; the call with depth 1
      // ends the recursion.
      if (depth == 0) colourPanelChildren(inner, panelColour, 1);
    }
  }
}

void colourLabel(TLabel* label, const ToSetupLayout& layout) {
  const int tag = int(label->Tag());
  // Integer division puts tags 0 to 99 here. Tag 99 gets the heading colour, 98 keeps its colour,
  // and others such as 0 or 42 get the normal text colour.
  if (tag / 100 == 0) {
    if (tag == 99)
      label->Font()->SetColor(layout.UeberschriftColorKlassisch_gc);
    else if (tag != 98)
      label->Font()->SetColor(layout.SchriftColor);
    return;
  }
  if (tag < 100 || tag >= 2000) return;
  // Labels of the button column: the classic layout narrows them, so their
  // indentation and the long forms of the captions go.
  const bool wide = label->Width() > kButtonColumnLabelWidth;
  // Four leading spaces are required but three are cut, so "    Log" becomes " Log".
  if (tag % 100 == 0 && wide && label->Caption().startsWith(QStringLiteral("    ")))
    label->SetCaption(label->Caption().mid(3));
  if (wide) {
    static const std::pair<const char16_t*, const char16_t*> shorter[] = {
        {u"Datensicherung (Backup)", u"Backup"},
        {u"Datensicherung (Restore)", u"Restore"},
        {u"Logbuch als Liste öffnen", u"Logbuch als Liste"}};
    for (const auto& [from, to] : shorter)
      if (label->Caption() == QString::fromUtf16(from)) label->SetCaption(QString::fromUtf16(to));
  }
  // This width also marks the label as done: on a later call it no longer counts as wide, and its
  // caption is not cut a second time.
  label->SetWidth(kButtonColumnLabelWidth);
}

// Entry i of a ramp of 256 colours from one colour to another: entry 0 is
// the first, entry i the first plus (i - 1) / 255 of the way, per channel,
// rounded halves to even.
TColor rampEntry(TColor from, TColor to, int i) {
  if (i == 0) return from;
  TColor result = 0;
  for (int shift : {0, 8, 16}) {
    const int a = int((from >> shift) & 0xFF);
    const int b = int((to >> shift) & 0xFF);
    // For a channel going from 255 to 55, entry 175 gives 255 - 200 * 174 / 255 = 118.53, rounded
    // to 119. Entry 1 still equals the first colour, and entry 255 is 254/255 of the way.
    const int v = int(std::nearbyint(a + double(b - a) * (i - 1) / 255.0));
    result |= TColor(v & 0xFF) << shift;
  }
  return result;
}

void drawSidePicture(TvqForm* form, TImage* image, TColor background, TColor c) {
  TBitmap bitmap(170, 14);
  TCanvas* canvas = bitmap.Canvas();
  canvas->Brush()->SetColor(background);
  canvas->FillRect(QRect(0, 0, 170, 14));
  canvas->Brush()->SetColor(c);
  // Built from two corners, which QRect both includes: columns 16 to 156 and rows 0 to 13. The
  // rectangle above is given by width and height instead.
  canvas->FillRect(QRect(QPoint(16, 0), QPoint(156, 13)));
  const auto line = [canvas](int x, TColor colour) {
    canvas->Pen()->SetColor(colour);
    canvas->Pen()->SetWidth(1);
    canvas->MoveTo(x, 0);
    canvas->LineTo(x, 14);
  };
  const TColor white = clWhite;
  const TColor black = clBlack;
  // The edge lines go over the filled bar and so must come after it. On the left, four columns run
  // from about 68 to 98 percent of the way from white to c; on the right, three go from about 9 to
  // 29 percent towards black.
  line(16, rampEntry(white, c, 175));
  line(17, rampEntry(white, c, 200));
  line(18, rampEntry(white, c, 225));
  line(19, rampEntry(white, c, 250));
  line(154, rampEntry(c, black, 25));
  line(155, rampEntry(c, black, 50));
  line(156, rampEntry(c, black, 75));
  image->SetPicture(bitmap);
  image->SetWidth(170);
  // Takes the client height at the time of the call; a window resized later keeps this height
  // until it is coloured again.
  image->SetHeight(form->ClientHeight());
}

}  // namespace

namespace qy {

QString copyrightCaption() { return QStringLiteral("Copyright © Kelmar Software"); }
QString copyrightClosing() { return QStringLiteral("Kelmar Software"); }

void MenueBeendenMouseMove(TObject* sender, TForm* OwnerForm) {
  auto* label = dynamic_cast<TLabel*>(sender);
  if (!label) return;
  if (label->Tag() != 98) label->SetTransparent(false);
  // Goes through the components the window owns rather than its direct children, so labels inside
  // panels are reached too.
  for (int i = 0; i < OwnerForm->ComponentCount(); ++i) {
    auto* l = dynamic_cast<TLabel*>(OwnerForm->Components(i));
    // Tag 0 is excluded by name because 0 % 100 is 0 as well. Labels that are already transparent
    // are passed over, so a mouse move changes only what has to change.
    if (!l || l == label || l->Tag() == 0 || l->Tag() % 100 != 0 || l->Transparent()) continue;
    l->SetTransparent(true);
  }
}

}  // namespace qy

void SetzeFormLayout(TvqForm* form, TImage* image, TLabel* label, TControl* control) {
  if (label) {
    label->SetCaption(qy::copyrightCaption());
    label->SetWidth(label->Canvas()->TextWidth(qy::copyrightClosing()));
  }
  const ToSetupLayout layout = *oSetups->getLayout();
  form->SetColor(layout.Hintergrund_gc);
  for (int i = 0; i < form->ControlCount(); ++i) {
    TControl* child = form->Controls(i);
    if (auto* l = dynamic_cast<TLabel*>(child)) {
      colourLabel(l, layout);
    } else if (auto* panel = dynamic_cast<TPanel*>(child)) {
      panel->SetColor(layout.HGColorEingFenster_gc);
      colourPanelChildren(panel, layout.HGColorEingFenster_gc, 0);
    }
  }
  // Menus are not controls and are missing from the child list, hence the walk over the
  // components.
  if (layout.Blinde)
    for (int i = 0; i < form->ComponentCount(); ++i)
      if (auto* menu = dynamic_cast<TPopupMenu*>(form->Components(i))) menu->SetOwnerDraw(false);
  const TColor c = oGrafik->GetColorProzent_gc(layout.MenueColor_gc, -30);
  if (image) drawSidePicture(form, image, layout.Hintergrund_gc, c);
  if (control) {
    // Without the style elements the control shows the colour set next and not that of the style.
    control->SetStyleElements(0);
    control->SetColor(c);
  }
}
