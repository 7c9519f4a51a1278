/*
 * Runs a panel's opening and closing as a state machine with two timers. A request tags the start
 * timer and is carried out at once or when that timer fires. It then enters a moving state, in
 * which the animation timer steps the height until the target is reached and the final state is
 * set. Without animation ChangeState sets the final height itself. Height changes end in
 * SetBounds, which applies the limits, and the overlay spacer is kept in step with the closed
 * height.
 */
#include "controls/panels/vqhorizsplitview.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/custom_control.h"
#include "platform/widgets/timer.h"

namespace {

constexpr int kStartDelayMilliseconds = 500;

// Divides as double so that the fraction is rounded, not cut; in the default rounding mode a tie
// goes to the even number: 50 at 5/4 is 62.5 and gives 62.
int scaledHeight(int h, int M, int D) { return static_cast<int>(std::nearbyint(static_cast<double>(h) * M / D)); }

}  // namespace

TCustomHorizSplitView::TCustomHorizSplitView(TComponent* AOwner) : TPanel(AOwner) {
  // Opaque and buffered, so that the animation does not flicker.
  SetParentBackground(false);
  SetDoubleBuffered(true);
  SetBevelOuter(bvNone);
  // The class's own SetHeight would do nothing here, as the value already equals FOpenedHeight.
  TPanel::SetHeight(FOpenedHeight);
  SetAlign(alTop);
  FAnimationTimer = new TTimer(this);
  FAnimationTimer->SetEnabled(false);
  FAnimationTimer->SetInterval(FAnimationDelay);
  FAnimationTimer->OnTimer = [this](TObject*) { animationTick(); };
  FStartTimer = new TTimer(this);
  FStartTimer->SetEnabled(false);
  FStartTimer->SetInterval(kStartDelayMilliseconds);
  FStartTimer->OnTimer = [this](TObject*) { changeNow(); };
}

// ---- Requests

void TCustomHorizSplitView::Open(bool sofort) { request(1, sofort); }
void TCustomHorizSplitView::Close(bool sofort) { request(0, sofort); }

void TCustomHorizSplitView::request(int tag, bool sofort) {
  // The tag is overwritten even while an earlier request waits, so the latest one is carried out.
  FStartTimer->SetTag(tag);
  FStartTimer->SetEnabled(false);
  if (sofort)
    changeNow();
  else
    FStartTimer->SetEnabled(true);
}

void TCustomHorizSplitView::changeNow() {
  // Stopped first, so that one request is not repeated at every interval.
  FStartTimer->SetEnabled(false);
  if (FStartTimer->Tag() == 1)
    openNow();
  else
    closeNow();
}

void TCustomHorizSplitView::openNow() {
  // A closing view may turn round and opens from the height it has reached; one that is open or
  // opening ignores the request.
  if (FState == hsvsClosed || FState == hsvsClosing) ChangeState(FUseAnimation ? hsvsOpening : hsvsOpened);
}

void TCustomHorizSplitView::closeNow() {
  if (FState == hsvsOpened || FState == hsvsOpening) ChangeState(FUseAnimation ? hsvsClosing : hsvsClosed);
}

void TCustomHorizSplitView::SetOpened(bool v) {
  // No check of the state: with animation, setting true on an opened view passes through
  // hsvsOpening again, and the first tick ends it, firing both events.
  if (FUseAnimation)
    ChangeState(v ? hsvsOpening : hsvsClosing);
  else
    ChangeState(v ? hsvsOpened : hsvsClosed);
}

// ---- States and the animation

void TCustomHorizSplitView::fire(const TNotifyEvent& event) {
  if (event && !Destroying()) event(this);
}

void TCustomHorizSplitView::ChangeState(THorizSplitViewState s) {
  // Stored before any event fires, so a handler reading State() sees the new state.
  FState = s;
  if (FUseAnimation) {
    FAnimationTimer->SetEnabled(s == hsvsOpening || s == hsvsClosing);
    switch (s) {
      case hsvsOpened: fire(OnOpened); break;
      case hsvsOpening: fire(OnOpening); break;
      case hsvsClosed: fire(OnClosed); break;
      case hsvsClosing: fire(OnClosing); break;
    }
    // The height is not touched here, as the ticks have already brought it to its end value.
    return;
  }
  // Without animation every state but hsvsOpened takes the closed height.
  if (s == hsvsOpened) {
    setViewHeight(FOpenedHeight);
    fire(OnOpened);
  } else {
    setViewHeight(closedHeight());
    fire(OnClosed);
  }
}

