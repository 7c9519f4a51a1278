/*
 * Scores a contest log in one pass that knows no contest itself: each rules factory returns
 * callbacks, and rescore asks them, contact by contact in log order, for duplicates, points and
 * multiplier texts. Both result lists run parallel to the log, so entry i belongs to contact i.
 * Factories that take an argument keep a copy of it in their callbacks. The locator distance
 * serves as the points of the VHF rules.
 */
#include "tests/desktop/contest_rescore.h"

#include <cmath>
#include <numbers>

namespace qy::test::desktop {

using namespace Qt::StringLiterals;

Rescore rescore(const QList<Contact>& log, const ContestRules& rules) {
  Rescore r;
  QSet<QString> multipliers;
  for (qsizetype i = 0; i < log.size(); ++i) {
    bool duplicate = false;
    // Compares only with earlier contacts that are no duplicates themselves, and stops at the
    // first match; the first contact of a log is therefore never a duplicate.
    for (qsizetype j = 0; j < i && !duplicate; ++j)
      duplicate = !r.duplicate[j] && rules.sameContact(log[j], log[i]);
    r.duplicate << duplicate;
    // Calls of fewer than three characters score nothing either.
    const long long points = duplicate || log[i].call.size() < 3 ? 0 : rules.points(log[i]);
    r.points << points;
    r.pointSum += points;
    // The set spans the whole log, so a text counts once however often it is worked; a multiplier
    // counts again on another band only if its text names the band.
    if (!duplicate && rules.multipliers)
      for (const QString& m : rules.multipliers(log[i])) multipliers.insert(m);
  }
  r.multipliers = multipliers.size();
  // Without a multiplier callback the points stand alone; with one that yielded no text the score
  // is 0.
  r.score = rules.multipliers ? r.pointSum * r.multipliers : r.pointSum;
  return r;
}

ContestRules brisvaleRules() {
  return {[](const Contact& a, const Contact& b) { return a.call == b.call && a.band == b.band; },
          [](const Contact&) { return 1LL; },
          [](const Contact& c) { return QStringList{c.band + u'|' + c.exchange}; }};
}

namespace {

// A DOK that names a district: a letter A to I or K to Z and two digits.
bool districtDok(const QString& dok) {
  return dok.size() == 3 && dok[0] >= u'A' && dok[0] <= u'Z' && dok[0] != u'J' && dok[1].isDigit() &&
         dok[2].isDigit();
}

}  // namespace

ContestRules darcTrainingRules(const std::function<QString(const QString& call)>& entity) {
  return {[](const Contact& a, const Contact& b) { return a.call == b.call && a.band == b.band && a.mode == b.mode; },
          [](const Contact& c) { return c.call.startsWith(u"DO") || c.call.startsWith(u"DN") ? 2LL : 1LL; },
          [entity](const Contact& c) {
            const QString country = entity(c.call);
            QStringList m{c.band + u"|DXCC "_s + country};
            if (country == u"DL" && districtDok(c.exchange)) m << c.band + u"|district "_s + c.exchange[0];
            return m;
          }};
}

ContestRules iaruVhfRules(const QString& ownLocator) {
  return {[](const Contact& a, const Contact& b) { return a.call == b.call && a.band == b.band; },
          [ownLocator](const Contact& c) { return locatorDistanceKm(ownLocator, c.exchange); }, nullptr};
}

long long locatorDistanceKm(const QString& from, const QString& to) {
  // The centre of the locator's subsquare: fields of 20 by 10 degrees from
  // 180 W and 90 S, squares of 2 by 1 degrees, subsquares of 5 by 2.5
  // minutes.
  const auto centre = [](const QString& l) {
    // Needs six characters with capital letters. For JO62QM: J gives 0, 6 gives 12, Q gives 1.333
    // and the half subsquare 0.042, so 13.375 degrees east.
    const double lon = (l[0].unicode() - u'A') * 20 - 180 + (l[2].unicode() - u'0') * 2 +
                       (l[4].unicode() - u'A') * 5.0 / 60 + 2.5 / 60;
    const double lat = (l[1].unicode() - u'A') * 10 - 90 + (l[3].unicode() - u'0') +
                       (l[5].unicode() - u'A') * 2.5 / 60 + 1.25 / 60;
    constexpr double radians = std::numbers::pi / 180;
    return std::pair{lon * radians, lat * radians};
  };
  const auto [lon1, lat1] = centre(from.toUpper());
  const auto [lon2, lat2] = centre(to.toUpper());
  // The haversine form stays precise for neighbouring subsquares, where an arccosine would lose
  // digits.
  const double h = std::pow(std::sin((lat2 - lat1) / 2), 2) +
                   std::cos(lat1) * std::cos(lat2) * std::pow(std::sin((lon2 - lon1) / 2), 2);
  const double arcDegrees = 2 * std::asin(std::sqrt(h)) * 180 / std::numbers::pi;
  return std::llround(arcDegrees * 111.12);
}

}  // namespace qy::test::desktop
