/*
 * Checks the points one contact scores under the contest types, row by row, against what punkte
 * returns. A row names the contest code and the inputs that matter to its rule, and expectAll
 * takes a list of such rows. Everything else is set on the shared rec, answers, qso, kopf and
 * eigLoc before the rows that read it, and stays set for the later rows of that test. GoogleTest
 * builds a new fixture object for each test. Codes are plain integers, written as numbers or as
 * characters, so 3 and u'3' (51) are different contests.
 */
#include <gtest/gtest.h>

#include "foundation/dates/vqdates.h"
#include "tests/contest/point_rules_fixture.h"

namespace qy::test {
namespace {

using PointRules = PointRulesTest;

TEST_F(PointRules, FlatAndDistance) {
  // The square the code 17 rows are measured against: JO62AB lies in it and earns 50 under kind 4,
  // while JO63 lies outside and JO6 is too short to name a square, so those two rows expect their
  // kilometres.
  eigLoc = u"JO62"_s;
  // Some of these numbers are character codes, such as 49 for u'1' and 97 for u'a'. With 312 km in
  // each case, a rule that wrongly used the distance would give 312 instead of 1.
  for (int code : {3, 10, 16, 22, 33, 46, 49, 76, 83, 84, 88, 97, 98, 102, 110, 114, 116})
    EXPECT_EQ(punkte({.code = code, .km = 312}), 1) << "contest type " << code;
  // The distance passes through unchanged. Code 106 (u'j') returns below with 0 km and expects 0,
  // so it has no minimum of 1 like the one in code 23.
  for (int code : {12, 14, 18, 56, 106, 109})
    EXPECT_EQ(punkte({.code = code, .km = 312}), 312) << "contest type " << code;
  // The band decides for u'J' (80 km give 80 on u'k' but 1 on u'c'), the kind for u'G' and u'p',
  // the continent for u'E'. In code 23 the minimum of 1 applies before the factor, so DN9ABC at 0
  // km scores 1 * 5 = 5. The factors do not combine: DN9ABC/T at 2 km scores 2 * 5 = 10, not 6 or
  // 30, so DN9 has to win over the /T.
  expectAll({
      {.code = 68, .points = 2},
      {.code = 106, .km = 0, .points = 0},
      // Same square: 50 for the kinds that score it, the distance otherwise.
      {.code = 17, .kind = 4, .km = 12, .loc = u"JO62AB", .points = 50},
      {.code = 17, .kind = 1, .km = 12, .loc = u"JO62AB", .points = 12},
      {.code = 17, .kind = 10, .km = 140, .loc = u"JO63", .points = 140},
      {.code = 17, .kind = 5, .km = 3, .loc = u"JO6", .points = 3},
      {.code = u'J', .band = u'k', .km = 80, .points = 80},
      {.code = u'O', .band = u'l', .km = 80, .points = 80},
      {.code = u'J', .band = u'c', .km = 80, .points = 1},
      {.code = u'G', .kind = 6, .km = 44, .points = 44},
      {.code = u'G', .kind = 4, .km = 44, .points = 1},
      {.code = u'p', .kind = 3, .km = 44, .points = 44},
      {.code = u'p', .kind = 0, .km = 44, .points = 1},
      {.code = u'E', .km = 900, .cont = u"EU", .points = 900},
      {.code = u'E', .km = 900, .cont = u"AS", .points = 0},
      // DN-Start: the distance (1 when none), tripled for trainees and
      // training stations, five times for DN9.
      {.code = 23, .call = u"DL1ABC", .km = 0, .points = 1},
      {.code = 23, .call = u"DN1ABC", .km = 10, .points = 30},
      {.code = 23, .call = u"DL1ABC/T", .km = 120, .points = 360},
      {.code = 23, .call = u"DN9ABC", .km = 0, .points = 5},
      {.code = 23, .call = u"DN9ABC/T", .km = 2, .points = 10},
  });
}

TEST_F(PointRules, ByMode) {
  // One mode has no fixed worth across contests: FM gives 0 in code 15, 2 in u'c' and 5 in u'v'.
  // The own DOK overrides the mode, so the CW contacts worth 3 in u'R' and 6 in u'h' fall to 0
  // once dok equals eigDok.
  expectAll({
      {.code = 15, .mode = u"SSB", .points = 2},
      {.code = 15, .mode = u"CW", .points = 4},
      {.code = 15, .mode = u"FM", .points = 0},
      {.code = u'c', .mode = u"FM", .points = 2},
      {.code = u'y', .mode = u"CW", .points = 6},
      {.code = u'y', .mode = u"RTTY", .points = 1},
      {.code = u'v', .mode = u"FM", .points = 5},
      {.code = u'v', .mode = u"SSB", .points = 1},
      {.code = u'R', .mode = u"CW", .points = 3},
      {.code = u'R', .mode = u"CW", .dok = u"K07", .eigDok = u"K07", .points = 0},
      {.code = u'h', .mode = u"CW", .band = u'm', .points = 6},
      {.code = u'h', .mode = u"AM", .band = u'k', .points = 2},
      {.code = u'h', .mode = u"PSK", .band = u'm', .points = 2},
      {.code = u'h', .mode = u"CW", .band = u'm', .dok = u"K07", .eigDok = u"K07", .points = 0},
  });
  // This comes last because it stays on rec for the rest of the test. The CW contact on band u'm'
  // that scored 6 above now scores 1.
  rec.SWLMode = true;
  expectAll({{.code = u'h', .mode = u"CW", .band = u'm', .points = 1}});
}

// The rules look at parts of the call, and their order can matter: OH1AB/MM also contains "/M", so
// a search for "/M" made first would give 2 where 3 is expected. The code u'5' is the number 53,
// not contest 5.
TEST_F(PointRules, ByTheShapeOfTheCall) {
  expectAll({
      {.code = u'5', .call = u"DN3ABC", .points = 5},
      {.code = u'5', .call = u"DL3ABC", .points = 3},
      {.code = u'N', .call = u"OH1AB", .points = 1},
      {.code = u'N', .call = u"OH1AB/P", .points = 2},
      {.code = u'N', .call = u"OH1AB/M", .points = 2},
      {.code = u'N', .call = u"OH1AB/MM", .points = 3},
      {.code = u'u', .call = u"DO1ABC", .points = 2},
      {.code = u'u', .call = u"DK1ABC", .points = 1},
  });
}

TEST_F(PointRules, FebruaryPartyReadsOnlyDecimalPoints) {
  // The points are read from the text after the three characters of the report: "599 12 " gives 12
  // despite its blanks, and "59912abc" gives the 12 before the first letter. "xx" and "XX" are
  // worth 20 but the mixed "Xx" nothing, and "00" is worth 100. The call goes before the text, as
  // DL1ABC/T with "5995" scores 100 and not 5. The long run of nines has to stop at 65535, the
  // largest unsigned 16-bit value, rather than wrap round to a smaller one.
  expectAll({
      {.code = u'P', .rstr = u"599 12 ", .points = 12},
      {.code = u'P', .rstr = u"59912abc", .points = 12},
      {.code = u'P', .rstr = u"599xx", .points = 20},
      {.code = u'P', .rstr = u"599XX", .points = 20},
      {.code = u'P', .rstr = u"599Xx", .points = 0},
      {.code = u'P', .rstr = u"59900", .points = 100},
      {.code = u'P', .rstr = u"599B7", .points = 0},
      {.code = u'P', .rstr = u"599", .points = 0},
      {.code = u'P', .call = u"DN1ABC", .rstr = u"599B7", .points = 100},
      {.code = u'P', .call = u"DL1ABC/T", .rstr = u"5995", .points = 100},
      // A sign or a hexadecimal mark is no number; large values stay in
      // the 16-bit field.
      {.code = u'P', .rstr = u"599-5", .points = 0},
      {.code = u'P', .rstr = u"599$FFFF", .points = 0},
      {.code = u'P', .rstr = u"599x10", .points = 0},
      {.code = u'P', .rstr = u"59999999999999", .points = 65535},
  });
}

TEST_F(PointRules, ByOwnDokAndBonusLists) {
  // The lists are one-based, so entry 1 is the first. These four DOKs get a bonus by full name;
  // B01 is listed as well to show that the Nord-Contest still gives it nothing extra, since it has
  // the form of an ordinary DOK.
  rec.DOKPunkteArray[1] = u"Z30"_s;
  rec.DOKPunkteArray[2] = u"DA"_s;
  rec.DOKPunkteArray[3] = u"HAM1"_s;
  rec.DOKPunkteArray[4] = u"B01"_s;
  // A single letter covers a whole district: F12 earns the bonus through it, while G12 matches
  // neither list and shows the plain score.
  rec.DistriktPunkteArray[1] = u'F';
  // VFDB is in neither of the two bonus lists above, so the 5 points of its u'Y' row cannot come
  // from them.
  rec.DOKMultiErlaubtArray[5] = u"VFDB"_s;
  // The centre for the ring points of u'e' and u'g'. Both squares tested fit one plus the larger
  // step count: JO73 is one square away each way and gives 2, JN49 is two west and three south and
  // gives 4. The special DOK DA in JO73 then makes 2 + 10 = 12.
  eigLoc = u"JO62"_s;
  // What the own DOK costs depends on the kind: in u'B' it lowers kind 4 from 2 to 1, but takes
  // kinds 1 and 3 to 0. In u'Q' a special call counts only on top of a bonus DOK, so DB0SWA scores
  // 10 with F12 and 1 with G12. In u'Y' the two special calls are tested before the own DOK:
  // DH0VFI keeps 10 with F12 on both sides, where an ordinary call gets 0. The last two u'l' rows
  // each miss one half of the condition, the call or the DOK.
  expectAll({
      {.code = u'B', .kind = 2, .km = 70, .points = 70},
      {.code = u'B', .kind = 3, .km = 70, .dok = u"P01", .eigDok = u"P01", .points = 0},
      {.code = u'B', .kind = 4, .points = 2},
      {.code = u'B', .kind = 4, .dok = u"P01", .eigDok = u"P01", .points = 1},
      {.code = u'B', .kind = 1, .dok = u"P01", .eigDok = u"P01", .points = 0},
      {.code = u'B', .kind = 0, .points = 1},
      {.code = u'F', .kind = 3, .km = 9, .points = 9},
      {.code = u'F', .kind = 1, .km = 9, .points = 1},
      {.code = u'F', .kind = 3, .km = 9, .dok = u"B01", .eigDok = u"B01", .points = 0},
      {.code = u'V', .dok = u"F12", .points = 3},
      {.code = u'V', .dok = u"Z30", .points = 3},
      {.code = u'V', .dok = u"G12", .points = 1},
      {.code = u'C', .kind = 1, .dok = u"F12", .points = 3},
      {.code = u'C', .kind = 4, .dok = u"G12", .points = 1},
      {.code = u'C', .kind = 2, .dok = u"G12", .points = 3},
      {.code = u'C', .kind = 0, .dok = u"G12", .points = 3},
      // Schwabenkontest: 5 with a bonus, 10 for special stations.
      {.code = u'Q', .call = u"DK1ABC", .dok = u"G12", .points = 1},
      {.code = u'Q', .call = u"DK1ABC", .dok = u"F12", .points = 5},
      {.code = u'Q', .call = u"DL0ABC", .dok = u"F12", .points = 10},
      {.code = u'Q', .call = u"ON1ABC", .dok = u"F12", .points = 10},
      {.code = u'Q', .call = u"DK1ABC/T", .dok = u"F12", .points = 10},
      {.code = u'Q', .call = u"DK1ABC", .dok = u"Z30", .points = 10},
      {.code = u'Q', .call = u"DB0SWA", .dok = u"F12", .points = 10},
      {.code = u'Q', .call = u"DB0SWA", .dok = u"G12", .points = 1},
      // SAAR-Contest.
      {.code = u'd', .dok = u"F12", .points = 2},
      {.code = u'd', .call = u"DM0SAR", .dok = u"F12", .points = 3},
      {.code = u'd', .call = u"DR1X", .dok = u"Z30", .points = 3},
      {.code = u'd', .dok = u"G12", .points = 1},
      {.code = u'd', .dok = u"F12", .eigDok = u"F12", .points = 0},
      // VFDB-Contest, in the order of its tests.
      {.code = u'Y', .call = u"DH0VFI", .dok = u"F12", .eigDok = u"F12", .points = 10},
      {.code = u'Y', .call = u"DP0VFY", .dok = u"F12", .eigDok = u"F12", .points = 5},
      {.code = u'Y', .dok = u"F12", .eigDok = u"F12", .points = 0},
      {.code = u'Y', .dok = u"F12", .points = 5},
      {.code = u'Y', .dok = u"VFDB", .points = 5},
      {.code = u'Y', .dok = u"G12", .points = 1},
      // Nord-Contest: ring plus 10 for a listed special DOK only.
      {.code = u'e', .dok = u"B01", .points = 0},
      {.code = u'e', .dok = u"DA", .points = 10},
      {.code = u'e', .dok = u"HAM1", .points = 10},
      {.code = u'e', .dok = u"Z30", .loc = u"JO73", .points = 2},
      {.code = u'e', .dok = u"B01", .loc = u"JN49", .points = 4},
      {.code = u'e', .dok = u"X", .loc = u"JO6", .points = 0},
      {.code = u'g', .dok = u"DA", .loc = u"JO73", .points = 12},
      {.code = u'g', .dok = u"DA", .loc = u"JO73", .eigDok = u"DA", .points = 0},
      {.code = u'I', .call = u"DL0NS", .dok = u"I05", .points = 2},
      {.code = u'l', .call = u"DL1NS", .dok = u"I05", .points = 1},
      {.code = u'l', .call = u"DL0NS", .dok = u"E05", .points = 1},
  });
}

TEST_F(PointRules, OwnDokCountsOnceInTheRegionalContests) {
  // Both contests share one rule, and u'U' and u'K' must give the same results in each state of
  // the flag.
  for (char16_t code : {u'U', u'K'}) {
    // This has to be reset in each pass: the first pass leaves the flag true, and u'K' would then
    // score 0 for its own DOK instead of 1.
    answers.dokGearbeitet = false;
    expectAll({{.code = code, .dok = u"U01", .eigDok = u"U01", .points = 1},
               {.code = code, .dok = u"U02", .eigDok = u"U01", .points = 1}});
    // With the own DOK already worked, U01 against U01 drops from 1 to 0, while U02 keeps its
    // point. The flag must therefore touch only contacts with the own DOK.
    answers.dokGearbeitet = true;
    expectAll({{.code = code, .dok = u"U01", .eigDok = u"U01", .points = 0},
               {.code = code, .dok = u"U02", .eigDok = u"U01", .points = 1}});
  }
}

TEST_F(PointRules, ClubAndSpecialStations) {
  // The club calls must match in full, so DM0TC without its last letter falls back to 1. In u'k'
  // the length of the exchange decides: five digits after the report give 10, four give 1, unless
  // the call itself is special. In u'2' the DOK BN lifts DL0ABC from 2 to 3, and DB0WN has its own
  // value of 6.
  expectAll({
      {.code = u'A', .call = u"DM0TCA", .points = 2},
      {.code = u'A', .call = u"DM0TC", .points = 1},
      {.code = u'o', .call = u"DG0VFH", .points = 2},
      {.code = u'o', .call = u"DH0VFI", .points = 1},
      {.code = u'k', .rstr = u"59912345", .points = 10},
      {.code = u'k', .rstr = u"5991234", .points = 1},
      {.code = u'k', .call = u"DM0QCA", .points = 10},
      {.code = u'2', .call = u"DL0ABC", .points = 2},
      {.code = u'2', .call = u"DL0ABC", .dok = u"BN", .points = 3},
      {.code = u'2', .dok = u"N01", .points = 1},
      {.code = u'2', .call = u"DB0WN", .points = 6},
      {.code = u'3', .call = u"DL0ABC", .points = 5},
      {.code = u'3', .call = u"DB0WN", .points = 10},
      {.code = u'3', .points = 1},
  });
}

TEST_F(PointRules, ByTheReceivedExchange) {
  // The keyword for the u'Z' rows: "/IPA" gives 5, while the incomplete "/IP" stays at 1.
  rec.KennwortInRSTrPunkte = u"IPA"_s;
  // Neighbouring rows differ in the one detail that decides. In u'4' something must follow the
  // slash, so "599/" scores like a text without one. A member number of 1234 is worth 5 in u'6'
  // and 10 in u'7' but only 1 in u'i', which wants a form like A12. In u'7' the number 0 counts as
  // none, and kind 3 ignores the exchange and takes the 77 km. The code 6 rows show that kinds 2
  // and 3 score the same text differently from kinds 0 and 1.
  expectAll({
      {.code = 20, .rstr = u"599HOCHGEBIRGSHUETTE", .points = 4},
      {.code = 20, .rstr = u"599HUETTE/HOCHGEBIRGE", .points = 1},
      {.code = 6, .kind = 0, .rstr = u"59912/YL", .points = 3},
      {.code = 6, .kind = 1, .rstr = u"59912/OM", .points = 1},
      {.code = 6, .kind = 2, .rstr = u"59912/YL", .points = 1},
      {.code = 6, .kind = 2, .rstr = u"59912/OM", .points = 0},
      {.code = 6, .kind = 3, .rstr = u"59912/YL", .points = 0},
      {.code = u's', .rstr = u"5991/A", .points = 2},
      {.code = u's', .rstr = u"5991/B", .points = 1},
      {.code = u'4', .rstr = u"599/X", .points = 2},
      {.code = u'4', .rstr = u"599/", .points = 1},
      {.code = u'4', .rstr = u"59912", .points = 1},
      {.code = u'6', .rstr = u"599NM", .points = 1},
      {.code = u'6', .rstr = u"599", .points = 1},
      {.code = u'6', .rstr = u"5991234", .points = 5},
      {.code = u'i', .rstr = u"599NM", .points = 1},
      {.code = u'i', .rstr = u"5991234", .points = 1},
      {.code = u'i', .rstr = u"599A12", .points = 10},
      {.code = u'7', .rstr = u"5991234", .points = 10},
      {.code = u'7', .rstr = u"5990", .points = 1},
      {.code = u'7', .rstr = u"599", .points = 1},
      {.code = u'7', .rstr = u"599NM", .points = 1},
      {.code = u'7', .kind = 3, .km = 77, .rstr = u"5991234", .points = 77},
      {.code = u'Z', .rstr = u"59912/IPA", .points = 5},
      {.code = u'Z', .rstr = u"59912/IP", .points = 1},
  });
  // In Qt any string contains the empty one, so a plain search for a cleared keyword would always
  // succeed. The row expects 1, meaning that no keyword brings no bonus.
  rec.KennwortInRSTrPunkte.clear();
  expectAll({{.code = u'Z', .rstr = u"599", .points = 1}});
}

TEST_F(PointRules, HandKeyPartyClasses) {
  // Own class A (kinds 0, 1, 5), B (2, 6), C (3, 7) against the class
  // received in part 3.
  const char16_t* empfangen[] = {u"599001/A", u"599001/B", u"599001/C", u"599001/D", u"599001"};
  // The value points[i] belongs to empfangen[i], in the order A, B, C, D, no class. For example,
  // kind 6 (class B) receiving "599001/C" reads points[2] = 3. The table is symmetric: A with C
  // gives 5 from either side. Kinds 4 and 8 have no class and score 0 throughout.
  struct {
    int kind;
    // The size, the loop bound below and the number of received texts must agree. If a text is
    // added and a row is not extended, its missing value becomes 0 and is silently taken as the
    // expected score.
    int points[5];
  } const rows[] = {
      {0, {9, 7, 5, 0, 0}}, {5, {9, 7, 5, 0, 0}}, {2, {7, 4, 3, 0, 0}}, {6, {7, 4, 3, 0, 0}},
      {3, {5, 3, 2, 0, 0}}, {7, {5, 3, 2, 0, 0}}, {4, {0, 0, 0, 0, 0}}, {8, {0, 0, 0, 0, 0}},
  };
  for (const auto& row : rows)
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(punkte({.code = u'q', .kind = row.kind, .rstr = empfangen[i]}), row.points[i])
          << "kind " << row.kind << " received " << str(empfangen[i]);
}

TEST_F(PointRules, QrpContestClasses) {
  // The last text lacks the report and the slash, yet it must score like "599/QRP", so the first
  // and last values of each row are equal. XYZ is an unknown class and gives 1 for the kinds
  // listed.
  const char16_t* empfangen[] = {u"599/QRP", u"599/VLP", u"599/QRO", u"599/MPW", u"599/XYZ", u"QRP"};
  struct {
    int kind;
    // Same order as the received texts. Kind 4 differs from kind 3 only in the third value: a QRO
    // contact is worth 0 instead of 2.
    int points[6];
  } const rows[] = {
      {0, {3, 3, 2, 2, 1, 3}}, {2, {3, 3, 2, 2, 1, 3}}, {3, {2, 2, 2, 2, 1, 2}},
      {4, {2, 2, 0, 2, 1, 2}}, {5, {1, 1, 1, 1, 1, 1}}, {7, {1, 1, 1, 1, 1, 1}},
  };
  // The message names the kind and the received text, because a failure inside the loops would
  // otherwise not show which pair it came from.
  for (const auto& row : rows)
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(punkte({.code = u'w', .kind = row.kind, .rstr = empfangen[i]}), row.points[i])
          << "kind " << row.kind << " received " << str(empfangen[i]);
}

TEST_F(PointRules, DxContests) {
  // Gives the countries of the calls looked up in the WPX rows. DL1ABC is not entered, as its
  // contacts lie on another continent and are scored without a lookup.
  answers.dxccOf = {{u"VE3ABC"_s, u"VE"_s}, {u"XE1ABC"_s, u"XE"_s}, {u"K1ABC"_s, u"K"_s}};
  // The order of the tests shows in code 4: DL with DL gives 1 although DL would earn 10 as a
  // territory, and FK earns 10 although it lies in OC. In the WPX rows band u'c' pays twice what
  // u'e' does, 4 against 2 for VE3ABC and 2 against 1 for XE1ABC. In code 7 "123" is no zone and
  // scores 1 like a society's text. The u'z' rows carry blanks around country and continent, which
  // must not prevent a match.
  expectAll({
      // CQ WW: own country 0, own continent 1, elsewhere 3.
      {.code = 2, .dxcc = u"DL", .cont = u"EU", .eigDxcc = u"DL", .eigCont = u"EU", .points = 0},
      {.code = 2, .dxcc = u"F", .cont = u"EU", .eigDxcc = u"DL", .eigCont = u"EU", .points = 1},
      {.code = 2, .dxcc = u"JA", .cont = u"AS", .eigDxcc = u"DL", .eigCont = u"EU", .points = 3},
      {.code = 2, .points = 3},
      // EU DX: the European Union's territories score 10.
      {.code = 4, .dxcc = u"DL", .cont = u"EU", .eigDxcc = u"DL", .eigCont = u"EU", .points = 1},
      {.code = 4, .dxcc = u"FK", .cont = u"OC", .eigDxcc = u"DL", .eigCont = u"EU", .points = 10},
      {.code = 4, .dxcc = u"HB9", .cont = u"EU", .eigDxcc = u"DL", .eigCont = u"EU", .points = 3},
      {.code = 4, .dxcc = u"JA", .cont = u"AS", .eigDxcc = u"DL", .eigCont = u"EU", .points = 5},
      // WPX from the United States.
      {.code = 5, .call = u"VE3ABC", .band = u'c', .cont = u"NA", .eigDxcc = u"K", .eigCont = u"NA", .points = 4},
      {.code = 5, .call = u"VE3ABC", .band = u'e', .cont = u"NA", .eigDxcc = u"K", .eigCont = u"NA", .points = 2},
      {.code = 5, .call = u"XE1ABC", .band = u'e', .cont = u"NA", .eigDxcc = u"K", .eigCont = u"NA", .points = 1},
      {.code = 5, .call = u"XE1ABC", .band = u'c', .cont = u"NA", .eigDxcc = u"K", .eigCont = u"NA", .points = 2},
      {.code = 5, .call = u"DL1ABC", .band = u'b', .cont = u"EU", .eigDxcc = u"K", .eigCont = u"NA", .points = 6},
      {.code = 5, .call = u"DL1ABC", .band = u'i', .cont = u"EU", .eigDxcc = u"K", .eigCont = u"NA", .points = 3},
      {.code = 5, .call = u"XE1ABC", .band = u'e', .cont = u"NA", .eigDxcc = u"XE", .eigCont = u"NA", .points = 1},
      // IARU HF: a zone in part 2, or a society's text.
      {.code = 7, .rstr = u"599", .points = 0},
      {.code = 7, .rstr = u"59928", .cont = u"EU", .eigDok = u"28", .eigCont = u"EU", .points = 1},
      {.code = 7, .rstr = u"59927", .cont = u"EU", .eigDok = u"28", .eigCont = u"EU", .points = 3},
      {.code = 7, .rstr = u"59905", .cont = u"NA", .eigDok = u"28", .eigCont = u"EU", .points = 5},
      {.code = 7, .rstr = u"599DARC", .cont = u"EU", .eigDok = u"28", .eigCont = u"EU", .points = 1},
      {.code = 7, .rstr = u"599123", .cont = u"NA", .eigCont = u"EU", .points = 1},
      // A zone is a number, however it was typed or configured.
      {.code = 7, .rstr = u"5998", .cont = u"NA", .eigDok = u"08", .eigCont = u"EU", .points = 1},
      {.code = 7, .rstr = u"599008", .cont = u"NA", .eigDok = u"8", .eigCont = u"EU", .points = 1},
      {.code = 7, .rstr = u"599008", .cont = u"NA", .eigDok = u"28", .eigCont = u"EU", .points = 5},
      // Holyland and Helvetia.
      {.code = u'H', .dxcc = u"4X", .cont = u"AS", .eigDxcc = u"4X", .eigCont = u"AS", .points = 8},
      {.code = u'H', .dxcc = u"JA", .cont = u"AS", .eigDxcc = u"DL", .eigCont = u"EU", .points = 3},
      {.code = u'H', .dxcc = u"F", .cont = u"EU", .eigDxcc = u"DL", .eigCont = u"EU", .points = 2},
      {.code = u'H', .dxcc = u"DL", .cont = u"EU", .eigDxcc = u"DL", .eigCont = u"EU", .points = 1},
      {.code = u'z', .dxcc = u" HB9 ", .cont = u"EU", .points = 10},
      {.code = u'z', .dxcc = u"F", .cont = u"EU ", .points = 1},
      {.code = u'z', .dxcc = u"W", .cont = u"NA", .points = 3},
  });
  // The five are the code 5 rows with VE3ABC and XE1ABC, where cont equals eigCont. The two DL1ABC
  // rows are on another continent and add nothing.
  EXPECT_EQ(answers.lookups, 5) << "only a contact on the own continent is looked up";
}

TEST_F(PointRules, YouthAges) {
  // Carries the parts common to all cases; without a usable age a contact with EU is worth 1 and
  // one with AS 3.
  const PointCase base{.code = 11, .cont = u"EU", .eigCont = u"EU"};
  // The ages sit on the edges of the groups: 16 still gives 12 and 17 gives 11, while 25 gives 10
  // and 26 falls back to the continent points.
  struct {
    const char16_t* rstr;
    const char16_t* cont;
    int points;
  } const cases[] = {
      {u"59911", u"EU", 13}, {u"59912", u"EU", 12}, {u"59916", u"EU", 12}, {u"59917", u"EU", 11},
      {u"59925", u"EU", 10}, {u"59926", u"EU", 1},  {u"59926", u"AS", 3},  {u"599 14 ", u"EU", 12},
      // Texts that are no whole number keep the continent points.
      {u"59912.5", u"EU", 1}, {u"599$", u"AS", 3}, {u"599  ", u"EU", 1}, {u"599", u"EU", 1}, {u"599-3", u"EU", 1},
  };
  // Each case works on its own copy of base, so no text or continent carries over to the next.
  for (const auto& c : cases) {
    PointCase k = base;
    k.rstr = c.rstr;
    k.cont = c.cont;
    EXPECT_EQ(punkte(k), c.points) << str(c.rstr) << " " << str(c.cont);
  }
}

TEST_F(PointRules, IslandReferences) {
  // A reference is a known continent, at most one hyphen right after it, and exactly three digits.
  // "E-U123", "EU1234", "XY123" and "EU12A" each break one of these and score like no reference, 5
  // for kind 0. The two RA countries are ruled out first, so even a valid EU-123 scores 0. In the
  // last group eigDxcc holds the own island, and "EU005" must equal "EU-005" without its hyphen;
  // kind 4 makes no such comparison and gets 15.
  expectAll({
      {.code = 21, .kind = 0, .rstr = u"599001/EU-123", .points = 15},
      {.code = 21, .kind = 0, .rstr = u"599001/EU123", .points = 15},
      {.code = 21, .kind = 0, .rstr = u"599001/E-U123", .points = 5},
      {.code = 21, .kind = 0, .rstr = u"599001/EU1234", .points = 5},
      {.code = 21, .kind = 0, .rstr = u"599001/XY123", .points = 5},
      {.code = 21, .kind = 0, .rstr = u"599001/EU12A", .points = 5},
      {.code = 21, .kind = 0, .rstr = u"599001", .points = 5},
      {.code = 21, .kind = 3, .rstr = u"599001", .points = 2},
      {.code = 21, .kind = 3, .rstr = u"599001/OC-001", .points = 15},
      {.code = 21, .kind = 0, .dxcc = u"RA-EU", .rstr = u"599001/EU-123", .points = 0},
      {.code = 21, .kind = 3, .dxcc = u"RA2", .rstr = u"599001", .points = 0},
  });
  // A contact with the own island scores like one without a reference.
  expectAll({
      {.code = 21, .kind = 1, .rstr = u"599001/EU005", .eigDxcc = u"EU-005", .points = 5},
      {.code = 21, .kind = 1, .rstr = u"599001/EU-006", .eigDxcc = u"EU-005", .points = 15},
      {.code = 21, .kind = 4, .rstr = u"599001/EU005", .eigDxcc = u"EU-005", .points = 15},
  });
}

TEST_F(PointRules, GermanyContests) {
  // The own call makes this a German station, which the u'W' rows of kind 1 depend on: DL is then
  // worth 1 and F 3.
  setShortText(kopf.Call, u"DL1ABC"_s);
  qso.clWAE = true;
  expectAll({
      {.code = u'W', .kind = 9, .mode = u"CW", .dxcc = u"DL ", .points = 3},
      {.code = u'W', .kind = 9, .mode = u"SSB", .dxcc = u"DL", .points = 1},
      {.code = u'W', .kind = 9, .dxcc = u"F", .points = 0},
      {.code = u'W', .kind = 1, .dxcc = u"DL", .points = 1},
      {.code = u'W', .kind = 1, .dxcc = u"F", .points = 3},
  });
  // Without the flag a foreign country rises from 3 to 5 points, and a country of blanks scores 0
  // instead of passing as foreign.
  qso.clWAE = false;
  expectAll({
      {.code = u'W', .kind = 1, .dxcc = u"JA", .points = 5},
      {.code = u'W', .kind = 1, .dxcc = u"  ", .points = 0},
  });
  // From a French station only the German contact counts. It earns 3 while clWAE is still false,
  // so these points do not depend on the flag.
  setShortText(kopf.Call, u"F1ABC"_s);
  expectAll({
      {.code = u'W', .kind = 1, .dxcc = u"DL", .points = 3},
      {.code = u'W', .kind = 1, .dxcc = u"F", .points = 0},
  });

  // FUNK.TAG: a foreign station scores only German contacts.
  answers.dxccOf = {{u"DL1XYZ"_s, u"DL"_s}, {u"OE1XYZ"_s, u"OE"_s}};
  expectAll({
      {.code = 8, .kind = 1, .call = u"OE1XYZ", .points = 1},
      {.code = 8, .kind = 5, .call = u"OE1XYZ", .km = 90, .points = 90},
      {.code = 8, .kind = 4, .call = u"OE1XYZ", .mode = u"CW", .points = 3},
      {.code = 8, .kind = 4, .call = u"OE1XYZ", .mode = u"SSB", .points = 1},
  });
  // The counter covers the whole test so far, the u'W' rows included. It is checked before the
  // station turns foreign below.
  EXPECT_EQ(answers.lookups, 0) << "a German station looks nothing up";
  answers.dlTeilnehmer = false;
  expectAll({
      {.code = 8, .kind = 4, .call = u"DL1XYZ", .mode = u"CW", .points = 3},
      {.code = 8, .kind = 4, .call = u"OE1XYZ", .mode = u"CW", .points = 0},
  });
}

TEST_F(PointRules, HeritageWeekAndFieldDay) {
  qso.clName = u"Anna"_s;
  qso.clQTH = u"Wien"_s;
  // The day decides the worth: the same contact gives 2 on 9 May and 1 on 10 May.
  qso.clDatum = oDates->DMYtoDate(9, 5, 2025);
  expectAll({{.code = 19, .dxcc = u"OE", .points = 2}, {.code = 19, .dxcc = u"HB9", .points = 0}});
  qso.clDatum = oDates->DMYtoDate(10, 5, 2025);
  expectAll({{.code = 19, .dxcc = u"OE", .points = 1}});
  // The name stays set and only the place is emptied, which alone takes the score from 1 to 0.
  qso.clQTH.clear();
  expectAll({{.code = 19, .dxcc = u"OE", .points = 0}});

  // For kind 1 a call with /P doubles the continent points, W1ABC going from 3 to 6. For kind 6
  // the contact must be with a /P station to score at all, and DL1ABC without it gets 0.
  expectAll({
      {.code = u'9', .kind = 6, .call = u"DL1ABC", .cont = u"EU", .points = 0},
      {.code = u'9', .kind = 6, .call = u"DL1ABC/P", .cont = u"EU", .points = 4},
      {.code = u'9', .kind = 1, .call = u"W1ABC/P", .cont = u"NA", .points = 6},
      {.code = u'9', .kind = 1, .call = u"DL1ABC", .cont = u"EU", .points = 2},
      {.code = u'9', .kind = 1, .call = u"W1ABC", .cont = u"NA", .points = 3},
  });
}

}  // namespace
}  // namespace qy::test
