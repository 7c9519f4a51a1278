#pragma once
// TvqTransPanel: a panel that shows what lies under it, its parent's
// background and the controls behind it, wherever it is moved; only its
// own children are drawn over that. The window system composes the look:
// the panel fills nothing and paints nothing of its own.

#include "controls/panels/vqpanel.h"

class TvqTransPanel : public TvqPanel {
 public:
  explicit TvqTransPanel(TComponent* AOwner);

 protected:
  void Paint() override {}
};
