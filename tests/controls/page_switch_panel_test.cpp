// The page-switch bar: its three groups laid out in the available width,
// and the right group's buttons folding into the "mehr ..." menu.

#include <gtest/gtest.h>

#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/vqpaintflowpanel.h"
#include "controls/panels/vqseitenschalterpanel.h"
#include "foundation/forms/vqform.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/menus.h"
#include "tests/controls/controls_fixture.h"
#include "tests/fixtures/windows/picture_checks.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

// A window with a bottom panel holding a page-switch bar of three groups:
// two buttons on the left, one in the middle, four on the right.
class PageSwitchWindow : public TvqForm {
 public:
  explicit PageSwitchWindow(TComponent* owner) : TvqForm(owner) {
    SetCaption(QStringLiteral("Seitenschalter"));
    SetBounds(20, 20, 900, 200);
    SetColor(clWhite);
    bottom = build<TPanel>(this, "panelbuttonsqy4", this, {0, 100, 900, 60}, alBottom);
    bottom->SetBevelOuter(bvNone);
    bottom->SetColor(0xF0E8E0);
    bar = new TvqSeitenschalterPanel(this);
    bar->SetParent(bottom);
    left = group(1, fsLeftRightTopBottom);
    middle = group(2, fsLeftRightTopBottom);
    right = group(3, fsRightLeftTopBottom);
    for (const char* caption : {"&Neu|Liste", "&Ändern"}) button(left, caption, 90);
    button(middle, "Suche", 80);
    for (const char* caption : {"&Export", "&Drucken", "&Statistik", "&Optionen"}) button(right, caption, 100);
  }

  TvqPaintFlowPanel* group(int tag, TFlowStyle style) {
    auto* flow = new TvqPaintFlowPanel(this);
    flow->SetParent(bar);
    flow->SetTag(tag);
    flow->SetFlowStyle(style);
    flow->SetParentColor(true);
    return flow;
  }
  TvqBitBtn* button(TvqPaintFlowPanel* flow, const char* caption, int width) {
    auto* b = new TvqBitBtn(this);
    b->SetParent(flow);
    b->SetBounds(0, 0, width, 35);
    b->SetCaption(QString::fromUtf8(caption));
    b->OnClick = [this, b](TObject*) { clicked << b->Caption(); };
    buttons << b;
    return b;
  }

  TPanel* bottom;
  TvqSeitenschalterPanel* bar;
  TvqPaintFlowPanel *left, *middle, *right;
  QList<TvqBitBtn*> buttons;  // left, middle, right in order
  QStringList clicked;
};

class PageSwitchPanel : public ControlsFixture {
 protected:
  PageSwitchPanel() {
    showForm(form);
    showsNothingByDesign(form);  // a window for the one bar
  }
  ~PageSwitchPanel() override { form->Free(); }

  // The right edge of a control in the bar's pixels.
  int rightEdgeInBar(TControl* c) const {
    return form->bar->ScreenToClient(c->ClientToScreen(QPoint(c->Width(), 0))).x();
  }
  QList<TvqBitBtn*> rightButtons() const { return form->buttons.mid(3); }
  QStringList menuCaptions() const {
    QStringList captions;
    if (TPopupMenu* menu = form->bar->menueweitere)
      for (int i = 0; i < menu->Items()->Count(); ++i) captions << menu->Items()->Items(i)->Caption();
    return captions;
  }
  void resize(int width) { form->SetClientWidth(width); }

  PageSwitchWindow* form = createForm<PageSwitchWindow>(Application);
};

