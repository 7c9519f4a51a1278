#pragma once
// Where a notice opens while another window must stay reachable (the
// progress window of a run and its "Abbrechen"): beside that window, on
// its screen, as near as it can to where the notice would open anyway.

#include <QRect>
#include <QSize>

namespace qy {

// The notice's frame moved below, above, right or left of the window's
// frame, with gap pixels between them, into the screen's area: the place
// that covers the least of the part of the window that must stay free
// (its "Abbrechen"; empty: none), then the least of the window, and of
// those the nearest to the notice's own place. A notice clear of the
// window stays where it is.
QRect besideWindow(const QRect& notice, const QRect& window, const QRect& keepFree, const QRect& screen, int gap);

// The room a notice of that frame size may take on the screen beside the
// window, gap pixels clear of it: the whole screen area while the notice
// fits above, below, right or left of the window as it is; else the
// tallest of those bands that is wide enough for it, in which a notice
// too tall for it shows its text scrolling. The screen area when no band
// is wide enough.
QRect roomBesideWindow(const QSize& notice, const QRect& window, const QRect& screen, int gap);

}  // namespace qy
