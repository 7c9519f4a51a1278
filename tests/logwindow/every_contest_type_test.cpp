// Every contest type of the rule set, each with its own rules: a new log
// typed through the log window's model as a contest runs (stations
// repeated on the same band, another band, in another mode and on the
// next day; band and mode changes; contacts typed late), corrected,
// thinned out, filled up by an ADIF import, closed and opened again.
// After each checked step the stored contacts with their numbers, marks
// and points, the header, the score panel, the entry's counters and the
// multiplier grid equal the program's full recount of the same contacts
// in a fresh log. A failure names the contest type and the seed of its
// road, and for each kind of figure the kind of step that made it differ,
// first and how often.
//
// To look at a failure: ORVO_ROAD_TRACE=1 writes each step and the log
// after it to the error output, ORVO_ROAD_STEPS=n ends the road after
// step n, ORVO_ROAD_CONTACTS=n makes it n contacts long, ORVO_ROAD_SEED=n
// takes other roads (seed n plus the type's code), and
// ORVO_ROAD_SHRINK=1 adds to each difference the shortest road found that
// shows it (which takes minutes).

#include "contest/rules/contest_blocks.h"
#include "tests/logwindow/contest_type_fixture.h"

namespace qy::test {
namespace {

using EveryContestType = ContestTypeTest;

TEST_P(EveryContestType, EveryStepEqualsTheFullRecount) {
  const int contacts = roadContacts(60);
  makeRoad(contacts, 1000);
  const RoadOutcome outcome = runRoad();
  // A road that stores hardly a contact tries nothing.
  if (outcome.steps == int(road.steps.size())) {
    EXPECT_GT(outcome.stored, contacts / 4) << named(1000).toStdString();
  }
  if (outcome.differences.empty()) return;
  QString report =
      named(1000) +
      u": %1 steps, %2 checked, %3 contacts stored"_s.arg(outcome.steps).arg(outcome.checks).arg(outcome.stored);
  for (const auto& [where, d] : outcome.differences)
    report += u"\n  %1 made to differ by %2 (%3 times), first at step %4 (%5): %6"_s.arg(figureName(where.first))
                  .arg(stepKindName(where.second))
                  .arg(d.times)
                  .arg(d.step)
                  .arg(d.road, d.what);
  if (qEnvironmentVariableIsSet("ORVO_ROAD_SHRINK")) {
    for (const auto& [where, d] : outcome.differences)
      report += u"\n  shortest road on which %1 made to differ by %2:\n    "_s.arg(figureName(where.first))
                    .arg(stepKindName(where.second)) +
                shortestRoad(where.first, where.second).join(u"\n    "_s);
  }
  ADD_FAILURE() << report.toStdString();
}

INSTANTIATE_TEST_SUITE_P(RuleSet, EveryContestType, ::testing::ValuesIn(contestBlockCodes()), contestTypeCode);

}  // namespace
}  // namespace qy::test
