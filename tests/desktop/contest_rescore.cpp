#include "tests/desktop/contest_rescore.h"


namespace qy::test::desktop {
Rescore rescore(const QList<Contact>& log, const ContestRules& rules) {
  Rescore r;
  QSet<QString> multipliers;
  for (qsizetype i = 0; i < log.size(); ++i) {
    bool duplicate = false;
    for (qsizetype j = 0; j < i && !duplicate; ++j)
      duplicate = !r.duplicate[j] && rules.sameContact(log[j], log[i]);
    r.duplicate << duplicate;
    // Calls of fewer than three characters score nothing either.
    const long long points = duplicate || log[i].call.size() < 3 ? 0 : rules.points(log[i]);
    r.points << points;
    r.pointSum += points;
    if (!duplicate && rules.multipliers)
      for (const QString& m : rules.multipliers(log[i])) multipliers.insert(m);
  }
  r.multipliers = multipliers.size();
  r.score = rules.multipliers ? r.pointSum * r.multipliers : r.pointSum;
  return r;
}

ContestRules brisvaleRules() {
  return {[](const Contact& a, const Contact& b) { return a.call == b.call && a.band == b.band; },
          [](const Contact&) { return 1LL; },
          [](const Contact& c) { return QStringList{c.band + u'|' + c.exchange}; }};
}

}  // namespace qy::test::desktop
