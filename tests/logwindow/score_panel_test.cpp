// The score panel: rows per band, totals and the score by the contest's
// formula, the current band's colours.

#include "contest/records/multi_typ.h"
#include "refdata/bands/baender.h"
#include "tests/logwindow/multiplier_test_fixture.h"

namespace qy::test {
namespace {

namespace mt = multiTyp;
using ScorePanelTest = MultiplierTest;

// Gathers the four total labels into one list, so that a single comparison checks the line as a
// whole and a failure shows all four texts.
QStringList sums(const ContestLogModel& m) {
  return {m.c(Control::ltotalqso).text, m.c(Control::ltotalmulti).text, m.c(Control::ltotalpunkte).text,
          m.c(Control::ltotal).text};
}

TEST_F(ScorePanelTest, EmptyLogReadsZero) {
  // The texts are read straight after opening, with no call of ZeigePunkte here.
  ContestLogModel& m = open(u'x', rules(u"bcd"_s, {mt::dxcc}));
  EXPECT_EQ(sums(m), (QStringList{u"0 QSO"_s, u"0 Multi x"_s, u"0 Punkte ="_s, u"0 Pkt."_s}));
  EXPECT_EQ(c(Control::ltotalb).text, u"0"_s);
}

// The score by the formula; counters set per band slot.
TEST_F(ScorePanelTest, ScoreFormula) {
  struct Case {
    const char* name;
    // Changes the rule record before the log is opened with it.
    std::function<void(TContestRec&)> rule;
    char16_t contestType;
    std::int64_t score;
    // A null QString equals an empty one, so QString() expects a label without text.
    QString multiText;
  };
  // Points are 10 + 4 = 14 in each case. Per band, b gives 3 * 10 = 30 and c, with no multiplier,
  // counts as one: 1 * 4 = 4, together 34. With nMultiMal the 3 multipliers are shown but leave
  // the score at 14.
  const Case cases[] = {
      {"points without multipliers count as one multiplier", [](TContestRec&) {}, u'x', 14, u"0 Multi x"_s},
      {"multipliers times points per band", [](TContestRec& r) { r.MultiMalPunkteProBand = true; }, u'x', 34,
       u"3 Multi"_s},
      {"no multiplier kinds: the points", [](TContestRec& r) { r.MultiSet = {}; }, u'x', 14, QString()},
      {"postcodes with nMultiMal", [](TContestRec& r) {
         r.nMultiMal = true;
         r.cMultiName = u"PLZ"_s;
       }, u'x', 14, u"3 PLZ"_s},
      {"multipliers are the points", [](TContestRec& r) { r.MultiSindPunkte = true; }, u'x', 3, QString()},
  };
  for (const Case& f : cases) {
    TContestRec r = rules(u"bcdef"_s, {mt::dxcc});
    f.rule(r);
    ContestLogModel& m = open(f.contestType, r);
    MultiplierState& z = ModelProbe::multipliers(m);
    // Cleared so that only the numbers set below enter the sums.
    z.arrMulties = {};
    z.arrPunkte = {};
    z.arrQSO = {};
    // The first case is picked out by its name and keeps zero multipliers. Renamed in the table
    // alone, it would get 3 and miss its expected "0 Multi x".
    if (std::string(f.name) != "points without multipliers count as one multiplier") z.arrMulties[u'b'] = 3;
    z.arrPunkte[u'b'] = 10;
    z.arrPunkte[u'c'] = 4;
    z.arrQSO[u'b'] = 5;
    z.arrQSO[u'c'] = 2;
    // Must follow the counters: score and label texts are checked as this call leaves them.
    ModelProbe::ZeigePunkte(m);
    EXPECT_EQ(m.multipliers().score, f.score) << f.name;
    EXPECT_EQ(c(Control::ltotalmulti).text, f.multiText) << f.name;
    EXPECT_EQ(c(Control::ltotalqso).text, u"7 QSO"_s) << f.name;
    model.reset();
  }
}

// Contest type 3 weighs the multipliers of the first five rows 4, 3, 2, 2, 2.
TEST_F(ScorePanelTest, WeightedRows) {
  // The contest type is the character with code 3, not the digit '3'.
  ContestLogModel& m = open(QChar(3).unicode(), rules(u"bcdefg"_s, {mt::dxcc}));
  MultiplierState& z = ModelProbe::multipliers(m);
  for (QChar b : u"bcdefg"_s) {
    z.arrMulties[b.unicode()] = 1;
    z.arrPunkte[b.unicode()] = 1;
  }
  ModelProbe::ZeigePunkte(m);
  EXPECT_EQ(c(Control::ltotalmulti).text, u"13 Multi x"_s);
  // The weights add up to 4 + 3 + 2 + 2 + 2 = 13. The sixth band adds no multiplier, but its point
  // counts: 13 * 6 = 78.
  EXPECT_EQ(m.multipliers().score, 13 * 6);
}

// Five bands show rows 1 to 5; ten bands only those with contacts, in the
// order of the band list. The current band's row is yellow, orange on the
// right, and moves with the band.
TEST_F(ScorePanelTest, RowsAndCurrentBand) {
  {
    ContestLogModel& m = open(u'x', rules(u"bcdef"_s, {mt::dxcc}));
    ModelProbe::ZeigePunkte(m);
    // Runs on to 7 to see that rows beyond the five bands stay hidden.
    for (int n = 1; n <= 7; ++n)
      EXPECT_EQ(c(rowControl(Control::leQSO1_, n)).visible, n <= 5) << n;
    // Colours are written blue, green, red: 0x00FFFF is yellow, 0x71B8FF orange.
    EXPECT_EQ(c(Control::lQSO1_).fontColor, 0x00FFFF);
    EXPECT_EQ(c(Control::lqso1b).background, 0x71B8FF);
    EXPECT_TRUE(c(Control::lqso1b).opaque);
    EXPECT_EQ(c(Control::lQSO2_).fontColor, 0xC0C0C0);
    // The colours must move with the band change itself; ZeigePunkte isn't called again here.
    m.WechsleBand(u'c', true);
    EXPECT_EQ(c(Control::lQSO1_).fontColor, 0xC0C0C0);
    EXPECT_EQ(c(Control::lQSO2_).fontColor, 0x00FFFF);
    EXPECT_FALSE(c(Control::lqso1b).opaque);
    EXPECT_TRUE(c(Control::leQSO2b).opaque);
    model.reset();
  }
  ContestLogModel& m = open(u'x', rules(u"bcdefghijk"_s, {mt::dxcc}));
  // Only d and j have contacts, so they move up into rows 1 and 2, and row 3 is hidden.
  ModelProbe::multipliers(m).arrQSO[u'd'] = 2;
  ModelProbe::multipliers(m).arrQSO[u'j'] = 1;
  ModelProbe::ZeigePunkte(m);
  EXPECT_EQ(c(Control::lQSO1_).text, oBaender->Code2BandName(u'd', false));
  EXPECT_EQ(c(Control::lQSO2_).text, oBaender->Code2BandName(u'j', false));
  EXPECT_TRUE(c(Control::leQSO2_).visible);
  EXPECT_FALSE(c(Control::leQSO3_).visible);
  // The count is padded on the left to five characters.
  EXPECT_EQ(c(Control::leQSO1_).text, u"    2"_s);
}

}  // namespace
}  // namespace qy::test