void TCustomHorizSplitView::animationTick() {
  switch (FState) {
    case hsvsOpened:
    // Stops a timer left running when the animation was switched off midway, since ChangeState
    // then no longer touches it.
    case hsvsClosed: FAnimationTimer->SetEnabled(false); return;
    case hsvsOpening: {
      // The last step is cut to fit: from 0 to 50 in steps of 20 the heights are 20, 40, 50.
      const int h = std::min(Height() + FAnimationStep, FOpenedHeight);
      setViewHeight(h);
      if (h == FOpenedHeight) ChangeState(hsvsOpened);
      return;
    }
    case hsvsClosing: {
      // Read at each tick, so a new close style or compact height redirects a closing under way.
      // From 50 to a compact 20 the heights are 30, 20.
      const int floor = closedHeight();
      const int h = std::max(std::min(Height() - FAnimationStep, FOpenedHeight), floor);
      setViewHeight(h);
      if (h == floor) ChangeState(hsvsClosed);
      return;
    }
  }
}

void TCustomHorizSplitView::setViewHeight(int h) {
  const QRect b = BoundsRect();
  // The bottom edge stays for any change of height, also from a height
  // that is not the one the state would have.
  const int top = FPlacement == hsvpBottom ? b.top() + b.height() - h : b.top();
  SetBounds(b.left(), top, b.width(), h);
}

// ---- Heights

void TCustomHorizSplitView::SetOpenedHeight(int v) {
  if (v == FOpenedHeight) return;
  v = std::max(v, FCompactHeight);
  // Applied last, so the maximum wins over the compact height.
  if (Constraints.MaxHeight > 0) v = std::min(v, Constraints.MaxHeight);
  FOpenedHeight = v;
  // An opening under way needs no call, as its next tick reads the new target.
  if (FState == hsvsOpened) setViewHeight(FOpenedHeight);
}

void TCustomHorizSplitView::SetCompactHeight(int v) {
  if (v == FCompactHeight) return;
  v = std::max(v, Constraints.MinHeight);
  // Applied last, so the opened height wins over the minimum.
  v = std::min(v, FOpenedHeight);
  FCompactHeight = v;
  // With hsvcCollapse the value is only stored, ready for a later change of style.
  if (FCloseStyle != hsvcCompact) return;
  if (FOverlayPadding) FOverlayPadding->SetHeight(v);
  if (FState == hsvsClosed || FState == hsvsClosing) setViewHeight(v);
}

void TCustomHorizSplitView::SetHeight(int v) {
  if (v != FOpenedHeight) SetOpenedHeight(v);
}

void TCustomHorizSplitView::SetAnimationDelay(int v) {
  if (v == FAnimationDelay) return;
  FAnimationDelay = static_cast<std::uint16_t>(v);
  // A delay other than 0 also switches on an animation that SetUseAnimation had turned off.
  FUseAnimation = v != 0;
  FAnimationTimer->SetInterval(v);
}

void TCustomHorizSplitView::ConstrainedResize(int& MinHeight, int& MaxHeight) {
  // Overwrites the stored heights, so loosening the limits later does not bring the old values
  // back.
  for (int* h : {&FOpenedHeight, &FCompactHeight}) {
    if (MaxHeight > 0 && *h > MaxHeight)
      *h = MaxHeight;
    else if (MinHeight > 0 && *h < MinHeight)
      *h = MinHeight;
  }
}

void TCustomHorizSplitView::SetBounds(int left, int top, int width, int height) {
  // Copies, so an override of ConstrainedResize can change the limits for this call and leave
  // Constraints alone.
  int minHeight = Constraints.MinHeight, maxHeight = Constraints.MaxHeight;
  ConstrainedResize(minHeight, maxHeight);
  if (maxHeight > 0 && height > maxHeight) height = maxHeight;
  if (minHeight > 0 && height < minHeight) height = minHeight;
  TPanel::SetBounds(left, top, width, height);
}

