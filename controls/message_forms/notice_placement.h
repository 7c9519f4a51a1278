#pragma once
// Where a notice opens while another window must stay reachable (the
// progress window of a run and its "Abbrechen"): beside that window, on
// its screen, as near as it can to where the notice would open anyway.

#include <QRect>

namespace qy {

// The notice's frame moved below, above, right or left of the window's
// frame, with gap pixels between them, into the screen's area: the place
// that covers the least of the window, and of those the nearest to the
// notice's own place. A notice clear of the window stays where it is.
QRect besideWindow(const QRect& notice, const QRect& window, const QRect& screen, int gap);

}  // namespace qy
