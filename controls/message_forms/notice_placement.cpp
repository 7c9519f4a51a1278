/*
 * Rectangle arithmetic that keeps a notice off another window. roomBesideWindow tells how much
 * space the notice may take, besideWindow where it goes; both grow the window by gap and try its
 * four sides. Neither keeps state, so their answers agree only for the same window, screen and
 * gap.
 */
#include "controls/message_forms/notice_placement.h"

#include <QLineF>
#include <algorithm>
#include <array>
#include <tuple>

namespace qy {
namespace {

// The rectangle moved into the area as far as it fits: a rectangle larger
// than the area keeps its top left corner on it.
QRect intoArea(QRect r, const QRect& area) {
  // QRect's right() is left + width - 1, hence the + 1: in an area 1920 wide from 0, a notice 446
  // wide gets at most left 1474.
  r.moveLeft(std::max(area.left(), std::min(r.left(), area.right() + 1 - r.width())));
  r.moveTop(std::max(area.top(), std::min(r.top(), area.bottom() + 1 - r.height())));
  return r;
}

qint64 overlap(const QRect& a, const QRect& b) {
  const QRect common = a & b;
  return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

}  // namespace

QRect besideWindow(const QRect& notice, const QRect& window, const QRect& keepFree, const QRect& screen, int gap) {
  const QRect clear = window.adjusted(-gap, -gap, gap, gap);
  if (!notice.intersects(clear)) return notice;
  // An empty keepFree must stay empty: grown by gap it could become a real area and distort the
  // score.
  const QRect free = keepFree.isEmpty() ? QRect() : keepFree.adjusted(-gap, -gap, gap, gap);
  QRect below = notice, above = notice, right = notice, left = notice;
  below.moveTop(clear.bottom() + 1);
  above.moveBottom(clear.top() - 1);
  right.moveLeft(clear.right() + 1);
  left.moveRight(clear.left() - 1);
  QRect best;
  std::tuple<qint64, qint64, qreal> bestScore;
  for (const QRect& candidate : std::array{below, above, right, left}) {
    const QRect placed = intoArea(candidate, screen);
    // Scored after intoArea, which can push a candidate back over the window. Tuples compare left
    // to right, so distance decides only between equal overlaps; on a full tie the earlier
    // candidate stays.
    const std::tuple<qint64, qint64, qreal> score{overlap(placed, free), overlap(placed, clear),
                                                  QLineF(placed.center(), notice.center()).length()};
    if (best.isNull() || score < bestScore) {
      best = placed;
      bestScore = score;
    }
  }
  return best;
}

QRect roomBesideWindow(const QSize& notice, const QRect& window, const QRect& screen, int gap) {
  const QRect clear = window.adjusted(-gap, -gap, gap, gap);
  const std::array bands{QRect(QPoint(screen.left(), screen.top()), QPoint(screen.right(), clear.top() - 1)),
                         QRect(QPoint(screen.left(), clear.bottom() + 1), screen.bottomRight()),
                         QRect(QPoint(clear.right() + 1, screen.top()), screen.bottomRight()),
                         QRect(screen.topLeft(), QPoint(clear.left() - 1, screen.bottom()))};
  QRect tallest;
  for (const QRect& band : bands) {
    if (band.width() < notice.width()) continue;
    if (band.height() >= notice.height()) return screen;
    if (band.height() > tallest.height()) tallest = band;
  }
  // On a 1920 x 1040 screen with clear at x 592 to 1327, y 392 to 607, a notice 800 x 900 is too
  // wide for the sides; the band below, 432 high, beats the 392 above.
  return tallest.isEmpty() ? screen : tallest;
}

}  // namespace qy
