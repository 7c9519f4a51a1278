/*
 * Exercises a panel that opens and closes by changing its height in steps, docked beside the
 * content or laid over it. Most tests fire the view's two timers by hand, the start delay and the
 * animation, so each step can be checked without waiting; one test lets them run in real time. A
 * request passes through an opening or closing state to an end state, and the fixture logs the
 * four events in order. Further tests cover the limits between the heights, the spacer behind an
 * overlay, scaling, and a mouse image that reports enter and leave.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "controls/panels/vqhorizsplitview.h"
#include "controls/panels/vqmouseimage.h"
#include "foundation/forms/vqform.h"
#include "platform/widgets/timer.h"
#include "tests/controls/controls_fixture.h"
#include "tests/fixtures/windows/picture_checks.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

// A view at the bottom or top of a 400 x 300 window, over a client panel,
// recording its events and its height after every tick.
class HorizSplitView : public ControlsFixture {
 protected:
  HorizSplitView() {
    form->SetBounds(50, 50, 420, 340);
    // The client size is set after the outer bounds, since the expected rectangles count on
    // exactly 400 x 300 inside the frame.
    form->SetClientWidth(400);
    form->SetClientHeight(300);
    showForm(form);
    view->SetParent(form);
    view->SetColor(clYellow);
    content->SetParent(form);
    // The content fills what the view leaves over, so its Top shows how much room the view takes.
    content->SetAlign(alClient);
    content->SetColor(clWhite);
    view->OnOpening = [this](TObject*) { events << QStringLiteral("opening"); };
    view->OnOpened = [this](TObject*) { events << QStringLiteral("opened"); };
    view->OnClosing = [this](TObject*) { events << QStringLiteral("closing"); };
    view->OnClosed = [this](TObject*) { events << QStringLiteral("closed"); };
  }
  ~HorizSplitView() override { form->Free(); }

  // One tick of the animation, as its timer would fire it.
  void tick() {
    // A failed ASSERT leaves only this helper, not the test that called it. Checking Enabled first
    // keeps a test from ticking an animation that has already stopped.
    TTimer* timer = view->AnimationTimer();
    ASSERT_TRUE(timer->Enabled());
    timer->OnTimer(timer);
  }
  // Ticks until the animation stops; the heights after each tick.
  QList<int> animate() {
    QList<int> heights;
    // The limit of 100 ticks ends the loop even if the animation never stops; the returned heights
    // then expose it.
    for (int i = 0; i < 100 && view->AnimationTimer()->Enabled(); ++i) {
      tick();
      heights << view->Height();
    }
    return heights;
  }
  // The start delay runs out.
  void delayEnds() {
    TTimer* timer = view->StartTimer();
    ASSERT_TRUE(timer->Enabled());
    timer->OnTimer(timer);
  }
  int bottomEdge() const { return view->Top() + view->Height(); }

  // The form must be declared before the view and the content, because members are initialised in
  // this order and both take it as owner.
  TvqForm* form = createForm<TvqForm>(Application);
  TvqHorizSplitView* view = new TvqHorizSplitView(form);
  TPanel* content = new TPanel(form);
  QStringList events;
};

TEST_F(HorizSplitView, StartsOpenedAtTheTopWithItsDefaults) {
  EXPECT_EQ(view->State(), hsvsOpened);
  EXPECT_TRUE(view->Opened());
  EXPECT_EQ(view->Align(), alTop);
  EXPECT_EQ(view->BoundsRect(), QRect(0, 0, 400, 50));
  EXPECT_EQ(view->OpenedHeight(), 50);
  EXPECT_EQ(view->CompactHeight(), 20);
  EXPECT_EQ(view->AnimationStep(), 20);
  EXPECT_EQ(view->AnimationDelay(), 15);
  EXPECT_EQ(view->AnimationTimer()->Interval(), 15);
  EXPECT_EQ(view->StartTimer()->Interval(), 500);
  EXPECT_FALSE(view->AnimationTimer()->Enabled());
  EXPECT_EQ(view->BevelOuter(), bvNone);
  EXPECT_EQ(content->Top(), 50);
}

TEST_F(HorizSplitView, ClosingInCompactStyleStopsAtTheCompactHeight) {
  // The close style decides where closing ends: at the compact height here, at 0 when collapsing.
  view->SetCloseStyle(hsvcCompact);
  view->Close(true);
  EXPECT_EQ(view->State(), hsvsClosing);
  EXPECT_TRUE(view->InAction());
  EXPECT_EQ(events, QStringList{QStringLiteral("closing")});
  // Each tick takes off the step of 20: 50, 30, then 20, where the last step is cut short at the
  // compact height.
  EXPECT_EQ(animate(), QList<int>({30, 20}));
  EXPECT_EQ(view->State(), hsvsClosed);
  EXPECT_EQ(events, QStringList({QStringLiteral("closing"), QStringLiteral("closed")}));
  EXPECT_EQ(content->Top(), 20);  // the docked view gives the room back

  events.clear();
  view->Open(true);
  EXPECT_FALSE(view->Opened());  // still opening
  // Opening is cut the same way: 20 + 20 = 40, and the next step stops at 50 instead of 60.
  EXPECT_EQ(animate(), QList<int>({40, 50}));
  EXPECT_TRUE(view->Opened());
  EXPECT_EQ(events, QStringList({QStringLiteral("opening"), QStringLiteral("opened")}));
  showsNothingByDesign(content);  // the test's stand-in for what the view docks to
  saveScreen(form, QStringLiteral("controls_split_view"));
}

TEST_F(HorizSplitView, ALaterDelayedRequestReplacesTheWaitingOne) {
  view->SetOpened(false);
  animate();
  ASSERT_EQ(view->Height(), 0);  // collapsed
  events.clear();

  view->Open(false);
  // The waiting request is kept in the timer's Tag, 1 for open and 0 for close, so a later request
  // overwrites the earlier one.
  EXPECT_EQ(view->StartTimer()->Tag(), 1);
  view->Close(false);
  EXPECT_EQ(view->StartTimer()->Tag(), 0);
  // What remains is a request to close a view that is already closed, so no animation starts and
  // no event is sent.
  delayEnds();
  EXPECT_FALSE(view->StartTimer()->Enabled());
  EXPECT_FALSE(view->AnimationTimer()->Enabled());
  EXPECT_EQ(view->State(), hsvsClosed);
  EXPECT_TRUE(events.isEmpty());

  // Closing an opening view turns it back.
  view->Open(true);
  // One tick raises the view from 0 to 20, so a single step back closes it. The log therefore has
  // no opened event between opening and closing.
  tick();
  view->Close(true);
  EXPECT_EQ(animate(), QList<int>({0}));
  EXPECT_EQ(events, QStringList({QStringLiteral("opening"), QStringLiteral("closing"), QStringLiteral("closed")}));
}

TEST_F(HorizSplitView, TheTimersRunByThemselves) {
  view->SetOpened(false);
  QElapsedTimer sinceAsked;
  sinceAsked.start();
  view->Open(false);
  // Closed until the start delay of half a second is over (a timer may
  // fire up to 5 % early, and the clocks count whole milliseconds).
  processEventsUntil([&] { return view->State() == hsvsOpening || view->Opened(); });
  // Five percent early would be 475 ms; 450 leaves some room for the clocks as well.
  EXPECT_GE(sinceAsked.elapsed(), 450);
  processEventsUntil([&] { return view->Opened(); });
  EXPECT_TRUE(view->Opened());
  EXPECT_EQ(view->Height(), 50);
  EXPECT_EQ(events.last(), QStringLiteral("opened"));
}

TEST_F(HorizSplitView, WithoutAnimationEveryChangeIsImmediate) {
  view->SetCloseStyle(hsvcCompact);
  // A delay of 0 switches the animation off; any later test step that wants ticks has to set a
  // delay above 0 again.
  view->SetAnimationDelay(0);
  EXPECT_FALSE(view->UseAnimation());
  view->Close(true);
  EXPECT_EQ(view->State(), hsvsClosed);
  EXPECT_EQ(view->Height(), 20);
  view->Open(true);
  EXPECT_EQ(view->Height(), 50);
  view->SetOpened(false);
  EXPECT_EQ(view->Height(), 20);
  // Only the end states are reported: without animation there is no opening or closing phase,
  // hence no event for one.
  EXPECT_EQ(events, QStringList({QStringLiteral("closed"), QStringLiteral("opened"), QStringLiteral("closed")}));
  EXPECT_FALSE(view->AnimationTimer()->Enabled());
  view->SetAnimationDelay(30);
  EXPECT_TRUE(view->UseAnimation());
  EXPECT_EQ(view->AnimationTimer()->Interval(), 30);
}

TEST_F(HorizSplitView, AtTheBottomTheBottomEdgeStays) {
  // Both modes run on the same view, so the end of the loop body has to restore the opened height,
  // the delay and the docked mode.
  for (const THorizSplitViewDisplayMode mode : {hsvmDocked, hsvmOverlay}) {
    SCOPED_TRACE(mode);
    view->SetPlacement(hsvpBottom);
    view->SetDisplayMode(mode);
    view->SetCloseStyle(hsvcCompact);
    ASSERT_EQ(bottomEdge(), 300);
    // Top and height must change together in each tick. If only the height changed, the lower edge
    // would leave 300 for the length of a step.
    const auto everyTick = [&] {
      while (view->AnimationTimer()->Enabled()) {
        tick();
        ASSERT_EQ(bottomEdge(), 300) << "at height " << view->Height();
      }
    };
    view->Close(true);
    everyTick();
    EXPECT_EQ(view->BoundsRect(), QRect(0, 280, 400, 20));
    view->Open(true);
    everyTick();
    EXPECT_EQ(view->BoundsRect(), QRect(0, 250, 400, 50));
    view->SetAnimationDelay(0);
    view->Close(true);
    EXPECT_EQ(view->BoundsRect(), QRect(0, 280, 400, 20));
    // A closed view takes on a new close style at once: the strip of 20 goes to height 0 with its
    // top at 300.
    view->SetCloseStyle(hsvcCollapse);
    EXPECT_EQ(view->BoundsRect(), QRect(0, 300, 400, 0));
    view->SetOpened(true);
    EXPECT_EQ(view->BoundsRect(), QRect(0, 250, 400, 50));
    // Height 80 moves the top up to 220 while the lower edge stays.
    view->SetOpenedHeight(80);
    EXPECT_EQ(bottomEdge(), 300);
    view->SetOpenedHeight(50);
    view->SetAnimationDelay(15);
    view->SetDisplayMode(hsvmDocked);
  }
}

TEST_F(HorizSplitView, EachHeightKeepsWithinTheOther) {
  view->SetCompactHeight(70);
  EXPECT_EQ(view->CompactHeight(), 50);  // cut to the opened height
  view->SetCompactHeight(20);
  view->SetOpenedHeight(10);
  EXPECT_EQ(view->OpenedHeight(), 20);  // raised to the compact height
  EXPECT_EQ(view->Height(), 20);        // and shown, being opened
  // Setting the height of an opened view also sets its opened height, so it returns to 60 the next
  // time it opens.
  view->SetHeight(60);
  EXPECT_EQ(view->OpenedHeight(), 60);
  EXPECT_EQ(view->Height(), 60);

  // The constraints limit both stored heights: 70 is cut to 40, and further down a compact height
  // of 5 is raised to 25. A limit of 0 means none.
  view->Constraints.MaxHeight = 40;
  view->SetOpenedHeight(70);
  EXPECT_EQ(view->OpenedHeight(), 40);
  view->Constraints.MaxHeight = 0;
  view->Constraints.MinHeight = 25;
  view->SetCompactHeight(5);
  EXPECT_EQ(view->CompactHeight(), 25);

  // A closed view shows a new compact height in compact style.
  view->Constraints.MinHeight = 0;
  view->SetCloseStyle(hsvcCompact);
  // Without animation Close finishes within the call, so the view is already closed when the
  // compact height changes.
  view->SetAnimationDelay(0);
  view->Close(true);
  view->SetCompactHeight(30);
  EXPECT_EQ(view->Height(), 30);
}

TEST_F(HorizSplitView, TheOverlaySpacerReservesTheClosedStrip) {
  // A further sibling makes the checks on the order of the controls meaningful: the spacer has to
  // come before it and the view after it.
  auto* other = new TPanel(form);
  other->SetParent(form);
  other->SetBounds(10, 100, 50, 50);
  for (const THorizSplitViewCloseStyle style : {hsvcCompact, hsvcCollapse}) {
    SCOPED_TRACE(style);
    view->SetCloseStyle(style);
    view->SetDisplayMode(hsvmOverlay);
    TWinControl* spacer = view->OverlayPadding();
    ASSERT_NE(spacer, nullptr);
    EXPECT_EQ(spacer->Parent(), form);
    EXPECT_EQ(form->Controls(0), spacer);  // behind all siblings
    EXPECT_EQ(spacer->Align(), alTop);
    // The spacer is as high as the closed view, even though the view is open here. In compact
    // style the opened view thus covers the content from 20 to 50.
    EXPECT_EQ(spacer->Height(), style == hsvcCompact ? 20 : 0);
    EXPECT_EQ(content->Top(), spacer->Height());  // the content lies under the view
    EXPECT_EQ(view->Align(), alNone);
    EXPECT_EQ(view->BoundsRect(), QRect(0, 0, 400, 50));
    EXPECT_EQ(form->Controls(form->ControlCount() - 1), view);  // over the others

    view->SetDisplayMode(hsvmDocked);
    EXPECT_EQ(view->OverlayPadding(), nullptr);
    EXPECT_EQ(view->Align(), alTop);
    EXPECT_EQ(content->Top(), 50);
  }

  // The spacer follows the view to another parent.
  view->SetDisplayMode(hsvmOverlay);
  // The pointer is kept across the change of parent, so the checks also show that the same spacer
  // moves along.
  TWinControl* spacer = view->OverlayPadding();
  view->SetParent(content);
  EXPECT_EQ(spacer->Parent(), content);
  EXPECT_EQ(content->Controls(0), spacer);
}

TEST_F(HorizSplitView, AScaleChangeMultipliesBothHeights) {
  const struct {
    // The defaults of 50 and 20 are multiplied by M / D. For 5/4 the opened height would be 62.5
    // and becomes 62, while the compact height is exactly 25.
    int M, D, opened, compact;
  } cases[] = {{2, 1, 100, 40}, {3, 1, 150, 60}, {1, 2, 25, 10}, {5, 4, 62, 25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.M << "/" << c.D);
    // Each case needs a fresh view, because a second scaling would start from the heights left by
    // the first.
    auto* scaled = new TvqHorizSplitView(form);
    scaled->SetParent(form);
    scaled->ScaleBy(c.M, c.D);
    EXPECT_EQ(scaled->OpenedHeight(), c.opened);
    EXPECT_EQ(scaled->CompactHeight(), c.compact);
    EXPECT_EQ(scaled->Height(), c.opened);
    scaled->Free();
  }
}

TEST_F(HorizSplitView, TheMouseImageTellsEnterAndLeaveWhileEnabled) {
  auto* image = new TvqMouseImage(form);
  image->SetParent(content);
  image->SetBounds(10, 10, 50, 50);
  QStringList seen;
  image->OnMouseEnter = [&](TObject* sender) { seen << QString::fromLatin1(sender == image ? "enter" : "?"); };
  image->OnMouseLeave = [&](TObject* sender) { seen << QString::fromLatin1(sender == image ? "leave" : "?"); };
  moveMouse(image, QPoint(5, 5));
  leaveMouse(image);
  // Disabled, the image reports neither event, so the log holds just the first pair.
  image->SetEnabled(false);
  moveMouse(image, QPoint(5, 5));
  leaveMouse(image);
  EXPECT_EQ(seen, QStringList({QStringLiteral("enter"), QStringLiteral("leave")}));
}

}  // namespace
}  // namespace qy::test
