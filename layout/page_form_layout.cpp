// The layout of page forms: a page control whose sheets are chosen from a
// menu column on the left. The parts are found by tag and name; in the new
// layout with standard pages the menu groups are sorted, their items given
// one height that fits the window, and each item turned into a label on the
// menu column, with the pieces that frame the selected item made ready for
// the page menu (page_menu.cpp).

#include <QImage>
#include <algorithm>

#include "controls/buttons/zevbtn.h"
#include "foundation/forms/vqform.h"
#include "foundation/forms/winskal.h"
#include "foundation/program_hooks.h"
#include "foundation/strings/vqstrings.h"
#include "layout/colour_steps.h"
#include "layout/vqlayout.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_box.h"
#include "platform/widgets/shape.h"
#include "settings/setups.h"

namespace {

using qy::layout::contrastColour;
using qy::layout::darker;
using qy::layout::lighter;

// The menu table of one layout: at most five groups of at most 19 items,
// in the order found.
constexpr int kMenuGroupsMax = 5;
constexpr int kMenuItemsMax = 19;

// Both pointers are borrowed: the table deletes nothing, and the panels stay with the form.
struct PageMenuGroup {
  TPanel* group;
  QList<TPanel*> items;
};

// Filled by panelRules during the walk over the form's components, then read by the standard-pages
// stage. A group has to be added before its items, because an item finds its row through its
// parent panel. The table is filled in the new layout only, so in the old one it stays empty.
class PageMenuTable {
 public:
  void addGroup(TPanel* group) {
    // A sixth group is dropped without notice, and its items then find no row in addItem, so they
    // keep their own height and place.
    if (groups.size() < kMenuGroupsMax) groups.append(PageMenuGroup{group, {}});
  }
  // Into the row of the item's group panel, while it has room.
  void addItem(TPanel* item) {
    // Rows are matched by the item's direct parent. An item nested deeper, or one whose group is
    // not in the table, is ignored.
    for (PageMenuGroup& row : groups)
      if (row.group == item->Parent()) {
        if (row.items.size() < kMenuItemsMax) row.items.append(item);
        return;
      }
  }
  // Groups by the Top of their panel, items by their Top (stable).
  void sort() {
    // Has to run before resizeItem, which takes a higher index to mean further down the column.
    // Equal tops keep the order in which the walk found the panels.
    const auto byTop = [](const TControl* a, const TControl* b) { return a->Top() < b->Top(); };
    std::stable_sort(groups.begin(), groups.end(),
                     [&](const PageMenuGroup& a, const PageMenuGroup& b) { return byTop(a.group, b.group); });
    for (PageMenuGroup& row : groups) std::stable_sort(row.items.begin(), row.items.end(), byTop);
  }
  // Item i of group g changes its height by d: its group grows by d, the
  // later items of the group and the later groups move by d.
  void resizeItem(qsizetype g, qsizetype i, int d) {
    // With d = 5 for item 0 of group 0, a group 60 high becomes 65, items 1 and 2 start 5 lower,
    // and so does group 1. A negative d closes the gap in the same way, so neighbours keep their
    // distances.
    PageMenuGroup& row = groups[g];
    TPanel* item = row.items[i];
    item->SetHeight(item->Height() + d);
    row.group->SetHeight(row.group->Height() + d);
    for (qsizetype j = i + 1; j < row.items.size(); ++j) row.items[j]->SetTop(row.items[j]->Top() + d);
    for (qsizetype k = g + 1; k < groups.size(); ++k) groups[k].group->SetTop(groups[k].group->Top() + d);
  }

