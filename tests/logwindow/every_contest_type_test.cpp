// Every category of every contest type of the rule set (the listener logs
// among them), each with its own rules: a new log typed through the log
// window's model as a contest runs (stations repeated on the same band,
// another band, in another mode and on the next day; band and mode
// changes; contacts typed late), corrected (a contact moved to the other
// day among them), thinned out, filled up by an ADIF import, closed and
// opened again.
// After each checked step the stored contacts with their numbers, marks
// and points, the header, the score panel, the entry's counters and the
// multiplier grid equal the program's full recount of the same contacts
// in a fresh log. A failure names the contest type and the seed of its
// road, and for each kind of figure the kind of step that made it differ,
// first and how often. The numbers of the contacts are compared as
// log_figures.h says.
//
// To look at a failure: ORVO_ROAD_TRACE=1 writes each step and the log
// after it to the error output, ORVO_ROAD_STEPS=n ends the road after
// step n, ORVO_ROAD_CONTACTS=n makes it n contacts long, ORVO_ROAD_SEED=n
// takes other roads (seed n plus the type's code and 256 for each category
// after the first), and
// ORVO_ROAD_SHRINK=1 adds to each difference the shortest road found that
// shows it (which takes minutes).

#include "tests/fixtures/logwindow/contest_type_fixture.h"