void TCustomHorizSplitView::ChangeScale(int M, int D) {
  TPanel::ChangeScale(M, D);
  if (M == D || D == 0) return;
  // Each height through its setter, the one that grows first, so that
  // neither is cut to the other's old value.
  const int compact = scaledHeight(FCompactHeight, M, D), opened = scaledHeight(FOpenedHeight, M, D);
  // From 20 and 50 at factor 3 the targets are 60 and 150; setting the compact height first would
  // cut it to 50.
  if (opened >= FOpenedHeight) {
    SetOpenedHeight(opened);
    SetCompactHeight(compact);
  } else {
    SetCompactHeight(compact);
    SetOpenedHeight(opened);
  }
}

// ---- Close style, display mode and placement

void TCustomHorizSplitView::SetCloseStyle(THorizSplitViewCloseStyle v) {
  if (v == FCloseStyle) return;
  FCloseStyle = v;
  if (FState == hsvsOpened) {
    // The opened view keeps its height; only the strip reserved beneath it changes.
    if (FOverlayPadding) FOverlayPadding->SetHeight(closedHeight());
  } else if (FState == hsvsClosed) {
    if (FOverlayPadding) FOverlayPadding->SetHeight(closedHeight());
    setViewHeight(closedHeight());
  }
}

void TCustomHorizSplitView::holdOverlayBounds(const QRect& remembered) {
  // Alignment goes first, as an aligned control has its bounds set by the parent.
  SetAlign(alNone);
  if (FPlacement == hsvpBottom) {
    SetAnchors(akLeft | akRight | akBottom);
    // A closed view lies exactly on the strip its spacer keeps free, so it takes the spacer's top.
    if (FState == hsvsClosed && FOverlayPadding)
      SetBounds(remembered.left(), FOverlayPadding->Top(), remembered.width(), Height());
    else
      SetBoundsRect(remembered);
  } else {
    SetAnchors(akLeft | akTop | akRight);
    SetBoundsRect(remembered);
  }
}

void TCustomHorizSplitView::SetDisplayMode(THorizSplitViewDisplayMode v) {
  if (v == FDisplayMode) return;
  FDisplayMode = v;
  if (v == hsvmDocked) {
    SetAlign(FPlacement == hsvpTop ? alTop : alBottom);
    if (FOverlayPadding) FOverlayPadding->Free();
    return;
  }
  // Taken before the spacer joins the parent, whose layout may then shift the still aligned view.
  const QRect remembered = BoundsRect();
  auto* spacer = new TCustomControl(this);
  FOverlayPadding = spacer;
  spacer->SetParentColor(true);
  spacer->SetParent(Parent());
  // With hsvcCollapse this is 0, and the siblings get the whole area.
  spacer->SetHeight(closedHeight());
  spacer->SetAlign(FPlacement == hsvpTop ? alTop : alBottom);
  spacer->SendToBack();
  holdOverlayBounds(remembered);
  // Over the controls beside the spacer.
  BringToFront();
}

void TCustomHorizSplitView::SetPlacement(THorizSplitViewPlacement v) {
  if (v == FPlacement) return;
  FPlacement = v;
  if (v == hsvpBottom) {
    SetAlign(alBottom);
  } else {
    SetAlign(alTop);
    SetLeft(0);
  }
  if (FDisplayMode != hsvmOverlay) return;
  // In overlay mode the alignment set above is only passing: the bounds are read first, then held
  // by anchors.
  holdOverlayBounds(BoundsRect());
  if (FOverlayPadding) FOverlayPadding->SetAlign(v == hsvpTop ? alTop : alBottom);
}

void TCustomHorizSplitView::SetParent(TWinControl* parent) {
  TPanel::SetParent(parent);
  if (!FOverlayPadding) return;
  // The spacer must share the view's parent to reserve room there, and goes behind its new
  // siblings.
  FOverlayPadding->SetParent(parent);
  FOverlayPadding->SendToBack();
}
