/*
 * Passes progress text and 64-bit counts on to a window's label and bar.
 */
#include "mainwindow/windows/progress_controls.h"

#include <algorithm>
#include <limits>

#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"

namespace qy {
namespace {
// Clamps before the cast: 3000000000 becomes 2147483647 and -1 becomes 0, where a bare cast could
// wrap.
int barCount(qint64 n) { return int(std::clamp<qint64>(n, 0, std::numeric_limits<int>::max())); }
}  // namespace

void LabelProgressText::setText(const QString& text) { label_->SetCaption(text); }

void ProgressBarControl::setMax(qint64 max) { bar_->SetMax(barCount(max)); }
qint64 ProgressBarControl::max() const { return bar_->Max(); }
void ProgressBarControl::setPosition(qint64 position) { bar_->SetPosition(barCount(position)); }

}  // namespace qy
