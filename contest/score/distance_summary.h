#pragma once
// What a log that scores the distance worked (the generic VHF contest) has
// made: its km, locator fields, countries, valid contacts and farthest
// contact, counted once over its contacts that are no duplicates. The
// judge keeps the summary of the whole log in the header (GesKm, GrossF,
// Laender, Verbindg, ODX) with every change; the log window, the
// configuration's evaluation, the cover sheet and every file read it from
// there, and a file of one band counts that band's with the same walk.

#include <QChar>
#include <QString>
#include <cstdint>

#include "contest/records/contest_kopf.h"
#include "contest/score/contest_score.h"

class TdbContest;

namespace qy {

struct DistanceSummary {
  std::int64_t km = 0;
  // The distinct locator fields (the first four characters of a locator,
  // without regard to case); a contact without a locator brings none.
  std::int64_t squares = 0;
  // The distinct countries (DXCC prefixes); a contact without one brings
  // none.
  std::int64_t countries = 0;
  std::int64_t contacts = 0;
  // The farthest contact, the first made of equals: its distance, call
  // and locator (an empty call: no contact).
  std::int64_t odxKm = 0;
  QString odxCall, odxLocator;
};

// Whether a log of contest type typ scores the distance worked: the
// generic VHF contest, whose contacts carry no points of their own.
bool scoresDistance(std::uint8_t typ);

// The summary of the contacts of table qso that are no duplicates, of
// those on band `band` alone where one is given.
DistanceSummary distanceSummary(TdbContest& qso, QChar band = QChar());

// The header's fields take the summary (each at most what its field
// holds); the farthest contact keeps its distance alone (ODX).
void keepInHeader(TContestKopf& kopf, const DistanceSummary& summary);
// The summary a header keeps.
DistanceSummary keptSummary(const TContestKopf& kopf);

// What the score of a log with header kopf and summary is made of: the km
// times the header's points per km, multiplied by the locator fields
// where the header counts them as multipliers (stdBandauto_ukwlocmulti).
ScoreCounts distanceScoreCounts(const TContestKopf& kopf, const DistanceSummary& summary);
// The same with the summary the header keeps.
inline ScoreCounts distanceScoreCounts(const TContestKopf& kopf) {
  return distanceScoreCounts(kopf, keptSummary(kopf));
}

// The points contact q counts in the log of header kopf, which the score
// adds up: in a log that scores the distance its km times the header's
// points per km, else its own points; a duplicate's none.
std::int64_t contactPoints(const TContestKopf& kopf, const TdbContest& q);

// What the score of a log with header kopf is made of: where the log
// scores the distance worked, the distance the header keeps; else counts,
// as the place that shows the score counts them.
ScoreCounts scoreCountsOf(const TContestKopf& kopf, const ScoreCounts& counts);

}  // namespace qy