TEST_F(PageSwitchPanel, WideEnoughEveryButtonShowsAndTheRightGroupKeepsToTheRight) {
  form->bar->Init(form, 1, true, nullptr, nullptr);
  form->bar->Update();
  const int W = form->bottom->ClientWidth();
  EXPECT_EQ(form->bar->Align(), alTop);
  EXPECT_EQ(form->bar->fpuntenrechts, form->right);
  for (TvqBitBtn* b : form->buttons) EXPECT_TRUE(b->Showing()) << b->Caption().toStdString();
  EXPECT_EQ(rightEdgeInBar(rightButtons()[0]), W);  // the first flows from the right edge
  // The right group shrank to its buttons plus 10, keeping its right edge.
  EXPECT_EQ(form->right->Width(), 4 * 100 + 10);
  EXPECT_EQ(form->right->Left() + form->right->Width(), W);
  EXPECT_EQ(form->left->Left(), 0);
  EXPECT_EQ(form->left->Width(), 2 * 90 + 20);  // with the safety margin
  EXPECT_EQ(form->middle->Left(), form->left->Width() + 1);
  ASSERT_NE(form->bar->btnWeitere.get(), nullptr);  // made for the right group, hidden
  EXPECT_FALSE(form->bar->btnWeitere->Visible());
  EXPECT_EQ(form->bar->Height(), 35);
  saveScreen(form, QStringLiteral("controls_page_switch_wide"));

  // An unimportant button folds at level 1 even when there is room.
  rightButtons()[2]->unwichtig = true;
  form->bar->Update();
  EXPECT_FALSE(rightButtons()[2]->Visible());
  EXPECT_TRUE(rightButtons()[2]->unsichtbar);
  EXPECT_TRUE(form->bar->btnWeitere->Visible());
  EXPECT_EQ(form->bar->btnWeitere->Caption(), QStringLiteral("mehr ..."));
  EXPECT_EQ(form->bar->btnWeitere->vqKind(), bkZusatz);
  EXPECT_TRUE(form->bar->btnWeitere->wichtig);
  EXPECT_EQ(menuCaptions(), QStringList({QStringLiteral("Statistik")}));

  // A folded button the window hides leaves the menu; shown again, it
  // folds again.
  rightButtons()[2]->Hide();
  form->bar->Update();
  EXPECT_FALSE(rightButtons()[2]->Visible());
  EXPECT_TRUE(menuCaptions().isEmpty());
  EXPECT_FALSE(form->bar->btnWeitere->Visible());
  rightButtons()[2]->Show();
  form->bar->Update();
  EXPECT_FALSE(rightButtons()[2]->Visible());
  EXPECT_EQ(menuCaptions(), QStringList({QStringLiteral("Statistik")}));
}

TEST_F(PageSwitchPanel, NarrowingFoldsTheRightGroupIntoTheMenuAndWideningShowsItAgain) {
  form->bar->Init(form, 1, true, nullptr, nullptr);
  rightButtons()[1]->wichtig = true;
  form->bar->Update();
  resize(560);  // the right group would wrap
  const QList<TvqBitBtn*> right = rightButtons();
  EXPECT_TRUE(right[1]->Visible());  // important: never folded
  for (TvqBitBtn* b : {right[0], right[2], right[3]}) EXPECT_FALSE(b->Visible()) << b->Caption().toStdString();
  EXPECT_EQ(menuCaptions(), QStringList({QStringLiteral("Export"), QStringLiteral("Statistik"), QStringLiteral("Optionen")}));
  TvqBitBtn* more = form->bar->btnWeitere;
  ASSERT_TRUE(more->Visible());
  EXPECT_EQ(form->right->AnzahlZeilen(), 1);
  for (TvqPaintFlowPanel* g : {form->left, form->middle, form->right}) EXPECT_GE(g->Width(), 0);
  saveScreen(form, QStringLiteral("controls_page_switch_narrow"));

  // Choosing a folded button's item runs the button's click.
  click(more);
  TMenuItem* statistik = form->bar->menueweitere->Items()->Items(1);
  ASSERT_TRUE(chooseMenuItem(statistik));
  processEventsUntil([&] { return !form->clicked.isEmpty(); });
  EXPECT_EQ(form->clicked, QStringList({QStringLiteral("&Statistik")}));

  resize(900);
  for (TvqBitBtn* b : right) EXPECT_TRUE(b->Visible()) << b->Caption().toStdString();
  EXPECT_FALSE(more->Visible());  // its menu is empty
  EXPECT_TRUE(menuCaptions().isEmpty());
}

// The narrowest bar in which the important buttons stay whole: the left
// and middle groups on one row beside the widest of them.
TEST_F(PageSwitchPanel, AtItsNarrowestWidthTheImportantButtonsStayWhole) {
  form->bar->Init(form, 1, true, nullptr, nullptr);
  const QList<TvqBitBtn*> right = rightButtons();
  right[1]->wichtig = true;
  right[3]->wichtig = true;
  right[3]->SetWidth(140);
  form->bar->Update();
  const int narrowest = form->bar->kleinsteBreite();
  EXPECT_EQ(narrowest, (2 * 90 + 20) + (80 + 20) + (140 + 20));
  resize(narrowest);
  for (TvqBitBtn* b : {right[1], right[3]}) {
    EXPECT_TRUE(b->Visible()) << b->Caption().toStdString();
    EXPECT_GE(b->Left(), 0) << b->Caption().toStdString();
    EXPECT_LE(b->Left() + b->Width(), form->right->Width()) << b->Caption().toStdString();
  }
  EXPECT_GE(form->right->Left(), 0);
  EXPECT_EQ(form->right->Left() + form->right->Width(), form->bottom->ClientWidth());
  saveScreen(form, QStringLiteral("controls_page_switch_narrowest"));
}

