/*
 * Checks the rules that decide which values are valid multipliers, which caption belongs to a
 * kind, and what a new multiplier is worth on top. Most are static functions of TContLogAlle that
 * work from their arguments alone: a value, the contest settings in rec and the header in kopf.
 * Only the extra worth is asked of the log object. Within a test the settings pile up, so a later
 * check also sees the lists and types set before it.
 */
#include <gtest/gtest.h>

#include "tests/contest/multiplier_fixture.h"

namespace {

using namespace Qt::StringLiterals;
using qy::test::MultiplierTest;

// The functions share one signature, so a table of function pointers lets one loop run them all.
// Besides the limits of each range, the table tests the form of the text: "075" is refused
// although its number is a valid ITU zone, and "1a" and "-5" are no plain numbers. For
// IstEUKennung, DE1 lacks a digit, DE1X has a letter in its place, and CH12 has the right form but
// is not accepted.
TEST(MultiplierValues, FixedListsAndNumberRanges) {
  struct Case {
    bool (*test)(const QString&);
    const char16_t* value;
    bool expected;
  };
  const Case cases[] = {
      {&TContLogAlle::IstUSStaat, u"DC", true},    {&TContLogAlle::IstUSStaat, u"WY", true},
      {&TContLogAlle::IstUSStaat, u"ON", false},   {&TContLogAlle::IstUSStaat, u"CAL", false},
      {&TContLogAlle::IstVEProvinz, u"NU", true},  {&TContLogAlle::IstVEProvinz, u"TX", false},
      {&TContLogAlle::IstXEStaat, u"CMX", true},   {&TContLogAlle::IstXEStaat, u"CM", false},
      {&TContLogAlle::IstITUZone, u"75", true},    {&TContLogAlle::IstITUZone, u"76", false},
      {&TContLogAlle::IstITUZone, u"0", false},    {&TContLogAlle::IstITUZone, u"075", false},
      {&TContLogAlle::IstITUZone, u"", false},     {&TContLogAlle::IstITUZone, u"1a", false},
      {&TContLogAlle::IstCQZone, u"40", true},     {&TContLogAlle::IstCQZone, u"41", false},
      {&TContLogAlle::IstCQZone, u"-5", false},    {&TContLogAlle::IstITUZoneOderHQ, u"DARC", true},
      {&TContLogAlle::IstITUZoneOderHQ, u"28", true}, {&TContLogAlle::IstITUZoneOderHQ, u"123", false},
      {&TContLogAlle::IstITUZoneOderHQ, u"DARCHQ1", false},
      {&TContLogAlle::IstEUKennung, u"DE12", true}, {&TContLogAlle::IstEUKennung, u"LX07", true},
      {&TContLogAlle::IstEUKennung, u"CH12", false}, {&TContLogAlle::IstEUKennung, u"DE1", false},
      {&TContLogAlle::IstEUKennung, u"DE1X", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.test(QString::fromUtf16(c.value)), c.expected) << QString::fromUtf16(c.value).toStdString();
}

// The second argument is the column, 1 to 3, each with its own caption in rec. A kind matches only
// where the caption is its name: kind 2 is found in column 2 under DXCC but not in column 1 under
// DOK.
TEST(MultiplierColumns, CaptionNamesTheKind) {
  TContestRec rec;
  rec.cMultiName = u"DOK"_s;
  rec.cmulti2name = u"DXCC"_s;
  EXPECT_TRUE(TContLogAlle::CheckMultiNamen(4, 1, &rec));
  EXPECT_TRUE(TContLogAlle::CheckMultiNamen(18, 1, &rec));   // districts share the DOK column
  EXPECT_TRUE(TContLogAlle::CheckMultiNamen(2, 2, &rec));
  EXPECT_FALSE(TContLogAlle::CheckMultiNamen(2, 1, &rec));
  EXPECT_FALSE(TContLogAlle::CheckMultiNamen(4, 3, &rec));   // empty caption
  EXPECT_FALSE(TContLogAlle::CheckMultiNamen(4, 4, &rec));   // no such column
  EXPECT_FALSE(TContLogAlle::CheckMultiNamen(7, 1, &rec));   // a kind without names
  rec.cmulti3name = u"dok"_s;
  EXPECT_FALSE(TContLogAlle::CheckMultiNamen(4, 3, &rec));   // names match exactly
}

TEST_F(MultiplierTest, DistrictAndCallLists) {
  rec.DistriktMultiErlaubtArray[1] = u'F';
  rec.DistriktMultiErlaubtArray[2] = u'Z';
  // A district DOK is a listed letter and exactly two digits: F5 is too short, F05X too long, and
  // G is not in the list.
  EXPECT_TRUE(TContLogAlle::DistriktMultiErlaubt(u"F05"_s, &rec, &kopf));
  EXPECT_FALSE(TContLogAlle::DistriktMultiErlaubt(u"F5"_s, &rec, &kopf));
  EXPECT_FALSE(TContLogAlle::DistriktMultiErlaubt(u"F05X"_s, &rec, &kopf));
  EXPECT_FALSE(TContLogAlle::DistriktMultiErlaubt(u"G05"_s, &rec, &kopf));
  setTyp('o');
  // The letter Z is still in the list, yet this contest type refuses Z05.
  EXPECT_FALSE(TContLogAlle::DistriktMultiErlaubt(u"Z05"_s, &rec, &kopf));
  setTyp('u');
  // This type goes by a rule of its own: K12 counts although K is not in the list, while J12 does
  // not.
  EXPECT_TRUE(TContLogAlle::DistriktMultiErlaubt(u"K12"_s, &rec, &kopf));
  EXPECT_FALSE(TContLogAlle::DistriktMultiErlaubt(u"J12"_s, &rec, &kopf));
  setTyp('W');
  rec.MultiSet.include(21);
  // With kind 21 in the set a district may be a name instead of a letter and digits, but NM is
  // still refused.
  EXPECT_TRUE(TContLogAlle::DistriktMultiErlaubt(u"Ruhr"_s, &rec, &kopf));
  EXPECT_FALSE(TContLogAlle::DistriktMultiErlaubt(u"NM"_s, &rec, &kopf));

  setTyp(23);
  // The call list in rec is still empty here, so types 23 and '.' accept these calls by rules of
  // their own.
  EXPECT_TRUE(TContLogAlle::CallMultiErlaubt(u"DN9ABC"_s, &rec, &kopf));
  EXPECT_FALSE(TContLogAlle::CallMultiErlaubt(u"DL1ABC"_s, &rec, &kopf));
  setTyp('.');
  EXPECT_TRUE(TContLogAlle::CallMultiErlaubt(u"DL0HOME/P"_s, &rec, &kopf));
  EXPECT_FALSE(TContLogAlle::CallMultiErlaubt(u"DL1ABC"_s, &rec, &kopf));
  // A list compares the call without its "/" part.
  setTyp(0);
  rec.CallMultiErlaubtArray[1] = u"DA0HQ"_s;
  // The whole call before the slash must match: DA0HQ/P is compared as DA0HQ, while DA0HQX merely
  // begins with it.
  EXPECT_TRUE(TContLogAlle::CallMultiErlaubt(u"DA0HQ/P"_s, &rec, &kopf));
  EXPECT_FALSE(TContLogAlle::CallMultiErlaubt(u"DA0HQX"_s, &rec, &kopf));
}

TEST_F(MultiplierTest, KeywordInTheReceivedExchange) {
  TdbContest* c = entering(u"DL1ABC"_s, [](TdbContest& t) { t.setclRSTr(u"599 QRP"_s); });
  // Without a keyword nothing is required, so the first function says yes and the second, which
  // asks for a keyword that is set but not met, says no.
  EXPECT_TRUE(TContLogAlle::KennwortInRSTr_LeerOderErfuellt(&rec, c));
  EXPECT_FALSE(TContLogAlle::KennwortInRSTr_DaUndNichtErfuellt(&rec, c));
  rec.KennwortInRSTrMulti = u"QRP"_s;
  EXPECT_TRUE(TContLogAlle::TestKennwortInRSTr(&rec, c));
  rec.KennwortInRSTrMulti = u"YL"_s;
  EXPECT_FALSE(TContLogAlle::KennwortInRSTr_LeerOderErfuellt(&rec, c));
  EXPECT_TRUE(TContLogAlle::KennwortInRSTr_DaUndNichtErfuellt(&rec, c));
  // Naval: a text (no digit) after the report, but not "NM".
  rec.KennwortInRSTrMulti = u"Naval"_s;
  // What follows the report directly decides: in 599MF123 it is the text MF, so the digits after
  // it do no harm, while 599123 goes on with a digit and 599 with nothing.
  for (auto [rstr, expected] : {std::pair{u"599MF123", true}, {u"599123", false}, {u"599NM", false},
                                {u"599", false}}) {
    c->setclRSTr(QString::fromUtf16(rstr));
    EXPECT_EQ(TContLogAlle::TestKennwortInRSTr(&rec, c), expected) << c->clRSTr().toStdString();
  }
}

// The worth depends on contest type, kind and DOK together: WN brings 5 in type 50 but 0 in type
// 0. It can be negative, as NM in type 49 shows, and kind 5 in type 50 brings 2 even with an empty
// DOK.
TEST_F(MultiplierTest, ExtraWorthOfANewMultiplier) {
  struct Case {
    int typ;
    std::uint8_t kind;
    const char16_t* dok;
    std::int32_t worth;
  };
  const Case cases[] = {
      {50, 4, u"WN", 5},  {50, 4, u"3N", 2},  {50, 4, u"A01", 0}, {50, 4, u"N", 0},
      {50, 5, u"", 2},    {49, 4, u"NM", -1}, {49, 4, u"A01", 0}, {85, 4, u"U01", 1},
      {85, 4, u"Z44", 1}, {85, 4, u"A01", 0}, {0, 4, u"WN", 0},
  };
  for (const Case& c : cases) {
    setTyp(c.typ);
    TdbContest* q = entering(u"DL1ABC"_s, [&](TdbContest& t) { t.setclDOK(QString::fromUtf16(c.dok), u'1'); });
    // The kind is cast to int because a stream would print a std::uint8_t as a character.
    EXPECT_EQ(log.ZusatzMultiPunkte(c.kind, q, &kopf, &rec), c.worth) << c.typ << " " << int(c.kind);
  }
  // Home-built stations turn the UKW rule round.
  setTyp(85);
  // With this flag set, U01 drops from 1 to 0 and A01 rises from 0 to 1.
  kopf.neuRecContestKopf.stdeigenbau_ukwrstsnichtsperren.set(true);
  TdbContest* q = entering(u"DL1ABC"_s, [](TdbContest& t) { t.setclDOK(u"U01"_s, u'1'); });
  EXPECT_EQ(log.ZusatzMultiPunkte(4, q, &kopf, &rec), 0);
  q->setclDOK(u"A01"_s, u'1');
  EXPECT_EQ(log.ZusatzMultiPunkte(4, q, &kopf, &rec), 1);
}

}  // namespace
