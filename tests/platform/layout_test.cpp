// Alignment, anchors and scaling of controls.

#include <gtest/gtest.h>

#include "platform/widgets/form.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/window_layer.h"
#include "tests/fixtures/platform/qt_print.h"

namespace {

// Checks where controls end up once alignment, anchors or scaling has been applied, by comparing
// their bounds with numbers worked out by hand. Each test builds its tree of controls under the
// one form of the fixture, changes a size, a margin, a scale or a property of the parent, and
// reads the result back at once. Aligned panels come from panel(), while the anchor and scaling
// tests place theirs directly. Bounds are relative to the parent, so a nested control starts again
// from its parent's corner.
class Layout : public ::testing::Test {
 protected:
  // A new aligned panel goes where its position puts it among the others.
  TPanel* panel(TWinControl* parent, TAlign align, int height, int top = 0) {
    auto* p = new TPanel(form);
    p->SetParent(parent);
    p->SetBounds(0, top, 185, height);
    // Set last, when the parent and the position are known, since the position decides the place
    // among panels of the same alignment. The width given above does not survive alTop, alBottom
    // or alClient, which take it from the parent.
    p->SetAlign(align);
    return p;
  }

  // Declared before the form, so it is constructed first and destroyed last of the two.
  qy::WindowLayerScope layer;
  TForm* form = qy::createForm<TForm>(Application);
};

TEST_F(Layout, TopClientBottomFollowTheFormAndHiddenPanelsGiveTheirRoomAway) {
  form->SetClientWidth(400);
  form->SetClientHeight(300);
  TPanel* top = panel(form, alTop, 50);
  TPanel* bottom = panel(form, alBottom, 40);
  TPanel* client = panel(form, alClient, 10);
  TPanel* second = panel(form, alTop, 30, 100);  // below the first top panel
  form->Show();

  EXPECT_EQ(top->BoundsRect(), QRect(0, 0, 400, 50));
  EXPECT_EQ(second->BoundsRect(), QRect(0, 50, 400, 30));
  EXPECT_EQ(bottom->BoundsRect(), QRect(0, 260, 400, 40));
  // The client panel gets what the others leave, though it was aligned before the second top
  // panel: 300 - 50 - 30 - 40 = 180 high, from 50 + 30 = 80 down.
  EXPECT_EQ(client->BoundsRect(), QRect(0, 80, 400, 180));

  form->SetClientWidth(600);
  form->SetClientHeight(500);
  EXPECT_EQ(top->BoundsRect(), QRect(0, 0, 600, 50));
  EXPECT_EQ(bottom->BoundsRect(), QRect(0, 460, 600, 40));
  // The top panels keep their heights, so the growth goes to the client panel: 500 - 80 - 40 =
  // 380.
  EXPECT_EQ(client->BoundsRect(), QRect(0, 80, 600, 380));

  second->SetVisible(false);
  // The 30 pixels of the hidden panel go to the client panel, which moves up to 50 and grows from
  // 380 to 410.
  EXPECT_EQ(client->BoundsRect(), QRect(0, 50, 600, 410));
  second->SetVisible(true);
  // Shown again, the panel must return to its old place below the first top panel and not move
  // ahead of it.
  EXPECT_EQ(second->Top(), 50);
  EXPECT_EQ(client->BoundsRect(), QRect(0, 80, 600, 380));

  // A taller bottom panel takes its room from the client panel.
  bottom->SetHeight(100);
  EXPECT_EQ(bottom->BoundsRect(), QRect(0, 400, 600, 100));
  EXPECT_EQ(client->BoundsRect(), QRect(0, 80, 600, 320));
}

TEST_F(Layout, LeftRightAndClientShareTheInsideOfAPanelBorder) {
  form->SetClientWidth(300);
  form->SetClientHeight(200);
  TPanel* outer = panel(form, alClient, 0);
  // Without a bevel the border width alone narrows the inside, which leaves 290 x 190 starting at
  // (5, 5).
  outer->SetBevelOuter(bvNone);
  outer->SetBorderWidth(5);
  TPanel* left = panel(outer, alLeft, 0);
  left->SetWidth(60);
  TPanel* right = panel(outer, alRight, 0);
  right->SetWidth(40);
  TPanel* rest = panel(outer, alClient, 0);
  EXPECT_EQ(left->BoundsRect(), QRect(5, 5, 60, 190));
  // Right edge at 300 - 5 = 295, less the width of 40, gives 255. The client panel then fills 65
  // to 255, which is 190 wide.
  EXPECT_EQ(right->BoundsRect(), QRect(255, 5, 40, 190));
  EXPECT_EQ(rest->BoundsRect(), QRect(65, 5, 190, 190));
}

TEST_F(Layout, AlignedControlsKeepTheirMarginsFree) {
  form->SetClientWidth(300);
  form->SetClientHeight(200);
  TPanel* top = panel(form, alTop, 30);
  TPanel* right = panel(form, alRight, 0);
  right->SetWidth(20);
  TPanel* rest = panel(form, alClient, 0);
  top->SetMargins(QMargins(1, 2, 3, 4));
  top->SetAlignWithMargins(true);
  right->SetAlignWithMargins(true);  // 3 on every side at first
  // The margins lie outside the panel's own height: the width is 300 - 1 - 3 = 296, the height
  // stays 30, and the strip taken from the form is 2 + 30 + 4 = 36 high.
  EXPECT_EQ(top->BoundsRect(), QRect(1, 2, 296, 30));
  // Left is 300 - 3 - 20 = 277 and top is 36 + 3 = 39. Of the 164 pixels left below the top strip,
  // 3 above and 3 below stay free, so the height is 158.
  EXPECT_EQ(right->BoundsRect(), QRect(277, 39, 20, 158));
  // The right panel uses up 3 + 20 + 3 = 26 pixels, margins included, which leaves 274.
  EXPECT_EQ(rest->BoundsRect(), QRect(0, 36, 274, 164));
  rest->SetAlignWithMargins(true);
  // Changing margins that are already in use must lay the panel out again: one pixel at the top
  // moves it from 36 to 37 and shortens it to 163.
  rest->SetMargins(QMargins(0, 1, 0, 0));
  EXPECT_EQ(rest->BoundsRect(), QRect(0, 37, 274, 163));
  top->SetAlignWithMargins(false);
  EXPECT_EQ(top->BoundsRect(), QRect(0, 0, 300, 30));
}

// The form grows by 100 x 50 around four panels with the same starting bounds. An anchor on one
// side keeps the distance to that side, and anchors on two opposite sides stretch the panel: the
// width 40 becomes 140, the height 20 becomes 70. With no horizontal anchor the panel moves by
// half the growth, from 100 to 150.
TEST_F(Layout, AnchorsFollowTheParentsSize) {
  form->SetClientWidth(300);
  form->SetClientHeight(200);
  struct Case {
    TAnchors anchors;
    QRect after;
  };
  const Case cases[] = {
      {akLeft | akTop, QRect(100, 50, 40, 20)},
      {akRight | akBottom, QRect(200, 100, 40, 20)},
      {akLeft | akRight | akTop, QRect(100, 50, 140, 20)},
      {akTop | akBottom, QRect(150, 50, 40, 70)},  // neither left nor right: keeps its place relatively
  };
  QList<TPanel*> panels;
  for (const Case& c : cases) {
    auto* p = new TPanel(form);
    p->SetParent(form);
    p->SetBounds(100, 50, 40, 20);
    p->SetAnchors(c.anchors);
    panels.append(p);
  }
  form->SetClientWidth(400);
  form->SetClientHeight(250);
  for (qsizetype i = 0; i < panels.size(); ++i)
    EXPECT_EQ(panels[i]->BoundsRect(), cases[i].after) << "case " << i;
}

TEST_F(Layout, ScaleByScalesBoundsAndOwnFontsButKeepsTheFormsPositionAndAnchors) {
  form->SetBounds(10, 20, 200, 100);
  auto* p = new TPanel(form);
  p->SetParent(form);
  p->SetBounds(20, 10, 40, 20);
  p->SetAnchors(akRight | akTop);
  auto* label = new TLabel(form);
  label->SetParent(p);
  // With automatic sizing on, the text would decide the label's size and the scaled bounds could
  // not be checked.
  label->SetAutoSize(false);
  label->SetBounds(2, 2, 30, 10);
  form->Font()->SetHeight(-12);
  ASSERT_TRUE(label->ParentFont());

  form->ScaleBy(3, 2);
  EXPECT_EQ(form->BoundsRect(), QRect(10, 20, 300, 150));
  EXPECT_EQ(p->BoundsRect(), QRect(30, 15, 60, 30));
  EXPECT_EQ(label->BoundsRect(), QRect(3, 3, 45, 15));
  EXPECT_EQ(form->Font()->Height(), -18);
  // A label that follows its parent's font must not scale it a second time, which would give -27
  // instead of -18.
  EXPECT_EQ(label->Font()->Height(), -18);  // taken from the parent again
  EXPECT_TRUE(label->ParentFont());

  // Growing by exactly 10 shows which distance to the right edge the panel keeps: with the scaled
  // one it moves from 30 to 40.
  form->SetClientWidth(form->ClientWidth() + 10);  // the anchor rule is scaled too
  EXPECT_EQ(p->Left(), 40);
}

// A label sized to its text in a font of its own takes its new size from
// the scaled font, and keeps its scaled place when its parent is sized
// later.
TEST_F(Layout, ScaleByKeepsTheScaledPlaceOfALabelSizedToItsOwnFont) {
  form->SetBounds(0, 0, 400, 300);
  auto* label = new TLabel(form);
  label->SetParent(form);
  label->SetAutoSize(true);
  label->SetBounds(200, 160, 0, 0);
  label->SetCaption(QStringLiteral("1000"));
  label->Font()->SetHeight(-16);
  // Setting the height gave the label a font of its own, so ScaleBy has to scale this font itself.
  ASSERT_FALSE(label->ParentFont());
  const QSize before = label->BoundsRect().size();

  form->ScaleBy(1, 2);
  EXPECT_EQ(label->Font()->Height(), -8);
  EXPECT_EQ(label->BoundsRect().topLeft(), QPoint(100, 80));
  // The exact width depends on the font installed, so the test asks just that it shrinks.
  EXPECT_LT(label->Width(), before.width());
  form->SetClientWidth(form->ClientWidth() + 10);
  EXPECT_EQ(label->BoundsRect().topLeft(), QPoint(100, 80));
}

TEST_F(Layout, ScaleForPPIScalesAControlAndGivesItsTreeTheNewPixelsPerInch) {
  auto* p = new TPanel(form);
  p->SetParent(form);
  p->SetBounds(20, 10, 40, 20);
  auto* inner = new TPanel(form);
  inner->SetParent(p);
  inner->SetBounds(2, 4, 10, 8);
  auto* label = new TLabel(form);
  label->SetParent(inner);
  ASSERT_EQ(p->PixelsPerInch(), 96);

  // From 96 to 144 is a factor of 1.5, applied to the panel's position as well as its size, and to
  // the nested panel in the same way.
  p->ScaleForPPI(144);
  EXPECT_EQ(p->BoundsRect(), QRect(30, 15, 60, 30));
  EXPECT_EQ(inner->BoundsRect(), QRect(3, 6, 15, 12));
  EXPECT_EQ(inner->PixelsPerInch(), 144);
  EXPECT_EQ(label->Font()->PixelsPerInch(), 144);
  EXPECT_EQ(form->PixelsPerInch(), 96);  // the parent keeps its own

  // A font taken from the parent takes its pixels per inch along.
  label->SetParent(form);
  EXPECT_EQ(label->Font()->PixelsPerInch(), 96);
  EXPECT_EQ(qy::styleServices().activeStyleName(), QStringLiteral("Windows"));
  EXPECT_EQ(label->StyleElements(), kAllStyleElements);
}

TEST_F(Layout, ParentColorAndFontUntilSetOwnValues) {
  auto* p = new TPanel(form);
  p->SetParent(form);
  auto* label = new TLabel(form);
  label->SetParent(p);
  p->SetColor(clWhite);
  p->Font()->SetName(QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(label->Color(), clWhite);
  EXPECT_EQ(label->Font()->Name(), QStringLiteral("DejaVu Serif"));
  label->SetColor(clRed);
  // A size of its own detaches the label's font from the parent, but the name it had taken until
  // then, DejaVu Serif, stays.
  label->Font()->SetSize(20);
  p->SetColor(clBlue);
  p->Font()->SetName(QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(label->Color(), clRed);
  EXPECT_FALSE(label->ParentColor());
  EXPECT_EQ(label->Font()->Name(), QStringLiteral("DejaVu Serif"));
  // Following again takes the parent's present colour, blue, not the white the label had followed
  // before.
  label->SetParentColor(true);
  EXPECT_EQ(label->Color(), clBlue);
}

TEST_F(Layout, AutoSizedLabelFitsItsTextAndWrapsInItsWidth) {
  auto* label = new TLabel(form);
  label->SetParent(form);
  label->SetCaption(QStringLiteral("Short"));
  // Sizes are measured and compared with each other, so the test holds for whatever font is in
  // use.
  const int shortWidth = label->Width();
  const int lineHeight = label->Height();
  label->SetCaption(QStringLiteral("A much longer caption"));
  EXPECT_GT(label->Width(), shortWidth);
  EXPECT_EQ(label->Height(), lineHeight);
  label->SetCaption(QStringLiteral("two\r\nlines"));
  // A carriage return and line feed together count as one line break, so there are two lines and
  // not three.
  EXPECT_EQ(label->Height(), 2 * lineHeight);
  // Wrapping has to be on before the width is set, because without it the width follows the
  // caption. From here on the width stays and the height follows the text.
  label->SetWordWrap(true);
  label->SetWidth(shortWidth);
  label->SetCaption(QStringLiteral("word word word word word word"));
  EXPECT_EQ(label->Width(), shortWidth);
  EXPECT_GE(label->Height(), 3 * lineHeight);
}

}  // namespace
