/*
 * Lays out a panel's visible children in rows. Children coming or going (FlowWatcher) and changes
 * in them (ChildChanged) lead to AlignControls, which runs flow() and then AdjustSize. Moving a
 * child can itself report a change, so flowing_ stops a second pass from starting inside the
 * first.
 */
#include "platform/widgets/flow_panel.h"

#include <QChildEvent>
#include <QEvent>
#include <QWidget>
#include <algorithm>

#include "platform/widgets/guard.h"
#include "platform/widgets/qt_access.h"

// Watches the panel's widget for children coming and going; the children's
// own changes reach the panel as ChildChanged.
class FlowWatcher : public QObject {
 public:
  explicit FlowWatcher(TFlowPanel* panel) : panel_(panel) {
    QWidget* widget = qy::qtWidget(panel);
    widget->installEventFilter(this);
    // The widget owns the watcher and deletes it.
    setParent(widget);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::ChildAdded && e->type() != QEvent::ChildRemoved) return false;
    // During these events the child may be only partly built or destroyed; isWidgetType can still
    // be asked.
    if (!static_cast<QChildEvent*>(e)->child()->isWidgetType() || panel_->Destroying()) return false;
    qy::guarded([this] { panel_->AlignControls(nullptr); });
    return false;
  }

 private:
  TFlowPanel* panel_;
};

TFlowPanel::TFlowPanel(TComponent* AOwner) : TPanel(AOwner) {
  SetShowCaption(false);
  watcher_ = new FlowWatcher(this);
}

TFlowPanel::~TFlowPanel() {
  // Marked first, so that changes arriving during the teardown no longer start a layout.
  MarkDestroying();
  qy::qtWidget(this)->removeEventFilter(watcher_);
}

void TFlowPanel::SetFlowStyle(TFlowStyle style) {
  if (style == flowStyle_) return;
  flowStyle_ = style;
  Realign();
}

void TFlowPanel::SetAutoWrap(bool on) {
  if (on == autoWrap_) return;
  autoWrap_ = on;
  Realign();
}

void TFlowPanel::AlignControls(TControl*) {
  if (flowing_ || Destroying()) return;
  flowing_ = true;
  flow();
  AdjustSize();
  flowing_ = false;
}

void TFlowPanel::flow() {
  const QRect room = AlignClientRect().marginsRemoved(Padding());
  const bool rightToLeft = flowStyle_ == fsRightLeftTopBottom;
  // Left plus width is the edge just past the room; QRect::right() would be one pixel less.
  const int start = rightToLeft ? room.left() + room.width() : room.left();
  int x = start, y = room.top(), rowHeight = 0;
  for (TControl* control : controls()) {
    if (!control->Visible()) continue;
    const QMargins m = control->AlignWithMargins() ? control->Margins() : QMargins();
    const int width = m.left() + control->Width() + m.right();
    const int height = m.top() + control->Height() + m.bottom();
    // In a room from 0 to 200, children 80, 80 and 60 wide put the third at 160; 220 is past 200,
    // so it wraps. One 40 wide would still fit exactly.
    const bool full = rightToLeft ? x - width < room.left() : x + width > room.left() + room.width();
    // A child wider than the room stays first in its row, since wrapping it would gain nothing.
    if (autoWrap_ && x != start && full) {
      x = start;
      y += rowHeight;
      rowHeight = 0;
    }
    const int left = rightToLeft ? x - width : x;
    // A child already in place is left alone, which spares needless change reports.
    if (control->Left() != left + m.left() || control->Top() != y + m.top())
      control->SetBounds(left + m.left(), y + m.top(), control->Width(), control->Height());
    x = rightToLeft ? x - width : x + width;
    rowHeight = std::max(rowHeight, height);
  }
}

void TFlowPanel::ChildChanged(TControl*) { AlignControls(nullptr); }

QSize TFlowPanel::AutoSizeExtent() const {
  const QSize extent = TPanel::AutoSizeExtent();
  // The width stays as it is because the rows were broken to fit it; an invalid extent passes
  // through unchanged.
  return extent.isValid() ? QSize(Width(), extent.height()) : extent;
}
