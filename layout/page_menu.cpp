// The page menu of page forms: the handlers a page form hands its menu
// items' and pages' events to. They keep no state: each call looks the
// items, labels, pages and frame pieces up among the form's components.

#include "layout/page_menu.h"

#include <algorithm>

#include "layout/colour_steps.h"
#include "layout/vqlayout.h"
#include "platform/widgets/custom_control.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/shape.h"
#include "settings/setups.h"

namespace {

using qy::layout::contrastColour;
using qy::layout::lighter;

// The tag is the link between the parts of one menu entry: the item panel, its label and its tab
// sheet carry the same number.
bool isPageItemTag(int tag) { return tag >= 1000 && tag <= 1099; }

// The first component of f of class C with the tag, or nullptr.
template <class C>
C* firstTagged(const TComponent* f, int tag) {
  // Where several components share a tag, the order in the form's component list decides.
  for (int i = 0; i < f->ComponentCount(); ++i)
    if (auto* c = dynamic_cast<C*>(f->Components(i)); c && c->Tag() == tag) return c;
  return nullptr;
}

template <class C>
QList<C*> componentsOf(const TComponent* f) {
  // Returns a list of its own, so callers can change parents and visibility while they go through
  // it. Hidden components are included.
  QList<C*> found;
  for (int i = 0; i < f->ComponentCount(); ++i)
    if (auto* c = dynamic_cast<C*>(f->Components(i))) found << c;
  return found;
}

QList<TPanel*> pageItems(const TComponent* f) {
  QList<TPanel*> items = componentsOf<TPanel>(f);
  items.removeIf([](const TPanel* p) { return !isPageItemTag(p->Tag()); });
  return items;
}

// An item no longer lit: it takes its parent's colour and font; in the new
// layout its label shows in its place (labelFont: in the item's font
// colour).
void resetItem(const TComponent* f, TPanel* X, bool qy5, bool labelFont) {
  // The item goes back to its parent's font first, so that the label then copies the unlit font
  // colour, not the highlighted one.
  X->SetParentColor(true);
  X->SetParentFont(true);
  if (!qy5) return;
  X->SetVisible(false);
  for (TLabel* L : componentsOf<TLabel>(f))
    if (L->Tag() == X->Tag()) {
      L->SetVisible(true);
      L->SetTransparent(true);
      if (labelFont) L->Font()->SetColor(X->Font()->Color());
    }
}

// The frame pieces around the selected item P in G.
struct FramePieces {
  // A piece the form does not have stays null, and place skips it along with the pieces measured
  // from it. A form without any pieces simply gets no frame.
  TImage *LO = nullptr, *RO = nullptr, *LU = nullptr, *RU = nullptr, *Links = nullptr;
  TShape *Rechts1 = nullptr, *Rechts2 = nullptr, *Rechts3 = nullptr, *Oben = nullptr, *Unten = nullptr,
         *MenueLinks = nullptr;

  // The names have to match those given in page_form_layout.cpp. If a name occurs twice, the later
  // component wins.
  explicit FramePieces(const TComponent* f) {
    for (int i = 0; i < f->ComponentCount(); ++i) {
      TComponent* c = f->Components(i);
      const QString name = c->Name();
      if (auto* image = dynamic_cast<TImage*>(c)) {
        for (auto [n, slot] : {std::pair{"imgEckeLO", &LO}, {"imgEckeRO", &RO}, {"imgEckeLU", &LU},
                               {"imgEckeRU", &RU}, {"imgEckeLinks", &Links}})
          if (name == QLatin1String(n)) *slot = image;
      } else if (auto* shape = dynamic_cast<TShape*>(c)) {
        for (auto [n, slot] :
             {std::pair{"shapeMenueRechts1", &Rechts1}, {"shapeMenueRechts2", &Rechts2}, {"shapeMenueRechts3", &Rechts3},
              {"shapeMenueOben", &Oben}, {"shapeMenueUnten", &Unten}, {"shapeMenueLinks", &MenueLinks}})
          if (name == QLatin1String(n)) *slot = shape;
      }
    }
  }

