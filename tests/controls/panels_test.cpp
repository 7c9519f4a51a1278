/*
 * Tests the panel classes by reading back rendered pixels, bounds and recorded events. The tests
 * share one form with a client area of 800 by 600, which the fixture shows before a test body
 * runs, and a helper puts coloured panels on it at given bounds. Expected positions are in the
 * form's client coordinates, so they hold only for that client size. Colours are compared exactly,
 * including the blended ones of the shadow strips and what shows through a transparent panel.
 */
#include <gtest/gtest.h>

#include "controls/panels/vqbrow.h"
#include "controls/panels/vqpanel.h"
#include "controls/panels/vqshadowwnd.h"
#include "controls/panels/vqtranspanel.h"
#include "foundation/forms/vqform.h"
#include "tests/controls/controls_fixture.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

// The form comes from a member initializer, so it exists before the constructor body sizes and
// shows it.
class Panels : public ControlsFixture {
 protected:
  Panels() {
    form->SetBounds(50, 50, 820, 640);
    // Set after the outer bounds, so that the client area is exactly 800 by 600 whatever the frame
    // takes; the room AnimOpen finds depends on it.
    form->SetClientWidth(800);
    form->SetClientHeight(600);
    form->SetColor(clWhite);
    showForm(form);
  }
  ~Panels() override { form->Free(); }

  // The form becomes both owner and parent, and the returned pointer is only for use in the test.
  template <class P = TvqPanel>
  P* panel(QRect bounds, TColor colour = clWhite) {
    auto* p = new P(form);
    p->SetParent(form);
    p->SetBoundsRect(bounds);
    p->SetColor(colour);
    return p;
  }

  TvqForm* form = createForm<TvqForm>(Application);
};

TEST_F(Panels, OwnBevelColoursAndBorder) {
  auto* plain = new TPanel(form);
  plain->SetParent(form);
  plain->SetBounds(10, 10, 100, 50);
  plain->SetColor(clWhite);
  TvqPanel* own = panel({10, 70, 100, 50});
  EXPECT_EQ(grab(own), grab(plain));  // the default colours: the layer's panel

  own->SetLightColor(clRed);
  own->SetShadowColor(clBlue);
  QImage p = grab(own);
  EXPECT_EQ(pixelAt(p, 0, 0), clRed);
  EXPECT_EQ(pixelAt(p, 99, 49), clBlue);

  own->SetBorderColor(clLime);
  EXPECT_EQ(own->BevelOuter(), bvNone);
  p = grab(own);
  EXPECT_EQ(pixelAt(p, 0, 25), clLime);
  EXPECT_EQ(pixelAt(p, 99, 25), clLime);
  EXPECT_EQ(pixelAt(p, 1, 25), clWhite);
  own->SetBorderColor(clBlack);  // 0: no frame of its own
  EXPECT_EQ(pixelAt(grab(own), 0, 25), clWhite);
}

TEST_F(Panels, MousePanelTellsEnterAndLeaveWhileEnabled) {
  auto* p = panel<TvqMousePanel>({10, 10, 100, 50});
  QStringList seen;
  p->OnMouseEnter = [&](TObject*) { seen << QStringLiteral("enter"); };
  p->OnMouseLeave = [&](TObject*) { seen << QStringLiteral("leave"); };
  moveMouse(p, QPoint(10, 10));
  leaveMouse(p);
  p->SetEnabled(false);
  moveMouse(p, QPoint(10, 10));
  leaveMouse(p);
  EXPECT_EQ(seen, QStringList({QStringLiteral("enter"), QStringLiteral("leave")}));
}

// Beside the dock the panel is centred on it: a dock at y 300, 30 high, has its centre at 315, and
// 315 - 125 gives the top 190. In the first case 115 - 125 would be negative, so the top is 0. In
// the last case a left-aligned panel would reach from 600 to 900, past the client width of 800, so
// its right edge meets the dock's at 700.
TEST_F(Panels, AnimOpenFindsTheSideWithRoom) {
  const struct {
    enumAnimRichtung asked;
    QRect dock;
    enumAnimRichtung opened;
    QRect bounds;
  } cases[] = {
      // At the left edge: no room on the left, so to the right.
      {eAnimRichtungNachLinks, {0, 100, 100, 30}, eAnimRichtungNachRechts, {100, 0, 300, 250}},
      // Too wide for the right: below.
      {eAnimRichtungNachLinks, {0, 100, 600, 30}, eAnimRichtungNachUnten, {0, 130, 300, 250}},
      // Nor below: above.
      {eAnimRichtungNachLinks, {0, 500, 600, 30}, eAnimRichtungNachOben, {0, 250, 300, 250}},
      // The room on the right counts from the dock's right edge: 250 is too little.
      {eAnimRichtungNachRechts, {500, 300, 50, 30}, eAnimRichtungNachLinks, {200, 190, 300, 250}},
      // Asked and with room, at the minimum size, right-aligned above when
      // the left has more room.
      {eAnimRichtungNachOben, {600, 400, 100, 30}, eAnimRichtungNachOben, {400, 150, 300, 250}},
  };
  TvqPanel* dock = panel({0, 0, 10, 10}, clSilver);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.asked << " " << c.dock.x() << "," << c.dock.y());
    dock->SetBoundsRect(c.dock);
    // Starts smaller than the 300 by 250 it opens at, so the expected bounds show the minimum size
    // being applied.
    TvqPanel* p = panel({0, 0, 100, 100}, clYellow);
    p->Hide();
    p->AnimOpen(c.asked, dock);
    EXPECT_EQ(p->animRichtung, c.opened);
    EXPECT_EQ(p->BoundsRect(), c.bounds);
    EXPECT_TRUE(p->Visible());
    EXPECT_TRUE(p->Shadow());
    p->Free();
  }
}