TEST_F(PageSwitchPanel, FoldedCaptionsLoseAccessKeysAndLineBreaks) {
  // A right group of one button that must fold.
  form->bar->Init(form, 1, true, nullptr, nullptr);
  for (TvqBitBtn* b : rightButtons()) b->SetParent(form->middle);
  form->buttons[0]->SetParent(form->right);
  form->buttons[0]->unwichtig = true;
  form->bar->Update();
  EXPECT_EQ(menuCaptions(), QStringList({QStringLiteral("NeuListe")}));
  form->bar->menueweitere->Items()->Items(0)->Click();
  EXPECT_EQ(form->clicked, QStringList({QStringLiteral("&Neu|Liste")}));
}

TEST_F(PageSwitchPanel, SqueezedGroupsWrapIntoTwoRowsWithoutFolding) {
  // Fold level 0: the right group takes two rows, the left and middle
  // groups narrow to two rows; no group gets a negative width.
  form->bar->Init(form, 0, true, nullptr, nullptr);
  for (TvqBitBtn* b : form->buttons.mid(3, 2)) b->SetParent(form->middle);
  form->bar->Update();
  resize(420);
  EXPECT_EQ(form->middle->Width(), 80 + 100 + 20);  // the wider half: the first two of three
  EXPECT_EQ(form->middle->AnzahlZeilen(), 2);
  EXPECT_EQ(form->left->Width(), 90 + 20);
  EXPECT_EQ(form->left->AnzahlZeilen(), 2);
  for (TvqBitBtn* b : form->buttons) EXPECT_TRUE(b->Visible());
  EXPECT_EQ(form->bar->Height(), form->bar->getAutoheight());
  EXPECT_GE(form->bar->Height(), 2 * 35);
  resize(60);
  for (TvqPaintFlowPanel* g : {form->left, form->middle, form->right}) EXPECT_GE(g->Width(), 0);
}

TEST_F(PageSwitchPanel, FlowPanelMeasuresItsRows) {
  auto* flow = new TvqPaintFlowPanel(form);
  flow->SetParent(form);
  flow->SetBounds(0, 0, 60, 10);
  flow->sicherheitsabstand = 20;
  EXPECT_EQ(flow->getMaxWidth(), 0);
  EXPECT_EQ(flow->getHalbeBreite(), 0);
  EXPECT_EQ(flow->AnzahlZeilen(), 0);
  QList<TvqBitBtn*> buttons;
  for (int width : {50, 60, 40, 55}) {
    buttons << new TvqBitBtn(form);
    buttons.last()->SetParent(flow);
    buttons.last()->SetBounds(0, 0, width, 30);
  }
  buttons[3]->SetAlignWithMargins(true);  // margins count only with an alignment
  buttons[3]->SetMargins(QMargins(5, 0, 5, 0));
  EXPECT_EQ(flow->getMaxWidth(), 50 + 60 + 40 + 55 + 20);
  EXPECT_EQ(flow->getHalbeBreite(), 50 + 60 + 20);
  EXPECT_EQ(flow->AnzahlZeilen(), 3);  // four rows, counted up to three
  EXPECT_EQ(flow->Height(), 4 * 30);  // its rows
  buttons[1]->Hide();
  EXPECT_EQ(flow->getHalbeBreite(), 50 + 40 + 20);  // of the visible ones

  // The right group's shrinking keeps its right edge.
  flow->SetBounds(100, 0, 60, flow->Height());
  flow->SetWidthOrMargins(500, 2);
  EXPECT_EQ(flow->Width(), 50 + 40 + 55 + 5 + 5 + 10);  // a button's margins count here
  EXPECT_EQ(flow->Left() + flow->Width(), 600);
  flow->SetWidthOrMargins(120, 0);  // the others keep what they are given
  EXPECT_EQ(flow->Width(), 120);
}

}  // namespace
}  // namespace qy::test
