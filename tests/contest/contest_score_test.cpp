// The score of a log over the scoring switches of the contest's rules: the
// one score the log window shows and every file and sheet claims.

#include <gtest/gtest.h>

#include <functional>

#include "contest/score/contest_score.h"

namespace {

using qy::ScoreCounts;

struct ScoreCase {
  const char* what;
  std::function<void(TContestRec&)> rules;
  ScoreCounts counts;
  std::int64_t score;
};

void multiplied(TContestRec& r) { r.MultiSet = {4}; }

TEST(ContestScore, TheRulesChooseTheFormula) {
  const ScoreCase cases[] = {
      {"no multiplier kinds", [](TContestRec&) {}, {120, 7, {}, 0}, 120},
      {"points times multipliers", multiplied, {50, 4, {}, 0}, 200},
      {"an empty log", multiplied, {0, 0, {}, 0}, 0},
      {"points before the first multiplier", multiplied, {50, 0, {}, 0}, 50},
      {"multipliers not a factor (nMultiMal)",
       [](TContestRec& r) {
         multiplied(r);
         r.nMultiMal = true;
       },
       {120, 7, {}, 0}, 120},
      {"multipliers are the points (MultiSindPunkte)",
       [](TContestRec& r) {
         multiplied(r);
         r.MultiSindPunkte = true;
       },
       {120, 7, {}, 0}, 7},
      // 3 multipliers and 10 points on one band, 4 points and none on another.
      {"band by band (MultiMalPunkteProBand), a band without multipliers",
       [](TContestRec& r) {
         multiplied(r);
         r.MultiMalPunkteProBand = true;
       },
       {14, 3, {{3, 10}, {0, 4}, {0, 0}}, 0}, 34},
      {"band by band without multiplier kinds",
       [](TContestRec& r) { r.MultiMalPunkteProBand = true; },
       {14, 3, {{3, 10}, {0, 4}}, 0}, 14},
      // The machine-mode categories of the 50/70 MHz contest: 5 locator fields.
      {"points times locator fields", [](TContestRec&) {}, {300, 0, {}, 5}, 1500},
      {"seven-digit totals", multiplied, {1489311, 2000, {}, 0}, 2978622000},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(c.what);
    TContestRec rec;
    c.rules(rec);
    EXPECT_EQ(qy::logScore(rec, c.counts), c.score);
  }
}

TEST(ContestScore, OnlyTheMachineModeCategoriesOfThe50And70MHzContestMultiplyByLocatorFields) {
  for (std::uint8_t kategorie = 1; kategorie <= 10; ++kategorie) {
    const bool mgm = kategorie == 4 || kategorie == 5 || kategorie == 6 || kategorie == 9 || kategorie == 10;
    EXPECT_EQ(qy::multipliesByLocatorFields(17, kategorie), mgm) << int(kategorie);
    EXPECT_FALSE(qy::multipliesByLocatorFields(18, kategorie)) << int(kategorie);
  }
}

// The WAE contest weighs the multipliers of its first bands; every other
// contest counts them as they are.
TEST(ContestScore, OnlyTheWaeContestWeighsTheMultipliersOfItsFirstBands) {
  EXPECT_EQ(qy::weighedMultipliers(3, {5, 4, 3, 2, 1}), 4 * 5 + 3 * 4 + 2 * (3 + 2 + 1));
  EXPECT_EQ(qy::weighedMultipliers(3, {0, 0, 0, 0, 0}), 0);
  for (const std::uint8_t typ : std::initializer_list<std::uint8_t>{2, 7, 15, 48, 'n'})
    EXPECT_EQ(qy::weighedMultipliers(typ, {5, 4, 3, 2, 1}), std::nullopt);
}

}  // namespace
