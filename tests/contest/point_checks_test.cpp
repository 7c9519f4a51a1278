/*
 * Tests the scoring of a single contact at three levels: the dispatch from a contest code to
 * points, the division of the codes among the rule families, and the small checks on calls, DOKs
 * and locators that the rules can draw on. The dispatch tests change one shared contact step by
 * step, so an expectation also depends on fields set further up.
 */
#include <gtest/gtest.h>

#include "contest/points/point_checks.h"
#include "contest/points/point_rule_families.h"
#include "tests/contest/point_rules_fixture.h"

namespace qy::test {
namespace {

using PointDispatch = PointRulesTest;

TEST_F(PointDispatch, DuplicatesShortCallsAndCodesWithoutRuleScoreNothing) {
  qso.clCALL = u"DL1ABC"_s;
  qso.clkm = 250;
  EXPECT_EQ(punkte(12), 250);
  EXPECT_EQ(punkte(u'0'), 0) << "the generic VHF contest has no point rule";
  EXPECT_EQ(punkte(200), 0);
  EXPECT_EQ(punkte(0), 0);

  // Three characters are the shortest call that scores. With two, the same 250 km bring nothing.
  qso.clCALL = u"DL1"_s;
  EXPECT_EQ(punkte(12), 250);
  qso.clCALL = u"DL"_s;
  EXPECT_EQ(punkte(12), 0);
  EXPECT_EQ(punkte(3), 0);

  qso.clCALL = u"DL1ABC"_s;
  // The distance is still 250 km, so code 12 would score 250 without the duplicate mark.
  qso.clistdoppelt = true;
  for (char16_t code : {char16_t(3), char16_t(12), u'D', u'P', u'h'}) EXPECT_EQ(punkte(code), 0) << int(code);
}

TEST_F(PointDispatch, PointsStayWithinTheSixteenBitField) {
  qso.clCALL = u"DN9ABC"_s;
  qso.clkm = 20000;  // five times the distance
  // 5 * 20000 is 100000, which must stop at the 16-bit maximum. Plain truncation would leave 34464
  // instead.
  EXPECT_EQ(punkte(23), 65535);
}

TEST(PointFamilies, EachCodeHasAtMostOneRule) {
  services::ServicesScope scope{{&foundationLayer}};
  TContestRec rec;
  TContestKopf kopf;
  zeroRecord(kopf);
  ScoredContact qso;
  ChosenAnswers answers;
  const PointInput in{rec, kopf, qso, QString(), answers};
  int mitRegel = 0;
  for (int code = 0; code < 256; ++code) {
    int familien = 0;
    // A family returns an empty result for a code it has no rule for, which differs from a rule
    // that scores 0. Counting has_value() therefore finds codes claimed twice, whatever points
    // this blank contact would get.
    for (auto family : {flatAndDistancePoints, modeAndCallPoints, dokPoints, stationListPoints, exchangePoints,
                        internationalPoints})
      familien += family(code, in).has_value();
    EXPECT_LE(familien, 1) << code;
    mitRegel += familien > 0;
  }
  // Every contest type with a definition but the generic VHF contest.
  EXPECT_EQ(mitRegel, 81);
}

// DL1ABC and DL1A differ only in the length of the suffix, and the short one makes the call
// special. The digit 0 does so with a long suffix too. DS calls fail in both forms, and lower case
// is not accepted.
TEST(PointChecks, SpecialCalls) {
  struct {
    const char16_t* call;
    bool sonder;
  } const cases[] = {
      {u"DL0ABC", true},  {u"DL1ABC", false}, {u"DL1A", true},  {u"DS0ABC", false}, {u"DQ5XYZ", true},
      {u"DR", false},     {u"DRA", true},     {u"DM50SK", true}, {u"DA0", true},    {u"DS1A", false},
      {u"dl0abc", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IstSonderCallDL(QString::fromUtf16(c.call)), c.sonder) << str(c.call);
}

// For a DI call the DOK decides, and it must be a letter with two digits: B05 counts, B5 does not.
// A valid DOK is enough even when the call is empty.
TEST(PointChecks, GermanOwnStation) {
  struct {
    const char16_t* call;
    const char16_t* dok;
    bool dl;
  } const cases[] = {
      {u"DL1ABC", u"", true}, {u"DI1ABC", u"", false}, {u"DI1ABC", u"B05", true}, {u"DI1ABC", u"B5", false},
      {u"DS1ABC", u"", false}, {u"", u"F05", true},     {u"OE1ABC", u"", false},
  };
  for (const auto& c : cases) {
    TContestKopf kopf;
    zeroRecord(kopf);
    setShortText(kopf.Call, QString::fromUtf16(c.call));
    setShortText(kopf.DOK, QString::fromUtf16(c.dok));
    EXPECT_EQ(EigeneStationDL(kopf), c.dl) << str(c.call) << " " << str(c.dok);
  }
}

TEST(PointChecks, DokAndDistrictLists) {
  TContestRec rec;
  // The entries sit behind empty slots, so a search that stopped at the first empty one would miss
  // them. The district 'F' matches F05, but not F5, FX5 or F051.
  rec.DOKPunkteArray[7] = u"Z30"_s;
  rec.DistriktPunkteArray[3] = u'F';
  ScoredContact qso;
  struct {
    const char16_t* dok;
    bool dokBonus, distriktBonus;
  } const cases[] = {
      {u"Z30", true, false}, {u"F05", false, true}, {u"F5", false, false}, {u"FX5", false, false},
      {u"f05", false, false}, {u"G05", false, false}, {u"", false, false}, {u"F051", false, false},
  };
  for (const auto& c : cases) {
    qso.clDOK = QString::fromUtf16(c.dok);
    EXPECT_EQ(DOKInPunkteListe(rec, qso), c.dokBonus) << str(c.dok);
    EXPECT_EQ(DistriktInPunkteListe(rec, qso), c.distriktBonus) << str(c.dok);
  }
  // Empty list entries match no empty DOK.
  qso.clDOK.clear();
  EXPECT_FALSE(DOKInPunkteListe(TContestRec{}, qso));
}

TEST(PointChecks, OwnDokNeedsAnOwnDok) {
  TContestKopf kopf;
  zeroRecord(kopf);
  ScoredContact qso;
  // A plain comparison would call two empty DOKs equal and treat a contact without a DOK as one
  // from the own DOK.
  EXPECT_FALSE(GleicherDOKWieEigener(kopf, qso)) << "both empty";
  setShortText(kopf.DOK, u"K07"_s);
  qso.clDOK = u"K07"_s;
  EXPECT_TRUE(GleicherDOKWieEigener(kopf, qso));
  qso.clDOK = u"k07"_s;
  EXPECT_FALSE(GleicherDOKWieEigener(kopf, qso));
}

TEST(PointChecks, LocatorRings) {
  struct {
    const char16_t* loc;
    std::int32_t ring;
  } const cases[] = {
      {u"JO62", 1}, {u"JO62QL", 1}, {u"JO73", 2}, {u"JO51", 2}, {u"JN49", 4}, {u"KO02", 5}, {u"JO59", 8}, {u"JO6", 0},
  };
  // The ring is the larger of the longitude and latitude distances in squares, plus one. From
  // JO62, JN49 lies 2 squares west and 3 south, which gives ring 4. Locators shorter than four
  // characters give 0 on either side.
  for (const auto& c : cases) EXPECT_EQ(LocatorRing(u"JO62"_s, QString::fromUtf16(c.loc)), c.ring) << str(c.loc);
  EXPECT_EQ(LocatorRing(u"JO"_s, u"JO62"_s), 0);
}

TEST(PointChecks, CallMarks) {
  // The mark need not end the call, as "/am/2" shows, but it must be all upper or all lower case,
  // so "/Am" does not count.
  for (const char16_t* call : {u"DL1A/p", u"DL1A/P", u"DL1A/M", u"DL1A/mm", u"DL1A/AM", u"DL1A/am/2"})
    EXPECT_TRUE(isPortableCall(QString::fromUtf16(call))) << str(call);
  for (const char16_t* call : {u"DL1A", u"DL1A/Am", u"DL1A/QRP", u"PA/DL1A"})
    EXPECT_FALSE(isPortableCall(QString::fromUtf16(call))) << str(call);

  EXPECT_TRUE(endsWithSlashT(u"DL1ABC/T"_s));
  EXPECT_FALSE(endsWithSlashT(u"DL1ABC/T1"_s));
  EXPECT_FALSE(endsWithSlashT(u"DL/T1/T"_s)) << "only the first /T counts";
  EXPECT_FALSE(endsWithSlashT(u"DL1ABC"_s));
}

}  // namespace
}  // namespace qy::test
