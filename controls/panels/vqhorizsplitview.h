#pragma once
// TvqHorizSplitView: a panel that opens and closes in the vertical
// direction. It sits at the top or the bottom of its parent (Placement),
// docked into the parent's alignment or laid over the controls there
// (DisplayMode), and closes either to nothing or to a compact strip
// (CloseStyle). Opening and closing run as an animation of AnimationStep
// pixels every AnimationDelay milliseconds (a delay of 0: at once); Open
// and Close with sofort = false wait 500 ms first, and a later request
// replaces a waiting one. At the bottom placement the bottom edge stays
// where it is while the height changes.
//
// In overlay mode a spacer control (OverlayPadding) keeps the compact strip
// free in the parent, behind all siblings, while the view lies over the
// other controls.
//
// Every change of state goes through ChangeState, which fires OnOpening,
// OnOpened, OnClosing or OnClosed.

#include <cstdint>

#include "platform/widgets/component_ref.h"
#include "platform/widgets/panel.h"

class TTimer;

enum THorizSplitViewDisplayMode : std::uint8_t { hsvmDocked, hsvmOverlay };
enum THorizSplitViewCloseStyle : std::uint8_t { hsvcCollapse, hsvcCompact };
enum THorizSplitViewPlacement : std::uint8_t { hsvpTop, hsvpBottom };
enum THorizSplitViewState : std::uint8_t { hsvsOpened, hsvsOpening, hsvsClosed, hsvsClosing };

// Height limits of a view; 0 sets none.
struct THorizSplitViewConstraints {
  int MinHeight = 0;
  int MaxHeight = 0;
};

class TCustomHorizSplitView : public TPanel {
 public:
  explicit TCustomHorizSplitView(TComponent* AOwner);

  // Ask for opening or closing, at once or after the 500 ms delay.
  void Open(bool sofort);
  void Close(bool sofort);
  // Opening or closing.
  bool InAction() const { return FState == hsvsOpening || FState == hsvsClosing; }
  THorizSplitViewState State() const { return FState; }

  // True only in hsvsOpened. Setting it starts opening or closing (with
  // animation) or opens or closes at once, whatever the state.
  bool Opened() const { return FState == hsvsOpened; }
  void SetOpened(bool v);

  int OpenedHeight() const { return FOpenedHeight; }
  // At least the compact height, at most the maximum height.
  void SetOpenedHeight(int v);
  int CompactHeight() const { return FCompactHeight; }
  // At least the minimum height, at most the opened height.
  void SetCompactHeight(int v);
  // A new height becomes the opened height (shown at once when opened).
  void SetHeight(int v);
  int AnimationDelay() const { return FAnimationDelay; }
  // 0 switches the animation off.
  void SetAnimationDelay(int v);
  int AnimationStep() const { return FAnimationStep; }
  void SetAnimationStep(int v) { FAnimationStep = static_cast<std::uint16_t>(v); }
  bool UseAnimation() const { return FUseAnimation; }
  void SetUseAnimation(bool v) { FUseAnimation = v; }
  THorizSplitViewCloseStyle CloseStyle() const { return FCloseStyle; }
  void SetCloseStyle(THorizSplitViewCloseStyle v);
  THorizSplitViewDisplayMode DisplayMode() const { return FDisplayMode; }
  void SetDisplayMode(THorizSplitViewDisplayMode v);
  THorizSplitViewPlacement Placement() const { return FPlacement; }
  void SetPlacement(THorizSplitViewPlacement v);
  THorizSplitViewConstraints Constraints;

  // The spacer of the overlay mode, nullptr in docked mode.
  TWinControl* OverlayPadding() const { return FOverlayPadding.get(); }
  // The timers: the animation's ticks, and the delay before a requested
  // change (its tag 1 for opening, 0 for closing).
  TTimer* AnimationTimer() const { return FAnimationTimer; }
  TTimer* StartTimer() const { return FStartTimer; }

  void SetParent(TWinControl* parent) override;
  void SetBounds(int left, int top, int width, int height) override;
  // Scales the bounds, then both heights.
  void ChangeScale(int M, int D) override;

  TNotifyEvent OnOpening;
  TNotifyEvent OnOpened;
  TNotifyEvent OnClosing;
  TNotifyEvent OnClosed;

 protected:
  // Every change of state: with animation the timer runs while opening or
  // closing; without, the view takes its opened or closed height at once.
  // Then the state's event fires.
  virtual void ChangeState(THorizSplitViewState s);
  // Fits the stored heights into the constraints.
  virtual void ConstrainedResize(int& MinHeight, int& MaxHeight);

 private:
  // A request: the start timer's tag (1 open, 0 close), carried out now
  // or when the timer fires.
  void request(int tag, bool sofort);
  void changeNow();
  void openNow();
  void closeNow();
  void animationTick();
  // The height when closed: the compact height, or 0.
  int closedHeight() const { return FCloseStyle == hsvcCompact ? FCompactHeight : 0; }
  // A new height, the top edge kept at the top placement and the bottom
  // edge at the bottom placement.
  void setViewHeight(int h);
  // Overlay mode: the view stops aligning and is anchored to its edge.
  void holdOverlayBounds(const QRect& remembered);
  void fire(const TNotifyEvent& event);

  THorizSplitViewCloseStyle FCloseStyle = hsvcCollapse;
  int FCompactHeight = 20;
  THorizSplitViewDisplayMode FDisplayMode = hsvmDocked;
  int FOpenedHeight = 50;
  THorizSplitViewPlacement FPlacement = hsvpTop;
  qy::ComponentRef<TWinControl> FOverlayPadding;
  THorizSplitViewState FState = hsvsOpened;
  std::uint16_t FAnimationStep = 20;
  std::uint16_t FAnimationDelay = 15;
  bool FUseAnimation = true;
  TTimer* FAnimationTimer = nullptr;
  TTimer* FStartTimer = nullptr;
};

class TvqHorizSplitView : public TCustomHorizSplitView {
 public:
  explicit TvqHorizSplitView(TComponent* AOwner) : TCustomHorizSplitView(AOwner) {}
};
