#pragma once
// TBrowListPainting: what a browser controller hands the SQL list view to
// paint with: the header text, the row colours and the panels of the list
// layouts. The list view owns it and hands it out through painting(); the
// view paints by itself where a callback is not set.

#include <functional>

class TDBCtrlGrid;

using TDBListeProc = std::function<void()>;
using TDBListePaintPanelProc = std::function<void(TDBCtrlGrid*, int)>;

class TBrowListPainting {
 public:
  TDBListeProc OnGetueberschrift;
  TDBListeProc OnGetColors;
  TDBListePaintPanelProc OnPaintPanel;  // a controller's panel painting
};
