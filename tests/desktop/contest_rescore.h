#pragma once
// The score of a log worked out again from the contests' published rules,
// independently of the program: which contacts are duplicates, the points
// of each, the multipliers and the claimed score.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

namespace qy::test::desktop {

struct Contact {
  QString call;
  QString band;  // "80 m", "2 m", ...
  QString mode;  // "CW", "SSB", "FM"
  QString serial;    // the partner's serial number as received
  QString exchange;  // the further exchange: member number, DOK or locator
};

struct Rescore {
  QList<bool> duplicate;
  QList<long long> points;
  long long pointSum = 0;
  long long multipliers = 0;
  long long score = 0;
};

// How a contest judges a log.
struct ContestRules {
  // Whether two contacts count as the same one (the duplicate rule).
  std::function<bool(const Contact&, const Contact&)> sameContact;
  // The points of a contact that is no duplicate.
  std::function<long long(const Contact&)> points;
  // The multipliers a contact that is no duplicate brings, each as a text
  // that names the slot it is counted in ("80 m|1234"); none: no
  // multipliers, the score is the point sum.
  std::function<QStringList(const Contact&)> multipliers;
};

Rescore rescore(const QList<Contact>& log, const ContestRules& rules);

// The Brisvale contest: duplicates per band, one point a contact, the
// member numbers counted per band, the score points times multipliers.
ContestRules brisvaleRules();
}  // namespace qy::test::desktop
