/*
 * Checks whether a contact being entered brings a new multiplier, mostly through the fixture's
 * testMulti(), which passes no earlier value and leaves the counting switch off. The answer
 * depends on three things the tests set first: the kinds and lists in rec, the contest type and
 * own call in kopf, and the fields of the contact. Tests that need the earlier value, the mode or
 * the switch call log.TestMulti directly; the DOK lists are checked through DOKMultiErlaubt.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/contest/multiplier_fixture.h"
#include "tests/fixtures/prefix_fixture.h"

namespace {

using namespace Qt::StringLiterals;
using qy::test::MultiplierTest;

// Kind 3 in the set admits DL. Kind 9 without 23 turns down K in NA, and kind 23 without 9 turns
// down F in EU; with both in the set, K counts again.
TEST_F(MultiplierTest, DxccCountsByContinentAndTheGermanSwitch) {
  struct Case {
    std::vector<std::uint8_t> set;
    const char16_t* dxcc;
    const char16_t* cont;
    bool expected;
  };
  const Case cases[] = {
      {{2}, u"F", u"EU", true},         {{2}, u"DL", u"EU", false},
      {{2, 3}, u"DL", u"EU", true},     {{2, 9}, u"K", u"NA", false},
      {{2, 9}, u"F", u"EU", true},      {{2, 23}, u"F", u"EU", false},
      {{2, 23}, u"K", u"NA", true},     {{2, 9, 23}, u"K", u"NA", true},
      {{4}, u"F", u"EU", false},  // kind 2 not in the set
  };
  for (const Case& c : cases) {
    rec.MultiSet = {};
    for (std::uint8_t m : c.set) rec.MultiSet.include(m);
    TdbContest* q = entering(u"X1ABC"_s, [&](TdbContest& t) { t.setclCont(QString::fromUtf16(c.cont)); });
    EXPECT_EQ(testMulti(2, QString::fromUtf16(c.dxcc), q), c.expected)
        << QString::fromUtf16(c.dxcc).toStdString() << " with " << c.set.size() << " kinds";
  }
  // Contest type 54: only contacts that sent a member number.
  setTyp('6');
  rec.MultiSet = {2};
  // Digits must follow the report: "59912" leaves 12 after 599, "599NM" leaves letters and "599"
  // nothing.
  for (auto [rstr, expected] : {std::pair{u"59912", true}, {u"599NM", false}, {u"599", false}}) {
    TdbContest* q = entering(u"F1ABC"_s, [rstr = rstr](TdbContest& t) { t.setclRSTr(QString::fromUtf16(rstr)); });
    EXPECT_EQ(testMulti(2, u"F"_s, q), expected) << QString::fromUtf16(rstr).toStdString();
  }
}

TEST_F(MultiplierTest, StatesAndZonesInContestType15) {
  // ASSERT ends the test here if the prefix data cannot be loaded, as the checks below would then
  // mean little.
  ASSERT_TRUE(qy::test::loadPrefixFixture());
  setTyp(15);
  rec.MultiSet = {2, 16};
  TdbContest* us = entering(u"K1ABC"_s, [](TdbContest& t) { t.setclCont(u"NA"_s); });
  // In this type a contact counts under one kind or the other: K1ABC by its state and not as a
  // country, the /MM station by its zone, and plain F1ABC by its country.
  EXPECT_FALSE(testMulti(2, u"K"_s, us));
  EXPECT_TRUE(testMulti(16, u"MA"_s, us));
  EXPECT_FALSE(testMulti(16, u"ON"_s, us));
  TdbContest* mm = entering(u"F1ABC/MM"_s, [](TdbContest& t) { t.setclCont(u"EU"_s); });
  EXPECT_FALSE(testMulti(2, u"F"_s, mm));
  EXPECT_TRUE(testMulti(16, u"28"_s, mm));
  TdbContest* f = entering(u"F1ABC"_s, [](TdbContest& t) { t.setclCont(u"EU"_s); });
  EXPECT_TRUE(testMulti(2, u"F"_s, f));
  EXPECT_FALSE(testMulti(16, u"28"_s, f));
}

// Where the exchange is a zone, only a zone of its list counts: ITU zones
// and societies' short names in the IARU HF championship, CQ zones in
// CQ-WWDX.
TEST_F(MultiplierTest, ZonesOfTheirListInTheZoneContests) {
  // The cases sit at the edges of each range: 75 counts as an ITU zone, 40 is the last CQ zone and
  // 41 is refused. Zero, a digit followed by a letter, and an empty text are refused too.
  const struct {
    char16_t typ;
    std::uint8_t kind;
    const char16_t* value;
    bool counts;
  } cases[] = {
      {7, 19, u"08", true},  {7, 19, u"75", true},  {7, 19, u"DARC", true}, {7, 19, u"00", false},
      {7, 19, u"91", false}, {7, 19, u"8A", false}, {7, 19, u"", false},    {2, 16, u"05", true},
      {2, 16, u"40", true},  {2, 16, u"00", false}, {2, 16, u"41", false},  {2, 16, u"5A", false},
  };
  for (const auto& c : cases) {
    setTyp(c.typ);
    rec.MultiSet = {c.kind};
    TdbContest* q = entering(u"K1ABC"_s, [](TdbContest&) {});
    EXPECT_EQ(testMulti(c.kind, QString::fromUtf16(c.value), q), c.counts)
        << int(c.typ) << " " << QString::fromUtf16(c.value).toStdString();
  }
}

// The steps build on each other: MultiPro, the added kind 10, the call list and the contest type
// stay set for the checks after them, so moving a block can change its result.
TEST_F(MultiplierTest, KindRules) {
  rec.MultiSet = {4, 5, 16, 18, 19, 22};
  TdbContest* dl = entering(u"DL1ABC"_s, [](TdbContest& t) { t.setclDXCC(u"DL"_s); });
  EXPECT_TRUE(testMulti(22, u"DL1"_s, dl));
  EXPECT_TRUE(testMulti(5, u"JO62"_s, dl));
  // The first two letters of a Maidenhead locator run from A to R, so the S makes JS62 invalid.
  EXPECT_FALSE(testMulti(5, u"JS62"_s, dl));
  EXPECT_FALSE(testMulti(16, u"NM"_s, dl));
  EXPECT_FALSE(testMulti(4, QString(), dl));
  // Here the value is empty and kind 1 is not in the set either.
  EXPECT_FALSE(testMulti(1, QString(), dl));
  // The value the contact had already does not count again.
  EXPECT_FALSE(log.TestMulti(5, u"JO62"_s, u"JO62"_s, &rec, QString(), false, &kopf, dl));
  EXPECT_FALSE(log.TestMulti(4, u"A01"_s, u"A01"_s, &rec, QString(), false, &kopf, dl));
  // ... except a DOK worked per band and mode in another mode.
  rec.MultiPro = 2;
  // The contact is in CW, mode "a" in the counting tests. With "b" the DOK A01 counts again, with
  // "ab", which contains that mode, it does not.
  EXPECT_TRUE(log.TestMulti(4, u"A01"_s, u"A01"_s, &rec, u"b"_s, false, &kopf, dl));
  EXPECT_FALSE(log.TestMulti(4, u"A01"_s, u"A01"_s, &rec, u"ab"_s, false, &kopf, dl));

  // entering() clears and refills one shared object, so from here dl points to this French contact
  // as well. Finish the checks on a contact before entering the next.
  TdbContest* f = entering(u"F1ABC"_s, [](TdbContest& t) { t.setclDXCC(u"F"_s); });
  EXPECT_FALSE(testMulti(22, u"F"_s, f));
  // With counting switched on, the value must be the contact's own extra
  // multiplier.
  f->setclMulti(u"123"_s);
  // The sixth argument is the counting switch. The trailing blank in "123 " does not spoil the
  // match with the contact's "123".
  EXPECT_TRUE(log.TestMulti(19, u"123 "_s, QString(), &rec, QString(), true, &kopf, f));
  EXPECT_FALSE(log.TestMulti(19, u"124"_s, QString(), &rec, QString(), true, &kopf, f));
  EXPECT_TRUE(log.TestMulti(15, u"123"_s, QString(), &rec, QString(), true, &kopf, f));
  EXPECT_FALSE(log.TestMulti(15, u"124"_s, QString(), &rec, QString(), true, &kopf, f));
  // With the switch off the comparison is dropped, so 124 counts. Kind 15 does so although the set
  // does not hold it.
  EXPECT_TRUE(testMulti(15, u"124"_s, f));
  // Member numbers that are calls of the call list do not count.
  rec.MultiSet.include(10);
  rec.CallMultiErlaubtArray[1] = u"DA0HQ"_s;
  // The same call is refused as a member number under kind 19 and accepted under kind 10, there
  // even with "/P" added.
  EXPECT_FALSE(testMulti(19, u"DA0HQ"_s, f));
  EXPECT_TRUE(testMulti(19, u"123"_s, f));
  EXPECT_TRUE(testMulti(10, u"DA0HQ/P"_s, f));
  EXPECT_FALSE(testMulti(10, u"DL1ABC"_s, f));

  // The contest type changes what kind 19 accepts: 123 counted just above, but type 4 wants a form
  // like DE12 and type 2 a zone, so 14 passes and 41 does not.
  setTyp(4);
  EXPECT_TRUE(testMulti(19, u"DE12"_s, f));
  EXPECT_FALSE(testMulti(19, u"123"_s, f));
  setTyp(2);
  EXPECT_TRUE(testMulti(19, u"14"_s, f));
  EXPECT_FALSE(testMulti(19, u"41"_s, f));
  // A keyword that the exchange lacks cancels every kind.
  rec.KennwortInRSTrMulti = u"QRP"_s;
  // The contact was entered without a received exchange, so QRP cannot be found in it and the 14
  // accepted just before is refused.
  EXPECT_FALSE(testMulti(19, u"14"_s, f));
}

// The own call in the contest header decides: under F5ABC a French contact brings nothing while a
// German one counts. With DL5ABC there the restriction is lifted.
TEST_F(MultiplierTest, ForeignStationsCountOnlyGermanContactsInContestType8) {
  ASSERT_TRUE(qy::test::loadPrefixFixture());
  setTyp(8);
  rec.MultiSet = {1};
  qy::setShortText(kopf.neuRecContestKopf.Call, u"F5ABC"_s);
  TdbContest* f = entering(u"F1ABC"_s, [](TdbContest&) {});
  EXPECT_FALSE(testMulti(1, u"F1"_s, f));
  TdbContest* dl = entering(u"DL1ABC"_s, [](TdbContest&) {});
  EXPECT_TRUE(testMulti(1, u"DL1"_s, dl));
  qy::setShortText(kopf.neuRecContestKopf.Call, u"DL5ABC"_s);
  EXPECT_TRUE(testMulti(1, u"F1"_s, f));
}

TEST_F(MultiplierTest, DokListsDistrictsAndSpecialDoks) {
  EXPECT_TRUE(log.DOKMultiErlaubt(u"A01"_s, &rec, &kopf));  // no lists: every DOK
  rec.DOKMultiNichtErlaubt = u"Z99"_s;
  EXPECT_FALSE(log.DOKMultiErlaubt(u"Z99"_s, &rec, &kopf));
  // NM is refused although the exclusion list names only Z99.
  EXPECT_FALSE(log.DOKMultiErlaubt(u"NM"_s, &rec, &kopf));

  rec.DOKMultiErlaubtArray[1] = u"VFDB"_s;
  rec.DOKMultiErlaubtArray[2] = u"Z01"_s;
  EXPECT_TRUE(log.DOKMultiErlaubt(u"VFDB"_s, &rec, &kopf));
  // A01 counted while the list was empty; once the list has entries, a DOK outside it is refused.
  EXPECT_FALSE(log.DOKMultiErlaubt(u"A01"_s, &rec, &kopf));
  // A district list lets the DOKs of its districts count as well.
  rec.DistriktMultiErlaubtArray[1] = u'M';
  // M05 has the district letter and two digits. M5 is a digit short, and M26 is refused although
  // its form fits. Z01 still counts through the DOK list.
  EXPECT_TRUE(log.DOKMultiErlaubt(u"M05"_s, &rec, &kopf));
  EXPECT_TRUE(log.DOKMultiErlaubt(u"Z01"_s, &rec, &kopf));
  EXPECT_FALSE(log.DOKMultiErlaubt(u"M26"_s, &rec, &kopf));
  EXPECT_FALSE(log.DOKMultiErlaubt(u"M5"_s, &rec, &kopf));
  EXPECT_FALSE(log.DOKMultiErlaubt(u"A05"_s, &rec, &kopf));
  // Every special DOK, but no ordinary one, with AlleSDOKalsMulti.
  rec.AlleSDOKalsMulti = true;
  EXPECT_TRUE(log.DOKMultiErlaubt(u"50JDARC"_s, &rec, &kopf));
  EXPECT_FALSE(log.DOKMultiErlaubt(u"A05"_s, &rec, &kopf));
  // Area kinds allow everything.
  rec.MultiSet.include(8);
  // A05 was refused by each check on it above; adding kind 8 alone lets it through, with the lists
  // unchanged.
  EXPECT_TRUE(log.DOKMultiErlaubt(u"A05"_s, &rec, &kopf));
}

}  // namespace
