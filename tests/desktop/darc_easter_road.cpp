// The road of the DARC Easter contest (type 116): German stations send
// their DOK, stations abroad a serial number; a call worked again on the
// band brings the duplicate notice and may be logged. Its log was left in
// the shared data folder by a build titled for that contest.

#include "tests/desktop/operator_road.h"

namespace qy::test::desktop {

using namespace Qt::StringLiterals;

Road darcEasterRoad() {
  Road r;
  r.name = u"easter"_s;
  r.logName = u"Ostern Desktop"_s;
  r.seededType = 't';
  r.start = QDateTime(QDate(2024, 4, 1), QTime(15, 0), Qt::UTC);
  r.category = 2;  // SSB, low power: one mode, duplicates per band
  r.ownDok = u"F05"_s;
  r.ownLocator = u"JO40HE"_s;
  r.exchangeKeys = [](const Contact& c) { return c.exchange + u"{Return}"_s; };
  return r;
}

}  // namespace qy::test::desktop