namespace qy::test {
namespace {

using EveryContestType = ContestTypeTestOf<ContestCategory>;

TEST_P(EveryContestType, EveryStepEqualsTheFullRecount) {
  // The first category of a type takes the long road; the others, which
  // mostly change a band list or a switch, a shorter one.
  const int contacts = roadContacts(kategorie() == 1 ? 60 : 30);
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

INSTANTIATE_TEST_SUITE_P(RuleSet, EveryContestType, ::testing::ValuesIn(contestCategories()), contestCategoryName);

// A few contests of different kinds, each with a short log whose marks,
// points and score are written here from the contest's rules rather than
// taken from the program's recount: a contact typed on band `band` of the
// contest's band list in `mode`, two minutes after the one before, and
// what the rules make of it.
struct ExpectedContact {
  HeardContact heard;
  int band = 0;
  QString mode;
  int points = 0;
  bool duplicate = false;
};
struct ExpectedLog {
  const char* name;
  char16_t typ = 0;
  std::uint8_t kategorie = 1;
  QList<ExpectedContact> contacts;
  // The score panel's totals as they read: contacts, multipliers, points
  // and score.
  QStringList totals;
};
char16_t contestTypeOf(const ExpectedLog& e) { return e.typ; }
std::uint8_t categoryOf(const ExpectedLog& e) { return e.kategorie; }

const ExpectedLog expectedLogs[] = {
    // Points by the shape of the call (5 for a DN call, else 3), postcode
    // areas as multipliers once over all bands that do not multiply the
    // points; the same call on the same band in the same mode is a
    // duplicate without points.
    {"FunkertagParty",
     '5',
     1,
     {{{u"DL1AA"_s, {}, {u"10"_s}}, 0, u"SSB"_s, 3, false},
      {{u"DN5AB"_s, {}, {u"80"_s}}, 0, u"SSB"_s, 5, false},
      {{u"DL1AA"_s, {}, {u"10"_s}}, 0, u"SSB"_s, 0, true},
      {{u"DL1AA"_s, {}, {u"10"_s}}, 0, u"CW"_s, 3, false},
      {{u"DK3CC"_s, {}, {u"01"_s}}, 1, u"SSB"_s, 3, false}},
     {u"ltotalqso: 5 QSO"_s, u"ltotalmulti: 3 PLZ"_s, u"ltotalpunkte: 14 Punkte ="_s, u"ltotal: 14 Pkt."_s}},
    // Points by the call's suffix (1, 2 for /P and /M), locator squares as
    // multipliers per band that do not multiply the points; the same base
    // call on the same band is a duplicate whatever its suffix.
    {"NordicActivity",
     'N',
     1,
     {{{u"DL1AA"_s, {}, {u"JO62AB"_s}}, 0, u"FM"_s, 1, false},
      {{u"DL6OO/P"_s, {}, {u"JO31CD"_s}}, 0, u"FM"_s, 2, false},
      {{u"DL1AA/P"_s, {}, {u"JO62AB"_s}}, 0, u"FM"_s, 0, true},
      {{u"DK3CC/M"_s, {}, {u"JO40EF"_s}}, 0, u"SSB"_s, 2, false}},
     {u"ltotalqso: 4 QSO"_s, u"ltotalmulti: 3 Multi"_s, u"ltotalpunkte: 5 Punkte ="_s, u"ltotal: 5 Pkt."_s}},
    // Serial number and DOK received, 2 points a contact; DOKs and DXCC
    // countries ("DL" among them, "NM" no DOK) counted per band multiply
    // the points; the same base call on the same band is a duplicate.
    {"DtcContest",
     'D',
     1,
     {{{u"DL1AA"_s, {}, {u"1"_s, u"A01"_s}}, 0, u"CW"_s, 2, false},
      {{u"DK3CC"_s, {}, {u"2"_s, u"A01"_s}}, 0, u"CW"_s, 2, false},
      {{u"F5AB"_s, {}, {u"3"_s, u"NM"_s}}, 0, u"CW"_s, 2, false},
      {{u"DL1AA/P"_s, {}, {u"4"_s, u"A01"_s}}, 0, u"CW"_s, 0, true},
      {{u"DL1AA"_s, {}, {u"5"_s, u"A01"_s}}, 1, u"CW"_s, 2, false},
      {{u"OK1EF"_s, {}, {u"6"_s, u"NM"_s}}, 1, u"CW"_s, 2, false}},
     {u"ltotalqso: 6 QSO"_s, u"ltotalmulti: 6 Multi x"_s, u"ltotalpunkte: 10 Punkte ="_s, u"ltotal: 60 Pkt."_s}},
    // The same contest: a duplicate brings no multiplier, not even a DOK
    // no other contact brings.
    {"DtcDuplicate",
     'D',
     1,
     {{{u"DL1AA"_s, {}, {u"1"_s, u"A01"_s}}, 0, u"CW"_s, 2, false},
      {{u"DL1AA"_s, {}, {u"2"_s, u"B36"_s}}, 0, u"CW"_s, 0, true}},
     {u"ltotalqso: 2 QSO"_s, u"ltotalmulti: 2 Multi x"_s, u"ltotalpunkte: 2 Punkte ="_s, u"ltotal: 4 Pkt."_s}},
    // A listener's log (category A-SWL): 1 point a heard contact and no
    // duplicates at all; DOKs counted per band multiply the points, but
    // only the listed special DOKs and those of the districts H, S and W.
    {"HswListener",
     'S',
     5,
     {{{u"DL1AA"_s, u"DK3CC"_s, {u"1"_s, u"H12"_s}}, 0, u"CW"_s, 1, false},
      {{u"DK3CC"_s, u"DL1AA"_s, {u"2"_s, u"A01"_s}}, 0, u"CW"_s, 1, false},
      {{u"DL1AA"_s, u"DJ4DD"_s, {u"3"_s, u"H12"_s}}, 0, u"CW"_s, 1, false},
      {{u"DJ4DD"_s, u"DL1AA"_s, {u"4"_s, u"CW"_s}}, 0, u"CW"_s, 1, false},
      {{u"DL2BB"_s, u"DF5EE"_s, {u"5"_s, u"S50"_s}}, 1, u"CW"_s, 1, false},
      {{u"F5AB"_s, u"DL2BB"_s, {u"6"_s, u"NM"_s}}, 1, u"CW"_s, 1, false}},
     {u"ltotalqso: 6 QSO"_s, u"ltotalmulti: 3 Multi x"_s, u"ltotalpunkte: 6 Punkte ="_s, u"ltotal: 18 Pkt."_s}},
    // Points are the km from the own locator JO62QM to the received one
    // (0 in the own subsquare), no multipliers, so the score is the sum;
    // the same base call on the band is a duplicate in any mode.
    {"Iaru2m",
     18,
     1,
     {{{u"DL1AA"_s, {}, {u"1"_s, u"JO31OX"_s}}, 0, u"SSB"_s, 424, false},
      {{u"DK3CC"_s, {}, {u"2"_s, u"JO73AB"_s}}, 0, u"SSB"_s, 75, false},
      {{u"DL1AA"_s, {}, {u"3"_s, u"JO31OX"_s}}, 0, u"CW"_s, 0, true},
      {{u"G4CD"_s, {}, {u"4"_s, u"IO91WM"_s}}, 0, u"FM"_s, 928, false},
      {{u"DJ4DD/P"_s, {}, {u"5"_s, u"JO62QM"_s}}, 0, u"SSB"_s, 0, false}},
     {u"ltotalqso: 5 QSO"_s, u"ltotalmulti: "_s, u"ltotalpunkte: "_s, u"ltotal: 1427 Pkt."_s}},
    // The machine modes on 6 m (category SO-MGM): a 4-character locator
    // received, points the km to its square's centre, but 50 in the own
    // square JO62; no multipliers in the log window, so its score is the
    // sum (the organiser's file multiplies that by the squares worked).
    {"Iaru50MhzMgm",
     17,
     4,
     {{{u"DL1AA"_s, {}, {u"JO31"_s}}, 0, u"MGM"_s, 447, false},
      {{u"DK3CC"_s, {}, {u"JO62"_s}}, 0, u"MGM"_s, 50, false},
      {{u"OK1EF"_s, {}, {u"JO70"_s}}, 0, u"MGM"_s, 250, false},
      {{u"DL1AA/P"_s, {}, {u"JO31"_s}}, 0, u"MGM"_s, 0, true},
      {{u"G4CD"_s, {}, {u"IO91"_s}}, 0, u"MGM"_s, 985, false}},
     {u"ltotalqso: 5 QSO"_s, u"ltotalmulti: "_s, u"ltotalpunkte: "_s, u"ltotal: 1732 Pkt."_s}},
};

using ContestTypeExpectations = ContestTypeTestOf<ExpectedLog>;

TEST_P(ContestTypeExpectations, MarksPointsAndScoreAreThoseOfTheRules) {
  const ExpectedLog& e = GetParam();
  RoadDriver driver(view);
  const RoadStart start = detail::startOf(rules);
  const QList<QChar> bands = contestBands(rules);
  std::int32_t seconds = start.seconds;
  for (const ExpectedContact& c : e.contacts) {
    seconds += 120;
    std::int32_t d = 0, m = 0, y = 0;
    oDates->DateToDMY(start.day, d, m, y);
    now = QDateTime(QDate(y, m, d), QTime(0, 0).addSecs(seconds), Qt::UTC);
    driver.chooseBand(bands.value(c.band));
    driver.chooseMode(c.mode, digitalSubMode(rules));
    driver.type(c.heard, start.day, seconds);
  }
  const QList<StoredContact> stored = qy::test::storedContacts(logNumber, module.kopf.GetQSOTyp());
  ASSERT_EQ(stored.size(), e.contacts.size()) << named(0).toStdString();
  for (qsizetype i = 0; i < stored.size(); ++i) {
    SCOPED_TRACE(stored[i].name().toStdString());
    EXPECT_EQ(stored[i].call, e.contacts[i].heard.call);
    EXPECT_EQ(stored[i].points, e.contacts[i].points);
    EXPECT_EQ(stored[i].duplicate, e.contacts[i].duplicate);
  }
  const PanelFigures panel = driver.panel();
  EXPECT_EQ(panel.scorePanel.mid(7), e.totals);
}

INSTANTIATE_TEST_SUITE_P(Rules, ContestTypeExpectations, ::testing::ValuesIn(expectedLogs),
                         [](const ::testing::TestParamInfo<ExpectedLog>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qy::test