  QList<PageMenuGroup> groups;
};

// A picture of the frame pieces, one row of colours a line.
QImage framePicture(std::initializer_list<std::initializer_list<TColor>> rows) {
  // The first row gives the width, so there must be at least one row and no row may be longer than
  // the first.
  const int height = static_cast<int>(rows.size()), width = static_cast<int>(rows.begin()->size());
  QImage picture(width, height, QImage::Format_RGB32);
  int y = 0;
  for (const auto& row : rows) {
    int x = 0;
    for (TColor colour : row) picture.setPixelColor(x++, y, qy::toQColor(colour));
    ++y;
  }
  return picture;
}

// The lowest bottom edge among p's controls.
int lowestBottom(const TWinControl* p) {
  // Starts at 0, so a control without children yields 0. Hidden children count as well.
  int bottom = 0;
  for (const TControl* c : p->controls()) bottom = std::max(bottom, c->Top() + c->Height());
  return bottom;
}

}  // namespace

// Works in stages: one walk gives each component its colours and wraps menu and pages in scroll
// boxes; with standard pages in the new layout the menu is then fitted, the content moved up and
// the items flattened to labels; FormQy4 finishes the form. Several steps add to the present
// height or top, so a second call on the same form would add those amounts again.
bool ToLayoutBasis::FormLayoutPages(TvqForm* f, bool standardpages, bool mitscaleall, bool titelwechselbar) const {
  qy::traceLine(QStringLiteral("ToLayoutBasis.FormLayoutPages in"));
  const ToSetupLayout& settings = *oSetups->getLayout();
  const bool qy5 = layoutQy5();
  const bool themes = UseThemes();
  const QString fontName = oSetups->GetFontName();
  const auto h = [f](int n) { return f->Wert2ScreenX(n, eFontFaktorHeight); };
  const auto w = [f](int n) { return f->Wert2ScreenX(n, eFontFaktorWidth); };
  const auto u = [f](int n) { return oWinskal->Wert2ScreenX(n, f, false, eFontFaktorNo, nullptr); };
  const auto isNamed = [](const QString& lower, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return lower == QLatin1String(n); });
  };
  // The form's font, for every panel, label and colour button.
  const auto formFont = [&] {
    // An empty font name leaves the form's font name as it is. The contrast check follows in
    // either case.
    if (!fontName.isEmpty()) f->Font()->SetName(fontName);
    CheckStyleKontrast(f->Font());
  };
  // The handler keeps the address of this layout object, which therefore has to outlive the scroll
  // boxes it is given to.
  const auto wheel = [this](TObject* sender, TShiftState shift, int delta, QPoint at, bool& handled) {
    ScrollBoxMouseWheel(sender, shift, delta, at, handled);
  };
  const auto hiddenTrackingBars = [](TScrollBox* box) {
    for (TControlScrollBar* bar : {box->VertScrollBar(), box->HorzScrollBar()}) {
      bar->SetTracking(true);
      bar->SetVisible(false);
    }
  };

  styleweg(f);
  // The window colour has to stand before the walk starts, because several panel rules derive
  // their own colours from f->Color().
  f->SetColor(settings.HGColorEingFenster_gc);
  if (themes) f->SetColor(ColorSwitch_gc(f->Color(), QStringLiteral("Panel"), QStringLiteral("Hintergrund")));
  PageMenuTable menu;

  // The menu column P moves into a scroll box of its own.
  const auto wrapMenu = [&](TPanel* P) {
    // The box takes over P's parent and width before P moves into it; afterwards P->Parent() would
    // be the box itself. The form is the owner of the box.
    auto* box = new TScrollBox(f);
    f->Form_scrollboxMenue = box;
    box->SetParent(P->Parent());
    if (qy5) {
      box->SetParentColor(false);
      box->SetColor(ColorSwitch_gc(settings.EingPanelColor_gc, QStringLiteral("Panel"), QStringLiteral("Hintergrund")));
    } else {
      box->SetParentColor(true);
    }
    box->SetBorderStyle(bsNone);
    box->SetAlign(alLeft);
    box->SetWidth(P->Width());
    box->OnMouseWheel = wheel;
    hiddenTrackingBars(box);
    P->SetParent(box);
    P->SetAlign(alTop);
    P->SetAutoSize(false);
    // The column fills the box, or exceeds it when its controls need more room: with a client
    // height of 400, a lowest bottom of 300 gives 400 and one of 520 gives 520. That surplus is
    // what the box can scroll.
    P->SetHeight(std::max(box->ClientHeight(), lowestBottom(P)));
  };
  // The page control moves into a content panel and scroll box.
  const auto wrapPages = [&](TPageControl* pages) {
    // The nesting becomes former parent, panel, box, page control. The panel must be hung into
    // pages->Parent() before the page control itself moves.
    auto* panel = new TPanel(f);
    panel->SetBevelOuter(bvNone);
    panel->SetBevelInner(bvNone);
    panel->SetBorderStyle(bsNone);
    panel->SetCaption(QString());
    if (qy5) {
      panel->SetColor(ColorSwitch_gc(settings.EingPanelColor_gc, QStringLiteral("Panel"), QStringLiteral("Hintergrund")));
      panel->SetStyleElements(0);
      panel->SetParentColor(false);
    } else {
      panel->SetParentColor(true);
    }
    panel->SetParent(pages->Parent());
    panel->SetAlign(alClient);
    auto* box = new TScrollBox(f);
    f->Form_scrollboxInhalt = box;
    box->SetParent(panel);
    box->SetParentColor(true);
    box->SetBorderStyle(bsNone);
    box->SetAlign(alClient);
    box->OnMouseWheel = wheel;
    hiddenTrackingBars(box);
    pages->SetParent(box);
    if (!themes) pages->SetStyleName(QStringLiteral("Windows"));
    // Alignment is switched off so that the bounds set by hand can hold: a box with a client area
    // of 600 by 400 gets pages of 590 by 390.
    pages->SetAlign(alNone);
    pages->SetBounds(0, 0, box->ClientWidth() - 10, box->ClientHeight() - 10);
    // Also the lock that keeps the walk from wrapping a second page control.
    f->Form_HatScrollbox = true;
  };

  // The rules are separate tests, not alternatives: a panel can match by tag and again by name,
  // and the later rule then overwrites the earlier one's colour or visibility.
  const auto panelRules = [&](TPanel* P) {
    const QString lower = oStrings->AnsiLowerCase(P->Name());
    const int tag = P->Tag();
    formFont();
    if (tag == 10001)
      P->SetColor(ColorSwitch_gc(settings.EingCaptionPanelColor_gc, QStringLiteral("Menu"), QStringLiteral("Highlight")));
    if (tag == 10002) {
      P->SetColor(settings.EingPanelColor_gc);
      if (themes) P->SetColor(ColorSwitch_gc(P->Color(), QStringLiteral("Panel"), QStringLiteral("Hintergrund")));
      P->Font()->SetColor(settings.EingSchriftColor_gc);
      P->SetParentFont(false);
    }
    // The contrast colour is worked out from P->Color(), so the background has to be set first.
    // The same order holds in the rules for 10007 and 10006.
    if (tag == 10004) {
      P->SetColor(darker(settings.EingPanelColor_gc, 10));
      P->Font()->SetColor(contrastColour(P->Color()));
      if (qy5) titleBands().ErstelleUntertitelQy5(f, P, false);
    }
    // A heading inside the menu. In the new layout it takes its parent's background and joins the
    // table like an item, so it is sorted and resized with the page items.
    if (tag == 10007) {
      if (qy5) {
        P->SetParentColor(true);
        for (TControl* c : P->controls())
          if (auto* L = dynamic_cast<TLabel*>(c)) {
            L->Font()->SetSize(oWinskal->Wert2ScreenX(11, f, true, eFontFaktorNo, nullptr));
            L->Font()->SetStyle(0);
            L->SetTop(0);
          }
      } else {
        P->SetColor(darker(settings.EingPanelColor_gc, 10));
      }
      P->Font()->SetColor(contrastColour(P->Color()));
      if (qy5) menu.addItem(P);
    }
    if (tag == 10006) {
      P->SetColor(settings.EingPanelColor_gc);
      P->Font()->SetColor(contrastColour(P->Color()));
      if (qy5) {
        P->SetParentColor(true);
        P->SetBorderStyle(bsNone);
        // The group ends one pixel short of its parent's right edge: a parent 200 wide and a left
        // of 10 give 189. Items visited later take their width from this value.
        if (auto* parent = dynamic_cast<TPanel*>(P->Parent())) P->SetWidth(parent->Width() - P->Left() - 1);
        menu.addGroup(P);
      }
    }
    if ((tag == 10008 || (P->Name() == QStringLiteral("panellinks") && !standardpages)) && qy5) {
      P->SetColor(lighter(f->Color(), 25));
      // One particular window colour gets a fixed font colour; for other window colours the font
      // is the form's colour darkened by 80.
      P->Font()->SetColor(settings.HGColorEingFenster_gc == 0x02F7D2C0 ? 0x500000 : darker(f->Color(), 80));
      titleBands().ImageLinksQy5(f, P, true);
    }
    if (tag == 10009 && qy5) P->SetColor(settings.EingPanelColor_gc);
    if (tag == 10010) {
      P->SetColor(f->Color());
      if (qy5) {
        P->SetHeight(P->Height() + h(7));
        if (themes) titleBands().SchattenLeiste(f, P, true, true, false);
      }
      f->Form_BottomBorderColor = 0;
    }
    if (tag == 10013 && qy5) {
      // With standard pages the title panel is hidden here and gets no gradient; the later stage
      // finds it again by its tag and moves the page content up over its place.
      P->SetVisible(!standardpages);
      if (P->Visible()) {
        titleBands().ErstelleTitelGradientenQy5(f, P, !standardpages, false, true, titelwechselbar, false);
        P->SetAlign(alTop);
      }
    }
    if (tag >= 1000 && tag <= 1099 && qy5) {
      // The extra pixel of height lasts only without standard pages, since the later stage gives
      // the items in the table one common height. The width reaches one pixel past the group: 200
      // wide with a left of 10 gives 191.
      P->SetHeight(P->Height() + 1);
      if (TWinControl* parent = P->Parent()) P->SetWidth(parent->Width() - P->Left() + 1);
      menu.addItem(P);
    }
    const bool qy5Plain = qy5 && !standardpages;
    if (qy5Plain && isNamed(lower, {"panelrandrechts", "panelrandoben", "panelrandlinks", "panelpagesrechts"}))
      P->SetVisible(false);
    if (qy5Plain && lower == QStringLiteral("panelbuttonsqy4")) {
      if (P->Height() < u(47)) P->SetHeight(u(47));
      f->Form_BottomBorderColor = 0;
      if (themes) titleBands().SchattenLeiste(f, P, true, true, false);
    }
    if (qy5 && standardpages && themes && isNamed(lower, {"panelbuttons", "panelschalter", "panelbuttonsqy4"})) {
      P->SetStyleElements(seFont | seBorder);
      P->SetColor(ColorSwitch_gc(P->Color(), QStringLiteral("Button"), QStringLiteral("Hintergrund")));
    }
    if (qy5Plain && lower == QStringLiteral("panelpagesuntergrund")) P->SetColor(settings.EingPanelColor_gc);
    if (qy5Plain && lower == QStringLiteral("panelpfad"))
      for (TControl* c : P->controls())
        if (dynamic_cast<TLabel*>(c)) c->SetTop(c->Top() + u(5));
    // Done after the other rules for P, because from here on its parent is the scroll box. A panel
    // that meets both conditions is still wrapped once.
    if (tag == 10008 || P->Name() == QStringLiteral("panelmenue")) wrapMenu(P);
  };

  const auto labelRules = [&](TLabel* L) {
    formFont();
    if (L->Tag() == 10003) L->Font()->SetColor(contrastColour(settings.EingCaptionPanelColor_gc));
    auto* parent = dynamic_cast<TPanel*>(L->Parent());
    // Reads the parent's colour as it is at this moment, so the result depends on whether the
    // parent panel came earlier in the walk. In the new layout the colour is replaced by one
    // derived from the window colour.
    if (parent && parent->Tag() == 10004) {
      L->Font()->SetColor(contrastColour(parent->Color()));
      if (qy5) {
        L->Font()->SetColor(darker(settings.HGColorEingFenster_gc, 60));
        L->SetLeft(0);
      }
    }
    if (parent && parent->Tag() == 10007) L->Font()->SetColor(contrastColour(parent->Color()));
  };

  // The controls the rules create are not visited themselves.
  const int count = f->ComponentCount();
  // The same count bounds the two later walks over the components, so the panels made by wrapPages
  // stay out of those as well.
  for (int i = 0; i < count; ++i) {
    TComponent* X = f->Components(i);
    if (auto* P = dynamic_cast<TPanel*>(X)) {
      panelRules(P);
    } else if (auto* L = dynamic_cast<TLabel*>(X)) {
      labelRules(L);
    } else if (auto* zev = dynamic_cast<TZevBtn*>(X)) {
      formFont();
      zev->zevcolor = settings.SchalterColor_gc;
    } else if (auto* shape = dynamic_cast<TShape*>(X)) {
      if (!qy5) continue;
      const QString lower = oStrings->AnsiLowerCase(shape->Name());
      if (shape->Parent() && shape->Parent()->Tag() == 10006) shape->SetVisible(false);
      if (!standardpages && lower == QStringLiteral("shapepfadoben")) shape->Pen()->SetColor(darker(f->Color(), 20));
      if (!standardpages && lower == QStringLiteral("shapepfadunten")) shape->SetVisible(false);
    } else if (auto* pages = dynamic_cast<TPageControl*>(X)) {
      // A page control without a parent is passed over, because wrapPages hangs its new panel into
      // that parent.
      if ((pages->Tag() == 10011 || pages->Name() == QStringLiteral("pages")) && !f->Form_HatScrollbox &&
          pages->Parent())
        wrapPages(pages);
    }
  }

  if (standardpages && qy5) {
    menu.sort();
    const int itemHeight = u(25);
    // An item 21 high with a target of 25 gets d = 4. Going through resizeItem instead of setting
    // the height directly keeps the items and groups stacked without overlap.
    for (qsizetype g = 0; g < menu.groups.size(); ++g)
      for (qsizetype i = 0; i < menu.groups[g].items.size(); ++i)
        menu.resizeItem(g, i, itemHeight - menu.groups[g].items[i]->Height());

    // Every item loses a pixel until every group ends h(10) above the
    // bottom of its parent, or no item has a pixel left to lose.
    const auto fits = [&](const PageMenuGroup& row) {
      // A group whose parent is not a panel counts as fitting, so it cannot keep the loop running.
      // With a top of 40, a height of 300, a parent of 360 and a margin of 10, 340 is within 350
      // and the group fits.
      const auto* parent = dynamic_cast<const TPanel*>(row.group->Parent());
      return !parent || row.group->Top() + row.group->Height() <= parent->ClientHeight() - h(10);
    };
    // One pass shortens a group by as many pixels as it has items with height left. A lone group
    // of 8 items that is 20 too tall needs three passes, which take 24 pixels and leave items of
    // 25 at 22. An empty table fits at once.
    while (!std::all_of(menu.groups.begin(), menu.groups.end(), fits)) {
      bool shrunk = false;
      for (qsizetype g = 0; g < menu.groups.size(); ++g)
        for (qsizetype i = 0; i < menu.groups[g].items.size(); ++i)
          if (menu.groups[g].items[i]->Height() > 0) {
            menu.resizeItem(g, i, -1);
            shrunk = true;
          }
      if (!shrunk) break;
    }

    // The pages lose their titles: the content moves up, to the height of
    // the first menu group when there is one.
    for (int i = 0; i < count; ++i) {
      auto* title = dynamic_cast<TPanel*>(f->Components(i));
      if (!title || title->Tag() != 10013) continue;
      TWinControl* Q = title->Parent();
      if (!Q) continue;
      // 1000 is both the upper limit and the sign that no visible control was found. The title
      // does not enter the minimum, being hidden already by the rule for 10013.
      int m = 1000;
      for (const TControl* c : Q->controls())
        if (c->Visible()) {
          const bool subTitle = dynamic_cast<const TPanel*>(c) && c->Tag() == 10004;
          // A subtitle counts as lying u(3) lower than it does, so it ends up that much higher
          // than other content would.
          m = std::min(m, c->Top() + (subTitle ? u(3) : 0));
        }
      const bool toFirstGroup = m < 1000 && !menu.groups.isEmpty();
      const int firstGroupTop = toFirstGroup ? menu.groups.first().group->Top() : 0;
      // With m = 60 and the first group at 20, up is 41 and the topmost content lands at 19.
      // Without a group or visible content, the shift is the title's bottom edge. The table is
      // sorted by now, so its first group is the uppermost one.
      const int up = toFirstGroup ? m - firstGroupTop + 1 : title->Top() + title->Height();
      for (TControl* c : Q->controls())
        if (c != title) c->SetTop(c->Top() - up);
      if (Q->Align() == alTop)
        Q->SetHeight(toFirstGroup ? h(-1) + Q->Height() - (m - firstGroupTop) : Q->Height() - title->Height());
    }

    // The menu has been fitted before this growth, so the item heights were measured against the
    // smaller form.
    f->SetHeight(f->Height() + h(30));
    titleBands().ErstelleTitelGradientenQy5(f, nullptr, false, false, true, titelwechselbar, false);

    // The pieces that frame the selected item, placed by the page menu.
    const TColor B = ColorSwitch_gc(f->Color(), QStringLiteral("Panel"), QStringLiteral("Hintergrund"));
    const TColor N = ColorSwitch_gc(settings.EingPanelColor_gc, QStringLiteral("Menu"), QStringLiteral("ItemNormal"));
    // The page menu works out the colour of the selected item with this same expression. Both have
    // to stay alike, because the pictures below have the colour drawn into them.
    const TColor S =
        ColorSwitch_gc(settings.EingCaptionPanelColor_gc, QStringLiteral("Menu"), QStringLiteral("ItemHighlight"));
    const TColor d = darker(S, 10);
    // The pieces get neither a parent nor a final place here. The page menu finds them by these
    // exact names among the form's components, so a name changed on one side only would leave that
    // piece unplaced.
    const auto shape = [f](const char* name, int width, int height, TColor pen) {
      auto* s = new TShape(f);
      s->SetName(QString::fromLatin1(name));
      s->SetBounds(0, 0, width, height);
      s->Pen()->SetColor(pen);
      s->SetVisible(false);
    };
    shape("shapeMenueRechts1", 1, 65, darker(B, 10));
    shape("shapeMenueRechts2", 1, 65, darker(B, 10));
    shape("shapeMenueRechts3", 1, 65, N);
    shape("shapeMenueOben", 65, 1, d);
    shape("shapeMenueUnten", 65, 1, d);
    // The edge colour runs diagonally from top right to bottom left, with background above it and
    // highlight below. The lower picture is the same one upside down. The right-hand corners can
    // share these pictures because they lie outside the item, where the edge bends away from it.
    const QImage upper = framePicture({{B, B, d}, {B, d, S}, {d, S, S}});
    const QImage lower = framePicture({{d, S, S}, {B, d, S}, {B, B, d}});
    const auto picture = [f](const char* name, const QImage& image) {
      auto* img = new TImage(f);
      img->SetName(QString::fromLatin1(name));
      img->SetAutoSize(true);
      // With automatic sizing on, the picture sets the size, and the page menu computes its
      // positions from that width and height.
      img->SetPicture(image);
      return img;
    };
    picture("imgEckeLO", upper);
    picture("imgEckeRO", upper);
    picture("imgEckeLU", lower);
    picture("imgEckeRU", lower);
    TImage* edge = picture("imgEckeLinks", framePicture({{d, S, S}}));
    // The left edge is a single row of pixels stretched to the item's height, so automatic sizing
    // has to be off and the width given by hand.
    edge->SetAutoSize(false);
    edge->SetStretch(true);
    edge->SetWidth(3);

    // The items become labels on the menu column; the groups go.
    const auto flatten = [&](TPanel* K) {
      for (TControl* child : K->controls()) {
        auto* G = dynamic_cast<TPanel*>(child);
        if (!G) continue;
        // A login panel stays a real panel with a border; it is neither turned into labels nor
        // hidden with the groups.
        if (G->Name().startsWith(QStringLiteral("panelLogin"))) {
          G->SetBorderStyle(bsSingle);
          G->SetWidth(G->Width() - w(3));
          G->SetColor(settings.EingPanelColor_gc);
          continue;
        }
        if (G->Visible())
          for (TControl* c : G->controls()) {
            auto* item = dynamic_cast<TPanel*>(c);
            // Page items from 1001 to 1099 and headings are taken over. What else the group holds
            // disappears with it when it is hidden below.
            if (!item || !((item->Tag() > 1000 && item->Tag() < 1100) || item->Tag() == 10007)) continue;
            auto* label = new TLabel(f);
            label->SetTransparent(true);
            label->SetAutoSize(false);
            label->SetParent(K);
            // The label leaves the group's coordinates for those of the column: an item at 5 in a
            // group at 10 lies at 15.
            label->SetBounds(item->Left() + G->Left(), item->Top() + G->Top(), item->Width(), item->Height());
            label->Font()->Assign(*item->Font());
            // The label raises the same handlers as the item did, so these have to be assigned
            // before the layout runs. The shared tag lets the page menu get from the label back to
            // its item and page.
            label->OnMouseDown = item->OnMouseDown;
            label->OnMouseMove = item->OnMouseMove;
            label->OnClick = item->OnClick;
            label->SetCursor(item->Cursor());
            label->SetTag(item->Tag());
            QString text = item->Caption();
            if (item->Tag() == 10007 && item->ControlCount() > 0) {
              // A heading shows the text of its first control, where it lies.
              const TControl* first = item->Controls(0);
              label->SetLeft(label->Left() + first->Left());
              label->SetTop(label->Top() + first->Top());
              label->Font()->Assign(*first->Font());
              text = first->Caption();
            }
            // Looks at the first character that is not a space and raises it only if it is a to z;
            // digits, umlauts and capitals stay. Leading spaces are kept, so an indented caption
            // keeps its indent.
            for (QChar& ch : text)
              if (ch != QLatin1Char(' ')) {
                if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) ch = ch.toUpper();
                break;
              }
            label->SetCaption(text);
            label->SetLayout(tlCenter);
            // The item moves out of the group, which is hidden below and would hide it too. It
            // lies exactly under its label, so the page menu can show one in place of the other.
            item->SetParent(K);
            item->SetBoundsRect(label->BoundsRect());
          }
        G->SetVisible(false);
      }
    };
    for (int i = 0; i < count; ++i)
      if (auto* K = dynamic_cast<TPanel*>(f->Components(i)); K && K->Tag() == 10008) flatten(K);
  }

  // Runs last, when the controls have been created and moved, and alone decides the return value.
  const bool result = FormQy4(f, true, mitscaleall, true, nullptr);
  qy::traceLine(QStringLiteral("ToLayoutBasis.FormLayoutPages out"));
  return result;
}
