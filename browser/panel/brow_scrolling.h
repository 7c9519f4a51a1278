#pragma once
// TBrowScrolling: the vertical scroll bar's moves on their way to the SQL
// grid: the last move and position, the bar's maximum, and the timer that
// hands the last of a quick series of moves on once, 100 ms after it. The
// panel's commands own it and hand it out through scrolling().

#include "browser/panel/brow_view.h"

class TTimer;

class TBrowScrolling {
 public:
  TTimer* scrollvtimer = nullptr;
  TScrollCode ScrollVScrollCode = scTrack;
  int ScrollVScrollPos = 0;
  int ScrollBarMax = 100;
};
