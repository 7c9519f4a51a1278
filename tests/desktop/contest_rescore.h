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
  QString serial;    // the partner's serial number as received; empty where the contest has none of its own
  QString exchange;  // the further exchange: member number, DOK (or a foreign station's serial) or locator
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

// The DARC training contest: duplicates per band and mode; two points for
// a call beginning with DO or DN, one for any other; multipliers per band:
// the DXCC entities (Germany counts) and the districts, the letters of the
// DOKs of a letter A to I or K to Z and two digits. entity gives the DXCC
// entity of a call.
ContestRules darcTrainingRules(const std::function<QString(const QString& call)>& entity);

// The IARU Region 1 VHF contest on one band: duplicates per band, the
// distance from the own locator in km as the points, no multipliers.
ContestRules iaruVhfRules(const QString& ownLocator);

// The great-circle distance in whole km between the centres of two
// Maidenhead locators of six characters, at 111.12 km per degree of arc.
long long locatorDistanceKm(const QString& from, const QString& to);

}  // namespace qy::test::desktop
