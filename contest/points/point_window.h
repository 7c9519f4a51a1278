#pragma once
// What the point function needs of the contest log window that owns it. The
// window implements this and binds its point function with
// qy::pointFunction (contest/points/berechne_punkte.h).

#include <QChar>

class TdbContest;

namespace qy {

class PointWindow {
 public:
  virtual ~PointWindow() = default;
  // The contest type code of the window's current header (its typ byte).
  virtual QChar GetTyp() const = 0;
  // A second table object on the window's QSO table, for searches that
  // must not move the current record; null while the window has none.
  virtual TdbContest* dbContestTempIntern() const = 0;
};

}  // namespace qy
