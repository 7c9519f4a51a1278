// Scroll boxes, page controls and tool bars: how they place their children
// and what they tell their handlers.

#include <QImage>

#include "platform/widgets/builder.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image_list.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_box.h"
#include "platform/widgets/tool_bar.h"
#include "tests/fixtures/platform/qt_print.h"
#include "tests/fixtures/windows/picture_checks.h"
#include "tests/platform/layer_fixture.h"

namespace {

using namespace qy::test;
using Containers = LayerTest;

// One borderless box runs through the test in stages: first range and bar visibility, then
// scrolling a child into view, then the wheel. Each stage starts from the position and children
// the previous one left.
TEST_F(Containers, ScrollBoxScrollsOverItsChildrenAndAlignsInItsView) {
  auto* box = qy::build<TScrollBox>(form, "ScrollBoxMulties", form, {8, 8, 200, 150});
  box->SetBorderStyle(bsNone);
  auto* top = qy::build<TPanel>(form, "top", box, {0, 0, 0, 20}, alTop);
  auto* far = qy::build<TPanel>(form, "far", box, {20, 400, 50, 30});
  showForm(form);
  EXPECT_EQ(top->Parent(), box);
  EXPECT_EQ(box->ControlCount(), 2);
  // The range reaches to the bottom edge of the lowest child: far starts at 400 and is 30 high, so
  // 430.
  EXPECT_EQ(box->VertScrollBar()->Range(), 430);
  EXPECT_TRUE(box->VertScrollBar()->IsScrollBarVisible());
  EXPECT_FALSE(box->HorzScrollBar()->IsScrollBarVisible());
  EXPECT_EQ(top->Width(), box->ClientWidth());  // aligned in the view, beside the scroll bar
  // The box is 200 wide and has no border, so the visible vertical bar is what narrows the client
  // area.
  EXPECT_LT(box->ClientWidth(), 200);

  box->ScrollInView(far);
  // Far's bottom edge at 430 is in view only when position plus client height reaches it.
  EXPECT_GE(box->VertScrollBar()->Position(), 430 - box->ClientHeight());
  EXPECT_EQ(far->Top(), 400);  // children keep their places in the scrolled area
  far->SetTop(50);
  // Far now ends at 80, inside the view; the range then stops at the client height instead of
  // shrinking to 80.
  EXPECT_EQ(box->VertScrollBar()->Range(), box->ClientHeight());  // nothing beyond the view now
  far->Free();
  EXPECT_EQ(box->ControlCount(), 1);

  // The wheel scrolls, unless a handler takes it; turned over a child that
  // does nothing with it, it goes on to the box, as it goes on to the
  // parent window on the original platform.
  auto* again = qy::build<TPanel>(form, "again", box, {20, 400, 50, 30});
  // With again ending at 430 there is room to scroll once more; starting from 0 makes a downward
  // movement show as a position above 0.
  box->VertScrollBar()->SetPosition(0);
  turnWheel(box, -120);
  EXPECT_GT(box->VertScrollBar()->Position(), 0);
  box->VertScrollBar()->SetPosition(0);
  turnWheel(top, -120);
  const int scrolled = box->VertScrollBar()->Position();
  EXPECT_GT(scrolled, 0) << "the wheel over a child does not scroll its box";
  // A positive delta turns the wheel the other way, so the position has to fall below the one just
  // reached.
  turnWheel(again, 120);
  EXPECT_LT(box->VertScrollBar()->Position(), scrolled);
  bool childTook = false;
  again->OnMouseWheel = [&](TObject*, TShiftState, int, QPoint, bool& handled) { childTook = handled = true; };
  // The position is below scrolled here, so a downward turn has room to move the box; an unchanged
  // value therefore shows that the handler held it back.
  const int before = box->VertScrollBar()->Position();
  turnWheel(again, -120);
  EXPECT_TRUE(childTook);
  EXPECT_EQ(box->VertScrollBar()->Position(), before) << "a wheel the child took scrolled its box too";
  box->VertScrollBar()->SetPosition(0);
  // The box's own handler comes before its scrolling: once it sets handled, the position stays at
  // 0 although the content runs to 430.
  box->OnMouseWheel = [](TObject*, TShiftState, int, QPoint, bool& handled) { handled = true; };
  turnWheel(box, -120);
  EXPECT_EQ(box->VertScrollBar()->Position(), 0);
}

// The form is not shown in this test, so the client size and the alignment must follow SetBounds
// without a visible window.
TEST_F(Containers, AHiddenScrollBoxAlignsInItsNewSize) {
  auto* box = qy::build<TScrollBox>(form, "ScrollBoxHidden", form, {8, 8, 200, 150});
  box->SetBorderStyle(bsNone);
  auto* top = qy::build<TPanel>(form, "top", box, {0, 0, 0, 20}, alTop);
  box->SetBounds(8, 8, 120, 90);  // before the form ever shows
  // Without a border, and with a single child only 20 high, nothing takes room from the new
  // bounds: the client area is the full 120 by 90.
  EXPECT_EQ(box->ClientWidth(), 120);
  EXPECT_EQ(box->ClientHeight(), 90);
  EXPECT_EQ(top->Width(), 120);
}

TEST_F(Containers, PageControlTabsTakeTheirFixedHeight) {
  auto* pages = qy::build<TPageControl>(form, "PageControl1", form, {8, 8, 300, 200});
  auto* page = qy::build<TTabSheet>(form, "TabSheet1", nullptr, {}, "Feldzuordnung");
  // The sheet is built without a parent; this call is what puts it into the page control.
  page->SetPageControl(pages);
  pages->SetTabHeight(17);
  pages->SetStyle(tsFlatButtons);
  showForm(form);
  // The page begins directly under the tab strip, so its top tells the strip's height.
  EXPECT_EQ(page->Top(), 17);
  // Zero stands for no fixed height, not for a strip of height 0.
  pages->SetTabHeight(0);
  EXPECT_GT(page->Top(), 17);  // as the font needs
}

TEST_F(Containers, PageControlShowsOnePageAndAsksBeforeATabChangesIt) {
  auto* pages = qy::build<TPageControl>(form, "PageControl1", form, {8, 8, 300, 200});
  auto* first = qy::build<TTabSheet>(form, "TabSheet1", nullptr, {}, "Feldzuordnung");
  first->SetPageControl(pages);
  auto* second = qy::build<TTabSheet>(form, "TabSheet2", nullptr, {}, "Optionen");
  second->SetPageControl(pages);
  second->SetTag(1001);
  // The handler captures this by reference, so the test can change its answer between two clicks.
  bool allow = false;
  pages->OnChanging = [&](TObject*, bool& can) {
    log << QStringLiteral("changing");
    can = allow;
  };
  pages->OnChange = noting("change");
  showForm(form);

  EXPECT_EQ(pages->ActivePage(), first);
  EXPECT_TRUE(first->Showing());
  EXPECT_FALSE(second->Showing());
  EXPECT_GT(first->Top(), 0);  // below the tabs
  EXPECT_EQ(first->Width(), pages->ClientWidth());
  clickTab(pages, 1);  // refused
  EXPECT_EQ(pages->ActivePage(), first);
  allow = true;
  clickTab(pages, 1);
  EXPECT_EQ(pages->ActivePage(), second);
  EXPECT_TRUE(second->Showing());
  // The refused click leaves one "changing"; the allowed one adds "changing" and then "change".
  EXPECT_EQ(log, QStringList({"changing", "changing", "change"}));

  pages->SetActivePageIndex(0);  // the program's: nothing told
  EXPECT_EQ(log.size(), 3);
  // Moving the second sheet to index 0 puts it before the first, so page order is independent of
  // the order of joining.
  second->SetPageIndex(0);
  EXPECT_EQ(pages->Pages(0), second);
  first->SetTabVisible(false);
  second->SetTabVisible(false);
  EXPECT_EQ(first->Top(), 0);  // without tabs the pages fill the control
  // Freeing the sheet also takes it out of the page control, which is left with the first page as
  // the active one.
  second->Free();
  EXPECT_EQ(pages->PageCount(), 1);
  EXPECT_EQ(pages->ActivePage(), first);
}

TEST_F(Containers, ToolBarLaysOutItsButtonsAndTheyClickCheckAndDropDown) {
  auto* bar = qy::build<TToolBar>(form, "ToolBar1", form, {0, 0, 0, 30}, alTop);
  auto* images = new TImageList(form);
  TBitmap strip(32, 16);  // two pictures side by side
  strip.Canvas()->Brush()->SetColor(clRed);
  strip.Canvas()->FillRect(QRect(0, 0, 16, 16));
  strip.Canvas()->Brush()->SetColor(clBlue);
  strip.Canvas()->FillRect(QRect(16, 0, 16, 16));
  // Add cuts the 32 wide strip into two 16 by 16 pictures and returns the index of the first: red
  // is 0, blue is 1.
  EXPECT_EQ(images->Add(strip), 0);
  EXPECT_EQ(images->Count(), 2);
  bar->SetImages(images);
  auto* save = qy::build<TToolButton>(form, "tbSpeichern", bar, {}, "Speichern");
  save->SetImageIndex(0);
  auto* line = qy::build<TToolButton>(form, "tbLinie", bar);
  line->SetStyle(tbsSeparator);
  auto* filter = qy::build<TToolButton>(form, "tbFilter", bar, {}, "Filter");
  filter->SetStyle(tbsCheck);
  filter->SetImageIndex(1);
  auto* more = qy::build<TToolButton>(form, "tbMehr", bar, {}, "Mehr");
  more->SetStyle(tbsDropDown);
  auto* menu = new TPopupMenu(form);
  auto* entry = new TMenuItem(form);
  entry->SetCaption("Export");
  menu->Items()->Add(entry);
  more->SetDropdownMenu(menu);
  // The separator gets no handler; the others log their names, so the log shows which button
  // clicked and in what order.
  for (TToolButton* b : {save, filter, more}) b->OnClick = [this, b](TObject*) { log << b->Name(); };
  showForm(form);

  EXPECT_EQ(save->BoundsRect(), QRect(0, 2, 23, 22));
  EXPECT_EQ(line->BoundsRect(), QRect(23, 2, 8, 22));
  // The save button's 23 and the separator's 8 add up to 31.
  EXPECT_EQ(filter->Left(), 31);
  EXPECT_EQ(more->Width(), 23 + 13);  // with its arrow
  click(save);
  click(filter);
  EXPECT_TRUE(filter->Down());
  click(more, {5, 10});
  EXPECT_EQ(menuShowing(entry), nullptr);  // the button part only clicks
  // The button is 36 wide with the arrow in its last 13, so x = 32 hits the arrow, while x = 5
  // above hit the button part.
  click(more, {more->Width() - 4, 10});
  EXPECT_NE(menuShowing(entry), nullptr);
  // "tbMehr" stands here once for two clicks: the arrow opens the menu without telling OnClick.
  EXPECT_EQ(log, QStringList({"tbSpeichern", "tbFilter", "tbMehr"}));
  const QImage picture = grabClient(bar);
  showsNothingByDesign(form);  // a window for the one bar
  saveScreen(form, QStringLiteral("platform_tool_bar"));
  // The point (11, 11) is near the middle of the 23 by 22 button, where its 16 by 16 picture lies;
  // red proves that image index 0 was drawn.
  EXPECT_EQ(picture.pixelColor(save->Left() + 11, save->Top() + 11), QColor(255, 0, 0));
  menu->CloseMenu();
  line->Free();
  EXPECT_EQ(filter->Left(), 23);  // the others close up
}

}  // namespace
