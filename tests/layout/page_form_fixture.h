#pragma once
// A page form as the form designer marks one: a menu column (tag 10008)
// with two groups (tag 10006) whose panels lie in reverse order of their
// Top values and were made in the other order, items (tags 1001 to 1005)
// and a heading (tag 10007) in them, the page control ("pages", tag 10011)
// with one sheet per item, each page with its title panel (tag 10013), and
// a bottom bar (tag 10010). The items hand their events to the page menu
// of the layout object, and the form its arrow keys.

#include "foundation/forms/winskal.h"
#include "layout/vqlayout.h"
#include "platform/widgets/label.h"
#include "platform/widgets/page_control.h"
#include "tests/layout/form_fixture.h"

namespace qy::test {

class PageForm : public TvqForm {
 public:
  explicit PageForm(TComponent* owner) : TvqForm(owner) {
    SetCaption(QStringLiteral("Einstellungen"));
    SetBounds(60, 60, 640, 420);
    SetKeyPreview(true);
    bar = build<TPanel>(this, "panelUnten", this, {0, 380, 640, 40}, alBottom);
    bar->SetTag(10010);
    menu = build<TPanel>(this, "panelMenueSpalte", this, {0, 0, 190, 380}, alLeft);
    menu->SetTag(10008);
    // Made first, lying lower.
    groupA = group("panelGruppeA", {10, 150, 170, 60});
    item(groupA, 1004, "ämter", 20);
    item(groupA, 1003, "  zahlen", 0);
    groupB = group("panelGruppeB", {10, 10, 170, 80});
    heading = build<TPanel>(this, "panelKopfB", groupB, {0, 0, 170, 20});
    heading->SetTag(10007);
    heading->SetBevelOuter(bvNone);
    headingLabel = build<TLabel>(this, "lKopfB", heading, {6, 2, 100, 16}, QStringLiteral("allgemein"));
    item(groupB, 1001, "  neu", 20);
    item(groupB, 1002, "2 x", 40);
    pages = build<TPageControl>(this, "pages", this, {190, 0, 450, 380}, alClient);
    pages->SetTag(10011);
    for (int tag = 1001; tag <= 1005; ++tag) addPage(tag);
    pages->SetActivePage(sheets.first());
    OnKeyDown = [this](TObject*, TKeyCode& key, TShiftState) {
      oLayout->pageMenu().pagesIncActivePage(this, pages, key);
      pageChanged();
    };
  }

  TPanel* group(const char* name, QRect bounds) {
    auto* g = build<TPanel>(this, QString::fromLatin1(name), menu, bounds);
    g->SetTag(10006);
    g->SetCaption(QString());
    return g;
  }
  TPanel* item(TPanel* g, int tag, const char* caption, int top) {
    auto* p = build<TPanel>(this, QStringLiteral("panelItem%1").arg(tag), g, {0, top, 170, 20}, QString::fromUtf8(caption));
    p->SetTag(tag);
    p->SetParentColor(true);
    p->SetBevelOuter(bvNone);
    p->OnMouseMove = [this](TObject* sender, TShiftState, int, int) {
      oLayout->pageMenu().pagesMenueMouseMove(this, sender);
    };
    p->OnClick = [this](TObject* sender) {
      oLayout->pageMenu().pagesMenueClick(this, pages, sender);
      pageChanged();
    };
    items << p;
    return p;
  }
  TTabSheet* addPage(int tag) {
    auto* sheet = new TTabSheet(this);
    sheet->SetName(QStringLiteral("tab%1").arg(tag));
    sheet->SetCaption(QStringLiteral("Seite %1").arg(tag));
    sheet->SetTag(tag);
    sheet->SetPageControl(pages);
    sheet->SetTabVisible(false);
    auto* content = build<TPanel>(this, QStringLiteral("panelSeite%1").arg(tag), sheet, {0, 0, 450, 300}, alTop);
    auto* title = build<TPanel>(this, QStringLiteral("panelTitel%1").arg(tag), content, {0, 0, 450, 40},
                                QStringLiteral("Seite %1").arg(tag));
    title->SetTag(10013);
    build<TLabel>(this, QStringLiteral("lInhalt%1").arg(tag), content, {20, 60, 200, 20},
                  QStringLiteral("Inhalt der Seite %1").arg(tag));
    sheets << sheet;
    return sheet;
  }
  // What a page form does when its page changed.
  void pageChanged() { oLayout->pageMenu().PagesSetMenueColor(this, pages->ActivePage(), menuechanged); }

  // The label that stands for the item of the tag on the menu column.
  TLabel* labelOf(int tag) const {
    for (int i = 0; i < ComponentCount(); ++i)
      if (auto* l = dynamic_cast<TLabel*>(Components(i)); l && l->Tag() == tag && l->Parent() == menu) return l;
    return nullptr;
  }
  TPanel* itemOf(int tag) const {
    for (TPanel* p : items)
      if (p->Tag() == tag) return p;
    return nullptr;
  }
  TTabSheet* sheetOf(int tag) const {
    for (TTabSheet* s : sheets)
      if (s->Tag() == tag) return s;
    return nullptr;
  }

  TPanel *bar, *menu, *groupA, *groupB, *heading;
  TLabel* headingLabel;
  TPageControl* pages;
  QList<TPanel*> items;
  QList<TTabSheet*> sheets;
  bool menuechanged = false;
};

class PageFormFixture : public FormFixture {
 protected:
  PageFormFixture() { layout().Layoutqy5_intern = 1; }

  // A page form laid out as a standard page form, shown, its first page
  // selected.
  PageForm* laidOutForm() {
    auto* form = newForm<PageForm>();
    oLayout->FormLayoutPages(form, true, false, false);
    showForm(form);
    form->pageChanged();
    return form;
  }
  int u(TvqForm* f, int n) { return oWinskal->Wert2ScreenX(n, f, false, eFontFaktorNo, nullptr); }
  int h(TvqForm* f, int n) { return f->Wert2ScreenX(n, eFontFaktorHeight); }
  // The menu's highlight colour.
  TColor S() const { return layout().EingCaptionPanelColor_gc; }
};

}  // namespace qy::test