  // Places the pieces that exist (and whose references exist) and shows
  // all of them but the third right-hand line.
  void place(TWinControl* G, TPanel* P) const {
    // The parent comes first because the bounds count from it. Sizes are held at 0 or more: an
    // item 5 high with two corners of 3 would otherwise give the left edge a height of -1.
    const auto put = [](TControl* piece, TWinControl* parent, int left, int top, int width, int height) {
      piece->SetParent(parent);
      piece->SetBounds(left, top, std::max(0, width), std::max(0, height));
      piece->SetVisible(true);
    };
    const int pl = P->Left(), pt = P->Top(), pw = P->Width(), ph = P->Height();
    if (LO) put(LO, G, pl - LO->Width(), pt, LO->Width(), LO->Height());
    // The bottom row of this corner shares the item's top row. With an item at left 10, top 50 and
    // width 180 and a corner of 3 by 3, it lies at 187, 48 and covers rows 48 to 50.
    if (RO) put(RO, G, pl + pw - RO->Width(), pt - RO->Height() + 1, RO->Width(), RO->Height());
    if (LU) put(LU, G, pl - LU->Width(), pt + ph - LU->Height(), LU->Width(), LU->Height());
    if (RU) put(RU, G, pl + pw - RU->Width() + 1, pt + ph - 1, RU->Width(), RU->Height());
    if (Links && LO && LU)
      put(Links, G, pl - Links->Width(), pt + LO->Height(), Links->Width(), ph - LO->Height() - LU->Height());
    const int right = G->ClientWidth() - 1;
    if (Rechts1 && RO) put(Rechts1, G, right, 0, Rechts1->Width(), G->Top() + pt - RO->Height() + 2);
    if (MenueLinks) put(MenueLinks, G, pl - 10, pt, 10, ph);
    // Starts where the first line ends, so that one must have been placed already, and runs two
    // pixels past the bottom: from 49 in a parent 400 high it gets a height of 353.
    if (Rechts2 && Rechts1) {
      const int top = Rechts1->Top() + Rechts1->Height();
      put(Rechts2, G, right, top, Rechts2->Width(), G->ClientHeight() + 2 - top);
    }
    if (Rechts3 && Rechts1 && Rechts2) {
      const int top = Rechts1->Top() + Rechts1->Height() + 1;
      put(Rechts3, G, right, top, Rechts3->Width(), Rechts2->Top() - top);
      Rechts3->SetVisible(false);
    }
    // A child of the item, so it counts from the item's corner. For the item above it is 178 wide
    // and ends in column 187 of the menu, where the corner's diagonal begins.
    if (Oben && RO) put(Oben, P, 0, 0, pw - RO->Width() + 1, Oben->Height());
    if (Unten && RU) put(Unten, P, 0, P->ClientHeight() - 1, pw - RU->Width() + 1, Unten->Height());
    // The item, a windowed control, lies over the pieces in its way.
    P->BringToFront();
  }
};

}  // namespace

// The lit colour h marks the selected item and g an item at rest. A hovered item has a third
// colour between them, and the colours themselves are the only record of which state an item is
// in.
void PageMenu::pagesMenueMouseMove(TForm* f, TObject* sender) const {
  const ToSetupLayout& settings = *oSetups->getLayout();
  const bool qy5 = layout_.layoutQy5();
  TLabel* L = nullptr;
  if (qy5 && (L = dynamic_cast<TLabel*>(sender))) sender = firstTagged<TPanel>(f, L->Tag());

  TColor h = layout_.ColorSwitch_gc(settings.EingCaptionPanelColor_gc, QStringLiteral("Menu"),
                                    QStringLiteral("ItemHighlight"));
  if (!qy5)
    if (TPanel* caption = firstTagged<TPanel>(f, 10001)) h = caption->Color();
  const TPanel* firstGroup = firstTagged<TPanel>(f, 10006);
  const TColor g = firstGroup ? firstGroup->Color() : 255;

  // Takes the hover colour off items the pointer has left. Items that carry the lit colour are
  // passed over, so the selected one keeps its look.
  for (TPanel* X : pageItems(f))
    if (X != sender && X->Color() != h && (!qy5 || X->Color() != settings.EingPanelColor_gc))
      resetItem(f, X, qy5, false);

  // The comparison with g keeps a selected item from being recoloured and makes further moves over
  // a hovered one do nothing.
  if (auto* P = dynamic_cast<TPanel*>(sender); P && isPageItemTag(P->Tag()) && P->Color() == g) {
    if (qy5) {
      P->SetColor(lighter(h, 30));
      if (L) {
        // In the new layout the item is hidden behind its label, so the label has to show the
        // hover colour itself and become opaque for it. The item's own colour is set too, as the
        // state the next move compares.
        L->SetColor(P->Color());
        L->SetTransparent(false);
      }
    } else {
      P->SetColor(lighter(h, 60));
    }
  }
  if (auto* box = dynamic_cast<TPaintBox*>(sender))
    if (auto* parent = dynamic_cast<TPanel*>(box->Parent()); parent && isPageItemTag(parent->Tag()) && parent->Color() == g)
      parent->SetColor(lighter(h, 60));
}

