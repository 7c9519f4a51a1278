/*
 * Wraps a QProgressBar, which itself holds the range and the value; nothing is stored here, so the
 * getters and setters go straight to it.
 */
#include "platform/widgets/progress_bar.h"

#include <QProgressBar>
#include <algorithm>

#include "platform/widgets/qt_access.h"
#include "platform/widgets/widget_bridge.h"

namespace {
// The cast relies on the constructor below, which creates the widget as a QProgressBar.
QProgressBar* bar(const TProgressBar* control) { return static_cast<QProgressBar*>(qy::qtWidget(control)); }
}  // namespace

TProgressBar::TProgressBar(TComponent* AOwner) : TWinControl(AOwner, new qy::Bridge<QProgressBar>) {
  bar(this)->setRange(0, 100);
  bar(this)->setValue(0);
  bar(this)->setTextVisible(false);
  SetBounds(0, 0, 150, 16);
}

int TProgressBar::Min() const { return bar(this)->minimum(); }
void TProgressBar::SetMin(int min) { bar(this)->setMinimum(min); }
int TProgressBar::Max() const { return bar(this)->maximum(); }
void TProgressBar::SetMax(int max) { bar(this)->setMaximum(max); }
int TProgressBar::Position() const { return bar(this)->value(); }

void TProgressBar::SetPosition(int position) {
  // setValue ignores values outside the range, so 130 in 0..100 is first cut to 100. The max keeps
  // clamp's bounds in order.
  bar(this)->setValue(std::clamp(position, Min(), std::max(Min(), Max())));
}
