#pragma once
// A flow panel: a panel that places its visible children one after the
// other in their child order, in rows. fsLeftRightTopBottom starts each row
// at the left edge and goes right, fsRightLeftTopBottom starts at the right
// edge and goes left; with AutoWrap (on at first) a child that does not fit
// into the rest of the row starts the next row, which lies below the
// highest child of the row before. A child with AlignWithMargins keeps its
// Margins free around it; the children's own Align is not used. The panel
// flows its children again whenever one is added, removed, shown, hidden or
// changes its size, and when its own size changes. With AutoSize the panel
// keeps its width and takes the height of its rows.

#include "platform/widgets/panel.h"

enum TFlowStyle { fsLeftRightTopBottom, fsRightLeftTopBottom };

class FlowWatcher;

class TFlowPanel : public TPanel {
 public:
  explicit TFlowPanel(TComponent* AOwner);
  ~TFlowPanel() override;

  TFlowStyle FlowStyle() const { return flowStyle_; }
  void SetFlowStyle(TFlowStyle style);
  bool AutoWrap() const { return autoWrap_; }
  void SetAutoWrap(bool on);

  // Flows the children, then fits the height with AutoSize.
  void AlignControls(TControl* AControl = nullptr) override;

 protected:
  QSize AutoSizeExtent() const override;
  void ChildChanged(TControl* child) override;

 private:
  void flow();

  TFlowStyle flowStyle_ = fsLeftRightTopBottom;
  bool autoWrap_ = true;
  bool flowing_ = false;
  FlowWatcher* watcher_;
};