void PageMenu::PagesSetMenueColor(TForm* f, TTabSheet* sender, bool& menuechanged) const {
  // Without a sheet, or with tag 0, menuechanged keeps the caller's value. Past this point it
  // becomes true even if the colouring was broken off by an exception.
  if (!sender || sender->Tag() == 0) return;
  const ToSetupLayout& settings = *oSetups->getLayout();
  const bool qy5 = layout_.layoutQy5();
  try {
    TPanel* P = nullptr;
    for (TPanel* X : pageItems(f))
      if (X->Tag() == sender->Tag()) {
        P = X;
        break;
      }
    TWinControl* G = P ? P->Parent() : nullptr;
    const FramePieces pieces(f);
    // Clears the lines of the previous selection first; place then shows those that the new one
    // needs.
    if (qy5 && G)
      for (TShape* s : componentsOf<TShape>(f))
        if (s->Parent() == G) s->SetVisible(false);

    for (TPanel* X : pageItems(f)) {
      // Only the item of the page is lit.
      if (X->Tag() != sender->Tag()) {
        resetItem(f, X, qy5, true);
        continue;
      }
      // The old layout, and an item without a parent, get just the two colours and no frame.
      if (!qy5 || !P || !G) {
        X->SetColor(settings.EingCaptionPanelColor_gc);
        X->Font()->SetColor(contrastColour(settings.EingCaptionPanelColor_gc));
        continue;
      }
      // The reverse of resetItem: for the selected entry the panel shows and its label goes, which
      // gives the frame lines inside the item a visible parent.
      P->SetVisible(true);
      for (TLabel* L : componentsOf<TLabel>(f))
        if (L->Tag() == P->Tag()) L->SetVisible(false);
      pieces.place(G, P);
      const TColor S = layout_.ColorSwitch_gc(settings.EingCaptionPanelColor_gc, QStringLiteral("Menu"),
                                              QStringLiteral("ItemHighlight"));
      P->SetStyleElements(0);
      P->SetColor(S);
      P->Font()->SetColor(
          layout_.ColorSwitch_gc(contrastColour(S), QStringLiteral("Menu"), QStringLiteral("ItemHighlightText")));
    }
  } catch (...) {
    // A form whose parts are not as expected keeps what it got.
  }
  menuechanged = true;
}

namespace {

// Shows or hides the controls of the tag. A page that is not the active
// one is left to its page control, which shows it when it becomes active.
void showPageItem(const TComponent* f, int atag, bool show) {
  for (TControl* c : componentsOf<TControl>(f)) {
    // Reaches item, label and sheet in one pass, since they share the tag.
    if (c->Tag() != atag) continue;
    if (auto* sheet = dynamic_cast<TTabSheet*>(c); sheet && sheet->PageControl() &&
                                                   sheet->PageControl()->ActivePage() != sheet)
      continue;
    c->SetVisible(show);
  }
}

}  // namespace

void PageMenu::PagesHideMenuePunkt(TForm* f, int atag) const {
  // Tag 0 is refused, because it would match each control that carries no number of its own. The
  // old layout leaves its items as they are.
  if (atag != 0 && layout_.layoutQy5()) showPageItem(f, atag, false);
}

void PageMenu::PagesShowMenuePunkt(TForm* f, int atag) const {
  if (atag != 0 && layout_.layoutQy5()) showPageItem(f, atag, true);
}

void PageMenu::pagesMenueClick(TForm* f, TPageControl* pages, TObject* sender) const {
  TPanel* hidden = nullptr;
  if (oSetups->keinflackern && pages) hidden = dynamic_cast<TPanel*>(pages->Parent());
  // Hides the page control's parent panel during the switch if the setting asks for it. The guard
  // object shows it again on the early return and after an exception too.
  if (hidden) hidden->SetVisible(false);
  // Shown again however the switch ends.
  struct ShowAgain {
    TPanel* panel;
    ~ShowAgain() {
      if (panel) panel->SetVisible(true);
    }
  } showAgain{hidden};

  const TComponent* item = nullptr;
  // The old layout accepts panels alone as menu items; labels stand for items in the new one only.
  if (dynamic_cast<TPanel*>(sender) || (layout_.layoutQy5() && dynamic_cast<TLabel*>(sender)))
    item = dynamic_cast<TComponent*>(sender);
  if (!item || !pages) return;
  // If no sheet has the item's tag, the active page stays.
  if (TTabSheet* sheet = firstTagged<TTabSheet>(f, item->Tag())) pages->SetActivePage(sheet);
}

void PageMenu::pagesIncActivePage(TForm* f, TPageControl* pages, TKeyCode key) const {
  if (!pages || (key != VK_DOWN && key != VK_UP)) return;
  // Used when the active page is not among the form's sheets.
  int t = 1000;
  for (TTabSheet* sheet : componentsOf<TTabSheet>(f))
    if (sheet == pages->ActivePage()) {
      t = sheet->Tag();
      break;
    }
  const int c = std::max(1000, t);
  TTabSheet* next = nullptr;
  if (key == VK_DOWN) {
    // From 1003 the down key goes to 1004. Past the last page, or at a gap in the numbers, it
    // starts over at 1000, or at 1001 if there is no 1000.
    next = firstTagged<TTabSheet>(f, t + 1);
    if (!next) next = firstTagged<TTabSheet>(f, 1000);
    if (!next) next = firstTagged<TTabSheet>(f, 1001);
  } else {
    // The up key does not wrap: on 1000 it looks for 999, finds nothing and stays on 1000.
    next = firstTagged<TTabSheet>(f, t - 1);
    if (!next) next = firstTagged<TTabSheet>(f, c);
  }
  if (next) pages->SetActivePage(next);
}