TEST_F(Panels, AnimCloseSlidesOutTowardsWhereItCameFrom) {
  TvqPanel* dock = panel({0, 100, 100, 30}, clSilver);
  TvqPanel* p = panel({0, 0, 100, 100}, clYellow);
  p->AnimOpen(eAnimRichtungNachRechts, dock);
  const QRect open = p->BoundsRect();
  QList<QRect> steps;
  // Hooked up after AnimOpen, so that only the closing steps are recorded.
  p->OnResize = [&](TObject*) { steps << p->BoundsRect(); };
  p->AnimClose();
  EXPECT_FALSE(p->Visible());
  // With fewer than three steps the loop below would compare nothing and pass.
  ASSERT_GE(steps.size(), 3);
  // The left edge stays, the right edge moves left: out to the left.
  for (int i = 1; i + 1 < steps.size(); ++i) {
    EXPECT_EQ(steps[i].left(), open.left());
    EXPECT_LT(steps[i].width(), steps[i - 1].width());
  }
  // The slide changes the bounds only for the animation; the hidden panel has its open bounds
  // again. That is why the loop leaves out the last recorded step.
  EXPECT_EQ(p->BoundsRect(), open);
}

TEST_F(Panels, ShadowStripsDarkenWhatLiesUnder) {
  TvqPanel* p = panel({50, 50, 200, 100}, clWhite);
  p->SetShadow(true);
  TvqShadowWindow* right = p->RightShadow();
  TvqShadowWindow* bottom = p->BottomShadow();
  ASSERT_NE(right, nullptr);
  // Four pixels wide and starting four below the panel's top, it ends at the panel's bottom edge,
  // 150. The bottom strip runs on to 254 and so fills the corner.
  EXPECT_EQ(right->BoundsRect(), QRect(250, 54, 4, 96));
  EXPECT_EQ(bottom->BoundsRect(), QRect(54, 150, 200, 4));
  EXPECT_TRUE(right->Visible());
  QImage strip = grab(right);
  // 255 * 92 / 150 is 156, or 0x9C; at the outer edge 255 * 137 / 150 rounds to 233, or 0xE9.
  EXPECT_EQ(pixelAt(strip, 0, 50), 0x9C9C9C);  // white mixed 58/150 towards black
  EXPECT_EQ(pixelAt(strip, 3, 50), 0xE9E9E9);  // 13/150
  EXPECT_EQ(pixelAt(strip, 3, 0), clWhite);    // above the diagonal start
  strip = grab(bottom);
  EXPECT_EQ(pixelAt(strip, 100, 0), 0x9C9C9C);
  EXPECT_EQ(pixelAt(strip, 100, 3), 0xE9E9E9);

  // A dark window (luminance 57 or less) stays as it is.
  form->SetColor(0x202020);
  p->ShowShadow();
  EXPECT_EQ(pixelAt(grab(right), 0, 50), 0x202020);

  p->Hide();
  EXPECT_FALSE(right->Visible());
  TvqPanel* flat = panel({300, 50, 200, 4});
  flat->SetShadow(true);
  EXPECT_FALSE(flat->RightShadow()->Visible());  // under 5 pixels high
  EXPECT_TRUE(flat->BottomShadow()->Visible());
  EXPECT_EQ(TvqShadowWindow::luminance(0x404040), 60);
}

TEST_F(Panels, TransparentPanelShowsWhatLiesUnder) {
  panel({0, 0, 100, 300}, clRed);
  panel({100, 0, 100, 300}, clBlue);
  // Created last, so it lies over both stripes; its own yellow must not appear at the sampled
  // points, which are inside it.
  auto* glass = panel<TvqTransPanel>({50, 10, 40, 40}, clYellow);
  glass->SetBevelOuter(bvNone);
  EXPECT_EQ(pixelAt(grab(form), 60, 20), clRed);
  glass->SetLeft(120);
  EXPECT_EQ(pixelAt(grab(form), 130, 20), clBlue);
}

TEST_F(Panels, TheListPanelFollowsItsScalingForm) {
  auto* list = new TvqBrow(form);
  EXPECT_EQ(list->GetSkalForm(), form);
  TvqForm* other = createForm<TvqForm>(Application);
  list->SetSkalForm(other);
  EXPECT_EQ(list->GetSkalForm(), other);
  // Freeing the scaling form must make the list drop its pointer and fall back to the form that
  // owns it.
  other->Free();
  EXPECT_EQ(list->GetSkalForm(), form);
}

}  // namespace
}  // namespace qy::test
