#include <gtest/gtest.h>

#include "foundation/forms/winskal.h"
#include "foundation/program_hooks.h"
#include "layout/colour_steps.h"
#include "platform/widgets/image.h"
#include "platform/widgets/scroll_box.h"
#include "platform/widgets/shape.h"
#include "tests/fixtures/windows/picture_checks.h"
#include "tests/layout/page_form_fixture.h"

namespace qy::test {
namespace {

struct TraceRecorder : TraceMonitor {
  QStringList lines;
  void SchreibeZeile(const QString& s) override { lines << s; }
};

class PageFormLayoutTest : public PageFormFixture {};

TEST_F(PageFormLayoutTest, GroupsAreListedTopDownWithItemsOfOneHeight) {
  TraceRecorder trace;
  Hook<TraceMonitor>::Scope tracing(&trace);
  PageForm* form = laidOutForm();
  ASSERT_FALSE(trace.lines.isEmpty());
  EXPECT_EQ(trace.lines.first(), QStringLiteral("ToLayoutBasis.FormLayoutPages in"));
  EXPECT_EQ(trace.lines.last(), QStringLiteral("ToLayoutBasis.FormLayoutPages out"));

  // B (made second, lying higher) comes first. Its heading (20 high) and
  // items (21 after the layout's extra pixel) become u(25) high, and A
  // moves down by what B grew. The items' widths reach one pixel past
  // their groups, which end a pixel before the menu column's edge.
  ASSERT_EQ(u(form, 25), 25);
  EXPECT_EQ(form->groupB->BoundsRect(), QRect(10, 10, 179, 80 + 5 + 4 + 4));
  EXPECT_EQ(form->groupA->BoundsRect(), QRect(10, 150 + 13, 179, 60 + 4 + 4));
  EXPECT_FALSE(form->groupA->Visible());
  EXPECT_FALSE(form->groupB->Visible());

  // The entries, top-down, are labels on the menu column at the items'
  // places; their item panels lie under them.
  struct {
    int tag;
    int top;
    const char* text;
  } const entries[] = {{1001, 10 + 25, "  Neu"}, {1002, 10 + 49, "2 x"}, {1003, 163, "  Zahlen"}, {1004, 163 + 24, "ämter"}};
  for (const auto& e : entries) {
    SCOPED_TRACE(e.tag);
    TLabel* label = form->labelOf(e.tag);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->BoundsRect(), QRect(10, e.top, 180, 25));
    EXPECT_EQ(label->Caption(), QString::fromUtf8(e.text));
    EXPECT_EQ(label->Layout(), tlCenter);
    EXPECT_TRUE(label->Transparent());
    EXPECT_EQ(form->itemOf(e.tag)->Parent(), form->menu);
    EXPECT_EQ(form->itemOf(e.tag)->BoundsRect(), label->BoundsRect());
  }
  // The heading's label shows the text of its label, where that lies.
  TLabel* heading = form->labelOf(10007);
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->Caption(), QStringLiteral("Allgemein"));
  EXPECT_EQ(heading->BoundsRect(), QRect(10 + 6, 10, 170, 25));
  EXPECT_EQ(heading->Font()->Size(), oWinskal->Wert2ScreenX(11, form, true, eFontFaktorNo, nullptr));

  // The menu column scrolls in a box of its own, the pages in another.
  auto* menuBox = dynamic_cast<TScrollBox*>(form->Form_scrollboxMenue);
  ASSERT_NE(menuBox, nullptr);
  EXPECT_EQ(form->menu->Parent(), menuBox);
  EXPECT_EQ(menuBox->Align(), alLeft);
  EXPECT_EQ(menuBox->Width(), 190);
  EXPECT_EQ(form->menu->Color(), layout::lighter(layout().HGColorEingFenster_gc, 25));
  ASSERT_NE(form->Form_scrollboxInhalt, nullptr);
  EXPECT_EQ(form->pages->Parent(), form->Form_scrollboxInhalt);
  EXPECT_EQ(form->pages->Align(), alNone);
  EXPECT_EQ(form->pages->BoundsRect().topLeft(), QPoint(0, 0));
  EXPECT_EQ(form->pages->Width(), form->Form_scrollboxInhalt->ClientWidth() - 10);
  EXPECT_TRUE(form->Form_HatScrollbox);

  // The pages lose their titles to one title band of the form; their
  // content moves up to the first group's height.
  auto* title = find<TPanel>(form, "panelTitel1002");
  EXPECT_FALSE(title->Visible());
  EXPECT_EQ(find<TLabel>(form, "lInhalt1002")->Top(), form->groupB->Top() - 1);
  EXPECT_EQ(oLayout->titleBands().LastGradientPanel->Parent(), form);
  EXPECT_EQ(form->bar->Height(), 40 + h(form, 7));
  showsNothingByDesign(find<TControl>(form, "panelSeite1001"));  // a page with one line of content
  saveScreen(form, QStringLiteral("layout_page_form"));
}

TEST_F(PageFormLayoutTest, ATallMenuShrinksItsItemsUntilEveryGroupFits) {
  auto* form = newForm<PageForm>();
  form->SetClientHeight(200);
  oLayout->FormLayoutPages(form, true, false, false);
  const int limit = form->menu->ClientHeight() - h(form, 10);
  const int bottomA = form->groupA->Top() + form->groupA->Height();
  EXPECT_LE(bottomA, limit);
  EXPECT_GT(bottomA + 5, limit);  // one pixel more for each of the five entries would not fit
  const int height = form->labelOf(1001)->Height();
  EXPECT_LT(height, u(form, 25));
  for (int tag : {1002, 1003, 1004, 10007}) EXPECT_EQ(form->labelOf(tag)->Height(), height) << tag;
}

