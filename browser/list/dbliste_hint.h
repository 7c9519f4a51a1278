#pragma once
// TBrowListHint: where the SQL list's row hint stands: the row it is for,
// the point it shows at, the mouse's last place over the grid, and the
// timer that shows it a second after the mouse stopped. The list view owns
// it and hands it out through hint(); the panel shows the hint from it.

class TTimer;

class TBrowListHint {
 public:
  int HintRef = -1;
  int lastHintX = 0, lastHintY = 0;
  int lastMouseX = -1, lastMouseY = -1;
  TTimer* TimerHint = nullptr;
};
