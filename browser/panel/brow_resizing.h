#pragma once
// TBrowResizing: how a list panel follows changes of its size: resizing
// held off while a window rebuilds around the list, a resize arranged at
// once rather than by the timer, and the timer that arranges a series of
// resizes once, 100 ms after the last. The panel owns it and hands it out
// through resizing().

class TTimer;

class TBrowResizing {
 public:
  // A resize waits for the timer.
  bool TimerResizeEnabled() const;

  TTimer* TimerResize = nullptr;
  bool keinresize = false;
  bool resizeerzwingen = false;
};
