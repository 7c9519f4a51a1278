// The score panel: rows per band, totals and the score by the contest's
// formula, the current band's colours.

#include "contest/records/multi_typ.h"
#include "refdata/bands/baender.h"
#include "tests/logwindow/multiplier_test_fixture.h"

namespace qy::test {
namespace {

namespace mt = multiTyp;
using ScorePanelTest = MultiplierTest;

QStringList summen(const ContestLogModel& m) {
  return {m.c(u"ltotalqso"_s).text, m.c(u"ltotalmulti"_s).text, m.c(u"ltotalpunkte"_s).text,
          m.c(u"ltotal"_s).text};
}

TEST_F(ScorePanelTest, EmptyLogReadsZero) {
  ContestLogModel& m = open(u'x', regeln(u"bcd"_s, {mt::dxcc}));
  EXPECT_EQ(summen(m), (QStringList{u"0 QSO"_s, u"0 Multi x"_s, u"0 Punkte ="_s, u"0 Pkt."_s}));
  EXPECT_EQ(c(u"ltotalb"_s).text, u"0"_s);
}

// The score by the formula; counters set per band slot.
TEST_F(ScorePanelTest, ScoreFormula) {
  struct Fall {
    const char* name;
    std::function<void(TContestRec&)> regel;
    char16_t typ;
    std::int64_t score;
    QString multiText;
  };
  const Fall faelle[] = {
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
  for (const Fall& f : faelle) {
    TContestRec r = regeln(u"bcdef"_s, {mt::dxcc});
    f.regel(r);
    ContestLogModel& m = open(f.typ, r);
    m.arrMulties = {};
    m.arrPunkte = {};
    m.arrQSO = {};
    if (std::string(f.name) != "points without multipliers count as one multiplier") m.arrMulties[u'b'] = 3;
    m.arrPunkte[u'b'] = 10;
    m.arrPunkte[u'c'] = 4;
    m.arrQSO[u'b'] = 5;
    m.arrQSO[u'c'] = 2;
    m.ZeigePunkte();
    EXPECT_EQ(m.score, f.score) << f.name;
    EXPECT_EQ(c(u"ltotalmulti"_s).text, f.multiText) << f.name;
    EXPECT_EQ(c(u"ltotalqso"_s).text, u"7 QSO"_s) << f.name;
    model.reset();
  }
}

// Contest type 3 weighs the multipliers of the first five rows 4, 3, 2, 2, 2.
TEST_F(ScorePanelTest, WeightedRows) {
  ContestLogModel& m = open(QChar(3).unicode(), regeln(u"bcdefg"_s, {mt::dxcc}));
  for (QChar b : u"bcdefg"_s) {
    m.arrMulties[b.unicode()] = 1;
    m.arrPunkte[b.unicode()] = 1;
  }
  m.ZeigePunkte();
  EXPECT_EQ(c(u"ltotalmulti"_s).text, u"13 Multi x"_s);
  EXPECT_EQ(m.score, 13 * 6);
}

// Five bands show rows 1 to 5; ten bands only those with contacts, in the
// order of the band list. The current band's row is yellow, orange on the
// right, and moves with the band.
TEST_F(ScorePanelTest, RowsAndCurrentBand) {
  {
    ContestLogModel& m = open(u'x', regeln(u"bcdef"_s, {mt::dxcc}));
    m.ZeigePunkte();
    for (int n = 1; n <= 7; ++n)
      EXPECT_EQ(c(u"leQSO"_s + QString::number(n) + u'_').visible, n <= 5) << n;
    EXPECT_EQ(c(u"lQSO1_"_s).fontColor, 0x00FFFF);
    EXPECT_EQ(c(u"lqso1b"_s).background, 0x71B8FF);
    EXPECT_TRUE(c(u"lqso1b"_s).opaque);
    EXPECT_EQ(c(u"lQSO2_"_s).fontColor, 0xC0C0C0);
    m.WechsleBand(u'c', true);
    EXPECT_EQ(c(u"lQSO1_"_s).fontColor, 0xC0C0C0);
    EXPECT_EQ(c(u"lQSO2_"_s).fontColor, 0x00FFFF);
    EXPECT_FALSE(c(u"lqso1b"_s).opaque);
    EXPECT_TRUE(c(u"leQSO2b"_s).opaque);
    model.reset();
  }
  ContestLogModel& m = open(u'x', regeln(u"bcdefghijk"_s, {mt::dxcc}));
  m.arrQSO[u'd'] = 2;
  m.arrQSO[u'j'] = 1;
  m.ZeigePunkte();
  EXPECT_EQ(c(u"lQSO1_"_s).text, oBaender->Code2BandName(u'd', false));
  EXPECT_EQ(c(u"lQSO2_"_s).text, oBaender->Code2BandName(u'j', false));
  EXPECT_TRUE(c(u"leQSO2_"_s).visible);
  EXPECT_FALSE(c(u"leQSO3_"_s).visible);
  EXPECT_EQ(c(u"leQSO1_"_s).text, u"    2"_s);
}

}  // namespace
}  // namespace qy::test
