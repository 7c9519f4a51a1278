/*
 * Checks how a form's page menu reacts to hovering, clicking, arrow keys and the calls that hide
 * or show an entry. An entry is an item panel and a label with the same tag, and that tag also
 * leads to the page it opens. In the new layout the label stands in for the hidden panel until the
 * entry is selected, when the two swap. Some tests send mouse and key events through a laid-out
 * form; others call oLayout->pageMenu() directly, with forms built by hand where the parents or
 * colours matter. Setting Layoutqy5_intern to 0 selects the classic behaviour and has to come
 * before the calls it should affect.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "layout/colour_steps.h"
#include "platform/widgets/custom_control.h"
#include "platform/widgets/image.h"
#include "platform/widgets/shape.h"
#include "tests/fixtures/windows/picture_checks.h"
#include "tests/layout/page_form_fixture.h"

namespace qy::test {
namespace {

class PageMenuTest : public PageFormFixture {
 protected:
  TTabSheet* active(PageForm* form) { return form->pages->ActivePage(); }
};

TEST_F(PageMenuTest, HoveringAnItemLabelLightsItsItem) {
  PageForm* form = laidOutForm();
  const TColor plain = form->menu->Color();
  TLabel* zwei = form->labelOf(1002);
  TPanel* item = form->itemOf(1002);
  ASSERT_EQ(item->Color(), plain);

  moveMouse(zwei, QPoint(20, 5));
  // The hover shade is derived from the selection colour S(), not from the menu column's own
  // colour.
  const TColor hover = layout::lighter(S(), 30);
  EXPECT_EQ(item->Color(), hover);
  EXPECT_FALSE(item->Visible());  // the label shows the hover colour
  EXPECT_EQ(zwei->Color(), hover);
  // A transparent label would let the column show through, so it has to turn opaque for its hover
  // colour to be seen.
  EXPECT_FALSE(zwei->Transparent());
  showsNothingByDesign(find<TControl>(form, "panelSeite1001"));  // a page with one line of content
  saveScreen(form, QStringLiteral("layout_page_menu_hover"));

  leaveMouse(zwei);
  moveMouse(form->labelOf(1003), QPoint(20, 5));
  EXPECT_EQ(form->itemOf(1003)->Color(), hover);
  EXPECT_EQ(item->Color(), plain);
  // The plain colour comes back by following the parent again, so the item would also follow a
  // later change of the column's colour.
  EXPECT_TRUE(item->ParentColor());
  EXPECT_FALSE(item->Visible());
  EXPECT_TRUE(zwei->Visible());
  EXPECT_TRUE(zwei->Transparent());

  // The selected item keeps its highlight.
  EXPECT_EQ(form->itemOf(1001)->Color(), S());
  EXPECT_TRUE(form->itemOf(1001)->Visible());
}

TEST_F(PageMenuTest, AClickShowsThePageAndFramesItsItem) {
  PageForm* form = laidOutForm();
  // Cleared first, so that a true value afterwards can only come from the click.
  form->menuechanged = false;
  click(form->labelOf(1003));
  EXPECT_EQ(active(form), form->sheetOf(1003));
  EXPECT_TRUE(form->menuechanged);

  TPanel* P = form->itemOf(1003);
  EXPECT_TRUE(P->Visible());
  EXPECT_FALSE(form->labelOf(1003)->Visible());
  EXPECT_EQ(P->Color(), S());
  EXPECT_EQ(P->Font()->Color(), layout::contrastColour(S()));
  // With no style elements left, a visual style cannot paint over the colour and font colour set
  // on the panel.
  EXPECT_EQ(P->StyleElements(), 0u);
  // The previous item is a label again.
  EXPECT_FALSE(form->itemOf(1001)->Visible());
  EXPECT_TRUE(form->labelOf(1001)->Visible());
  // Label and panel take turns showing one entry, so their text colours must agree once the label
  // is back.
  EXPECT_EQ(form->labelOf(1001)->Font()->Color(), form->itemOf(1001)->Font()->Color());

  // The frame around P on the menu column.
  TWinControl* G = form->menu;
  // The expected places are worked out from P. For an item at (10, 163) sized 180 by 25, the left
  // corners start at x 7 and y 163 and 185, and the strip between them runs from y 166 for 19
  // pixels. The first two right-hand lines meet one pixel above the item and together reach two
  // pixels past the column's client height; the third has no height here and stays hidden.
  const struct {
    const char* name;
    TWinControl* parent;
    QRect bounds;
    bool visible;
  } pieces[] = {
      {"imgEckeLO", G, {P->Left() - 3, P->Top(), 3, 3}, true},
      {"imgEckeRO", G, {P->Left() + P->Width() - 3, P->Top() - 2, 3, 3}, true},
      {"imgEckeLU", G, {P->Left() - 3, P->Top() + P->Height() - 3, 3, 3}, true},
      {"imgEckeRU", G, {P->Left() + P->Width() - 2, P->Top() + P->Height() - 1, 3, 3}, true},
      {"imgEckeLinks", G, {P->Left() - 3, P->Top() + 3, 3, P->Height() - 6}, true},
      {"shapeMenueRechts1", G, {G->ClientWidth() - 1, 0, 1, G->Top() + P->Top() - 1}, true},
      {"shapeMenueRechts2", G, {G->ClientWidth() - 1, G->Top() + P->Top() - 1, 1, G->ClientHeight() + 2 - (G->Top() + P->Top() - 1)}, true},
      {"shapeMenueRechts3", G, {G->ClientWidth() - 1, G->Top() + P->Top(), 1, 0}, false},
      {"shapeMenueOben", P, {0, 0, P->Width() - 2, 1}, true},
      {"shapeMenueUnten", P, {0, P->ClientHeight() - 1, P->Width() - 2, 1}, true},
  };
  for (const auto& piece : pieces) {
    SCOPED_TRACE(piece.name);
    auto* c = find<TControl>(form, QString::fromLatin1(piece.name));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Parent(), piece.parent);
    EXPECT_EQ(c->BoundsRect(), piece.bounds);
    EXPECT_EQ(c->Visible(), piece.visible);
  }
  // The last control in the parent's list is the topmost one. The right corners overlap P, so P
  // has to come after them.
  EXPECT_EQ(G->Controls(G->ControlCount() - 1), P);  // over the pieces in its way
  showsNothingByDesign(find<TControl>(form, "panelSeite1003"));  // a page with one line of content
  saveScreen(form, QStringLiteral("layout_page_menu_selected"));
}

TEST_F(PageMenuTest, ArrowKeysStepThroughThePagesByTag) {
  PageForm* form = laidOutForm();
  const struct {
    int from;
    int key;
    int to;
  } cases[] = {
      {1001, Qt::Key_Down, 1002}, {1002, Qt::Key_Up, 1001}, {1001, Qt::Key_Up, 1001},  // the first stays
      {1005, Qt::Key_Down, 1001},                                                     // no 1000: to 1001
      {1003, Qt::Key_Left, 1003},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " " << c.key);
    // Each case sets its own starting page, so no case depends on where the one before it ended.
    form->pages->SetActivePage(form->sheetOf(c.from));
    pressKey(form, c.key);
    EXPECT_EQ(active(form)->Tag(), c.to);
  }
  // The last case ends on page 1003, so that item has to carry the selection colour.
  EXPECT_EQ(form->itemOf(1003)->Color(), S());  // the menu follows the keys

  // With a page 1000 the list wraps to it, and up stops there.
  form->addPage(1000);
  // Page 1000 was added after all the others and still acts as the first one, so the order follows
  // the tags and not the order of creation.
  form->pages->SetActivePage(form->sheetOf(1005));
  pressKey(form, Qt::Key_Down);
  EXPECT_EQ(active(form)->Tag(), 1000);
  pressKey(form, Qt::Key_Up);
  EXPECT_EQ(active(form)->Tag(), 1000);
}

TEST_F(PageMenuTest, TagZeroChangesNothing) {
  PageForm* form = laidOutForm();
  TTabSheet* untagged = form->addPage(0);
  form->menuechanged = false;
  // A page with tag 0 belongs to no entry: the flag stays false and the selected item keeps its
  // highlight.
  oLayout->pageMenu().PagesSetMenueColor(form, untagged, form->menuechanged);
  EXPECT_FALSE(form->menuechanged);
  EXPECT_EQ(form->itemOf(1001)->Color(), S());
  EXPECT_TRUE(form->itemOf(1001)->Visible());

  // Entry 1002 is hidden first, so that the call with tag 0 has something it could wrongly bring
  // back.
  oLayout->pageMenu().PagesHideMenuePunkt(form, 1002);
  EXPECT_FALSE(form->labelOf(1002)->Visible());
  oLayout->pageMenu().PagesShowMenuePunkt(form, 0);
  EXPECT_FALSE(form->labelOf(1002)->Visible());
  oLayout->pageMenu().PagesShowMenuePunkt(form, 1002);
  EXPECT_TRUE(form->labelOf(1002)->Visible());
  // Showing an entry makes both its label and its panel visible, unlike a selection, which shows
  // just one of them.
  EXPECT_TRUE(form->itemOf(1002)->Visible());
}

TEST_F(PageMenuTest, HidingAndShowingLeavesInactivePagesToThePageControl) {
  PageForm* form = laidOutForm();
  oLayout->pageMenu().PagesHideMenuePunkt(form, 1001);  // the active page
  EXPECT_FALSE(form->sheetOf(1001)->Visible());
  EXPECT_FALSE(form->labelOf(1001)->Visible());
  // Showing an entry must not put its page on screen beside the active one: the item appears,
  // while the sheet stays hidden until it is selected.
  oLayout->pageMenu().PagesShowMenuePunkt(form, 1003);  // not active
  EXPECT_FALSE(form->sheetOf(1003)->Visible());
  EXPECT_TRUE(form->itemOf(1003)->Visible());
  oLayout->pageMenu().PagesShowMenuePunkt(form, 1001);
  // Page 1001 is still the active one, so showing its entry brings its sheet back too.
  EXPECT_TRUE(form->sheetOf(1001)->Visible());

  layout().Layoutqy5_intern = 0;
  oLayout->pageMenu().PagesHideMenuePunkt(form, 1003);
  // Item 1003 was made visible above, so finding it visible still means that hiding does nothing
  // to it in the classic layout.
  EXPECT_TRUE(form->itemOf(1003)->Visible());
}

// A page that notes whether its page control's parent showed while it was
// shown, and can fail to show.
class WatchedSheet : public TTabSheet {
 public:
  using TTabSheet::TTabSheet;
  // Notes the state before it can throw, so a failed attempt leaves an entry as well. Calls that
  // hide the page are not noted, and a page without a page control, or whose control has no
  // parent, is shown without a note.
  void SetVisible(bool visible) override {
    if (visible && Parent() && Parent()->Parent()) parentShowing << Parent()->Parent()->Visible();
    if (visible && fails) throw std::runtime_error("the page cannot show");
    TTabSheet::SetVisible(visible);
  }
  QList<bool> parentShowing;
  bool fails = false;
};

TEST_F(PageMenuTest, AClickWithoutFlickerHidesTheParentMeanwhile) {
  auto* form = newForm<TvqForm>();
  form->SetBounds(50, 50, 400, 300);
  // The page control sits in a panel of its own because that parent is what gets hidden during the
  // switch; WatchedSheet looks at it through Parent()->Parent().
  auto* holder = build<TPanel>(form, "panelPages", form, {100, 0, 300, 300}, alClient);
  auto* pages = build<TPageControl>(form, "pages", holder, {0, 0, 300, 300}, alClient);
  auto* item = build<TPanel>(form, "panelPunkt", form, {0, 0, 100, 25});
  item->SetTag(1002);
  auto* label = build<TLabel>(form, "lPunkt", form, {0, 30, 100, 20}, QStringLiteral("Punkt"));
  label->SetTag(1001);
  WatchedSheet* sheets[2];
  for (int i = 0; i < 2; ++i) {
    sheets[i] = new WatchedSheet(form);
    sheets[i]->SetTag(1001 + i);
    sheets[i]->SetPageControl(pages);
  }
  showForm(form);
  pages->SetActivePage(sheets[0]);
  oSetups->keinflackern = true;

  oLayout->pageMenu().pagesMenueClick(form, pages, item);
  EXPECT_EQ(pages->ActivePage(), sheets[1]);
  // A single false means the page was shown exactly once, while the holder was hidden.
  EXPECT_EQ(sheets[1]->parentShowing, QList<bool>{false});
  EXPECT_TRUE(holder->Visible());

  // A label counts in the new layout; a switch that fails still shows the
  // parent again.
  sheets[0]->fails = true;
  EXPECT_THROW(oLayout->pageMenu().pagesMenueClick(form, pages, label), std::runtime_error);
  EXPECT_TRUE(holder->Visible());
  oLayout->pageMenu().pagesMenueClick(form, pages, form);  // no item: nothing switches
  EXPECT_TRUE(holder->Visible());

  oSetups->keinflackern = false;
  sheets[0]->fails = false;
  // Starts from the other page, so that the click on the label with tag 1001 is a real switch to
  // sheets[0].
  pages->SetActivePage(sheets[1]);
  // The first activation and the failed attempt have already left entries here, which would spoil
  // the comparison below.
  sheets[0]->parentShowing.clear();
  oLayout->pageMenu().pagesMenueClick(form, pages, label);
  EXPECT_EQ(pages->ActivePage(), sheets[0]);
  EXPECT_EQ(sheets[0]->parentShowing, QList<bool>{true});
}

TEST_F(PageMenuTest, TheClassicMenuLightsItemsInTheCaptionColour) {
  layout().Layoutqy5_intern = 0;
  auto* form = newForm<PageForm>();
  auto* caption = build<TPanel>(form, "panelFarbe", form->bar, {0, 0, 50, 20});
  caption->SetTag(10001);
  caption->SetColor(clNavy);
  // The items follow their groups' colour, so white groups give the reset a known colour to be
  // checked against.
  form->groupA->SetColor(clWhite);
  form->groupB->SetColor(clWhite);
  for (TPanel* item : form->items) item->SetParentColor(true);
  showForm(form);

  // The hover shade comes from the present colour of the panel tagged 10001, navy here, while the
  // selected item below takes the layout's caption colour setting instead.
  const TColor hover = layout::lighter(clNavy, 60);
  oLayout->pageMenu().pagesMenueMouseMove(form, form->itemOf(1001));
  EXPECT_EQ(form->itemOf(1001)->Color(), hover);
  // A paint box on an item lights its item.
  auto* box = build<TPaintBox>(form, "pbPunkt", form->itemOf(1003), {0, 0, 10, 10});
  oLayout->pageMenu().pagesMenueMouseMove(form, box);
  EXPECT_EQ(form->itemOf(1003)->Color(), hover);
  EXPECT_EQ(form->itemOf(1001)->Color(), clWhite);  // reset

  // The selected item takes the caption colour; labels do not count.
  form->pages->SetActivePage(form->sheetOf(1004));
  form->pageChanged();
  EXPECT_EQ(form->itemOf(1004)->Color(), layout().EingCaptionPanelColor_gc);
  EXPECT_EQ(form->itemOf(1004)->Font()->Color(), layout::contrastColour(layout().EingCaptionPanelColor_gc));
  // Item 1003 was still lit from the paint box, so selecting another page also clears the last
  // hover.
  EXPECT_TRUE(form->itemOf(1003)->ParentColor());
  // Page 1002 exists, so this tag would switch to it if the classic layout accepted a label as the
  // clicked control.
  form->headingLabel->SetTag(1002);
  oLayout->pageMenu().pagesMenueClick(form, form->pages, form->headingLabel);
  EXPECT_EQ(active(form), form->sheetOf(1004));
}

}  // namespace
}  // namespace qy::test