TEST_F(PageFormLayoutTest, AGroupThatCannotFitEndsTheShrinking) {
  auto* form = newForm<PageForm>();
  // First in the column, without items, and as tall as the column.
  TPanel* tall = form->group("panelGruppeC", {10, 2, 170, 900});
  oLayout->FormLayoutPages(form, true, false, false);
  EXPECT_EQ(tall->Height(), 900);
  for (int tag : {1001, 1002, 1003, 1004}) EXPECT_EQ(form->labelOf(tag)->Height(), 0) << tag;
}

TEST_F(PageFormLayoutTest, TheFramePiecesFollowThePixelMaps) {
  PageForm* form = laidOutForm();
  const TColor B = ColorToRGB(layout().HGColorEingFenster_gc);
  const TColor S = this->S();
  const TColor d = layout::darker(S, 10);
  const auto rows = [](const TImage* image) {
    const QImage picture = image->Picture()->image();
    QList<QList<TColor>> colours;
    for (int y = 0; y < picture.height(); ++y) {
      colours.append(QList<TColor>());
      for (int x = 0; x < picture.width(); ++x) colours.last() << fromQColor(picture.pixelColor(x, y));
    }
    return colours;
  };
  using Rows = QList<QList<TColor>>;
  for (const char* name : {"imgEckeLO", "imgEckeRO"})
    EXPECT_EQ(rows(find<TImage>(form, QString::fromLatin1(name))), Rows({{B, B, d}, {B, d, S}, {d, S, S}})) << name;
  for (const char* name : {"imgEckeLU", "imgEckeRU"})
    EXPECT_EQ(rows(find<TImage>(form, QString::fromLatin1(name))), Rows({{d, S, S}, {B, d, S}, {B, B, d}})) << name;
  EXPECT_EQ(rows(find<TImage>(form, "imgEckeLinks")), Rows({{d, S, S}}));
  EXPECT_EQ(find<TImage>(form, "imgEckeLO")->BoundsRect().size(), QSize(3, 3));
  EXPECT_EQ(find<TShape>(form, "shapeMenueRechts1")->Pen()->Color(), layout::darker(B, 10));
  EXPECT_EQ(find<TShape>(form, "shapeMenueRechts3")->Pen()->Color(), layout().EingPanelColor_gc);
  EXPECT_EQ(find<TShape>(form, "shapeMenueOben")->Pen()->Color(), d);
  EXPECT_EQ(find<TShape>(form, "shapeMenueOben")->Height(), 1);
}

TEST_F(PageFormLayoutTest, WithoutStandardPagesOnlyTagsAndNamesAreColoured) {
  auto* form = newForm<PageForm>();
  auto* caption = build<TPanel>(form, "panelFarbe", form->bar, {0, 0, 50, 20});
  caption->SetTag(10001);
  auto* content = build<TPanel>(form, "panelInhalt", form->bar, {60, 0, 50, 20});
  content->SetTag(10002);
  auto* rand = build<TPanel>(form, "PanelRandRechts", form->bar, {120, 0, 10, 20});
  const int formHeight = form->Height();
  oLayout->FormLayoutPages(form, false, false, false);

  EXPECT_EQ(caption->Color(), layout().EingCaptionPanelColor_gc);
  EXPECT_EQ(content->Color(), layout().EingPanelColor_gc);
  EXPECT_EQ(content->Font()->Color(), layout().EingSchriftColor_gc);
  EXPECT_FALSE(rand->Visible());
  EXPECT_EQ(form->menu->Color(), layout::lighter(layout().HGColorEingFenster_gc, 25));
  EXPECT_NE(form->Form_scrollboxMenue, nullptr);
  // No menu arrangement, title band, frame pieces or labels.
  EXPECT_TRUE(form->groupA->Visible());
  EXPECT_EQ(form->groupA->Top(), 150);
  EXPECT_EQ(form->itemOf(1001)->Height(), 20 + 1);  // the new layout's extra pixel
  EXPECT_EQ(form->labelOf(1001), nullptr);
  EXPECT_EQ(find<TImage>(form, "imgEckeLO"), nullptr);
  EXPECT_EQ(form->Height(), formHeight);
  // The page titles stay, as title bands of their own.
  EXPECT_TRUE(find<TPanel>(form, "panelTitel1001")->Visible());
  EXPECT_EQ(find<TPanel>(form, "panelTitel1001")->Align(), alTop);
}

TEST_F(PageFormLayoutTest, AFormWithAScrollBoxKeepsItsPageControl) {
  auto* form = newForm<PageForm>();
  form->Form_HatScrollbox = true;
  oLayout->FormLayoutPages(form, true, false, false);
  EXPECT_EQ(form->pages->Parent(), form);
  EXPECT_EQ(form->pages->Align(), alClient);
  EXPECT_EQ(form->Form_scrollboxInhalt, nullptr);
}

TEST_F(PageFormLayoutTest, TheClassicLayoutLeavesTheMenuAsItIs) {
  layout().Layoutqy5_intern = 0;
  auto* form = newForm<PageForm>();
  oLayout->FormLayoutPages(form, true, false, false);
  EXPECT_TRUE(form->groupB->Visible());
  EXPECT_EQ(form->itemOf(1001)->Height(), 20);
  EXPECT_EQ(form->labelOf(1001), nullptr);
  EXPECT_EQ(form->menu->Parent(), form->Form_scrollboxMenue);
  EXPECT_TRUE(form->Form_scrollboxMenue->ParentColor());
}

}  // namespace
}  // namespace qy::test
