/*
 * Runs the entity lookups of TdbPrefix against SQLite prefix tables and checks the record, number,
 * name or bureau they give. SetUp loads the shared fixture and adds one own entity and two main
 * ones that the tests rely on. A lookup by FindeDXCC leaves its record in the object, and the date
 * queries then work from that record. ADIF numbers and names also go into a list on oPrefix that
 * separate objects share. Where an answer must come from memory, statements() is called once to
 * drop what was logged and again to show that nothing was added.
 */
#include "refdata/prefix/call_analyser.h"
#include "tests/refdata/prefix_test_support.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

class EntityQueries : public PrefixTablesTest {
 protected:
  // QXE goes into the own table, JW and QZ into the main one. A failed ASSERT here ends the setup,
  // so the test body does not run on half-filled tables.
  void SetUp() override {
    ASSERT_TRUE(loadPrefixFixture());
    TdbPrefix own(ePrefixEig, eTreiberSQLite);
    own.Clear();
    own.SetPrefix(u"QXE1"_s);
    own.SetDXCC(u"QXE"_s);
    own.SetCountry(u"Own entity"_s);
    ASSERT_TRUE(own.Add(eDBAddStd));
    TdbPrefix main(ePrefix, eTreiberSQLite);
    main.Clear();
    main.SetPrefix(u"JW"_s);
    main.SetDXCC(u"JW"_s);
    main.SetCountry(u"Svalbard"_s);
    main.SetADIFNr(259);
    ASSERT_TRUE(main.Add(eDBAddStd));
    // Counted for Serbia up to a date, no first day of its own.
    main.Clear();
    main.SetPrefix(u"QZ"_s);
    main.SetDXCC(u"QZ"_s);
    main.SetCountry(u"Later entity"_s);
    main.SetDXCC2(u"YU"_s);
    // With this last day, QZ answers YU for 2005-01-01 and QZ for 2010-01-01.
    main.SetDXCC2Bis(day("2006-06-27"));
    ASSERT_TRUE(main.Add(eDBAddStd));
  }
};

TEST_F(EntityQueries, FindeDXCCInTheMainAndTheOwnTable) {
  TdbPrefix t(ePrefix, eTreiberSQLite);
  ASSERT_EQ(t.FindeDXCC(u"K"_s, true), 0);
  EXPECT_EQ(t.Prefix(), u"K"_s);
  ASSERT_EQ(t.FindeDXCC(u"RA-AS"_s, true), 0);  // no record of prefix RA-AS
  EXPECT_EQ(t.Prefix(), u"UA9"_s);
  ASSERT_EQ(t.FindeDXCC(u"QXE"_s, true), 0);
  EXPECT_TRUE(t.Bemerk().startsWith(u"E::"_s));
  EXPECT_EQ(t.Country(), u"Own entity"_s);
  // FindeDXCC returns 0 when it finds the entity and 1 when it does not, the reverse of the bool
  // lookups.
  EXPECT_EQ(t.FindeDXCC(u"QQ"_s, true), 1);
  // Repeated: from the memo, with its record.
  ASSERT_EQ(t.FindeDXCC(u"VK9X"_s, true), 0);
  // Moves the object to another record, so the country checked below must have been put back by
  // the repeated lookup.
  t.Erste(1, eDBLimit1);
  statements();
  EXPECT_EQ(t.FindeDXCC(u"VK9X"_s, true), 0);
  EXPECT_TRUE(statements().isEmpty());
  EXPECT_EQ(t.Country(), u"Christmas Island"_s);
}

TEST_F(EntityQueries, AdifNumbersAndNames) {
  TdbPrefix t(ePrefix, eTreiberSQLite);
  // ADIF numbers come as text three characters wide, so 35 has a blank in front. Blanks around the
  // entity asked for are ignored.
  EXPECT_EQ(t._FindeADIFNr(u"VK9X"_s), u" 35"_s);
  EXPECT_EQ(t._FindeADIFNr(u" K "_s), u"291"_s);
  EXPECT_EQ(t._FindeADIFNr(u"QQ"_s), u""_s);
  EXPECT_EQ(t._FindeADIFNrCache(u" 9Q"_s), u"414"_s);
  // The expected name differs from the "Svalbard" that SetUp stored in the record, so it does not
  // come from that record's country field.
  EXPECT_EQ(t.FindeCountryCache(u"JW"_s), u"Svalboard / Bear Isl."_s);
  EXPECT_EQ(t.FindeCountryCache(u"9Q"_s), u"Dem. Rep. of the Congo"_s);
  EXPECT_EQ(t._FindeADIFNrCache(u""_s), u""_s);
  // Each entity stands once as prefix;number;name, although 9Q was asked for twice and once with a
  // leading blank. The empty query leaves no entry.
  EXPECT_EQ(oPrefix->TSCacheAdifCountry,
            (QStringList{u"9Q;414;Dem. Rep. of the Congo"_s, u"JW;259;Svalboard / Bear Isl."_s}));
  // Another object answers from the shared list.
  TdbPrefix other(ePrefix, eTreiberSQLite);
  statements();
  EXPECT_EQ(other._FindeADIFNrCache(u"JW"_s), u"259"_s);
  EXPECT_EQ(other.FindeCountryCache(u"9Q"_s), u"Dem. Rep. of the Congo"_s);
  EXPECT_TRUE(statements().isEmpty());
}

TEST_F(EntityQueries, EntityInForceAtADate) {
  TdbPrefix t(ePrefix, eTreiberSQLite);
  ASSERT_EQ(t.FindeDXCC(u"QZ"_s, true), 0);
  EXPECT_EQ(t.GetPrefDXCC(day("2005-01-01")), u"YU"_s);
  ASSERT_EQ(t.FindeDXCC(u"QZ"_s, true), 0);
  EXPECT_EQ(t.GetPrefDXCC(day("2010-01-01")), u"QZ"_s);

  // GetPref can put another entity's record into the object, as the next lines show with Serbia,
  // so each date check starts from a fresh lookup.
  ASSERT_EQ(t.FindeDXCC(u"QZ"_s, true), 0);
  t.GetPref(day("2005-01-01"));
  EXPECT_EQ(t.Country(), u"Serbia"_s);
  // Before its first day the entity stays, named "not current".
  ASSERT_EQ(t.FindeDXCC(u"4O"_s, true), 0);
  EXPECT_EQ(t.GetPrefDXCC(day("2005-01-01")), u"4O"_s);

  ASSERT_EQ(t.FindeDXCC(u"Z8"_s, true), 0);
  t.GetPref(day("2010-01-01"));
  EXPECT_EQ(t.DXCC(), u"Z8"_s);
  EXPECT_EQ(t.Country(), u"not current"_s);
}

TEST_F(EntityQueries, WaeEntities) {
  TdbPrefix t(ePrefix, eTreiberSQLite);
  EXPECT_TRUE(t.FindeWAE(u"IT9"_s));
  EXPECT_TRUE(t.FindeWAE(u"AM"_s));  // no name of its own, the shared one's
  // DL is a DXCC entity in its own right and passes too, so true does not mean that the entity
  // counts for WAE alone.
  EXPECT_TRUE(t.FindeWAE(u"DL"_s));
  EXPECT_FALSE(t.FindeWAE(u"QQ"_s));
  EXPECT_FALSE(t.FindeWAE(u""_s));
}

TEST_F(EntityQueries, QslBureauOfAContact) {
  {
    TdbPrefix t(ePrefix, eTreiberSQLite);
    t.Clear();
    t.SetPrefix(u"DL7AB"_s);
    t.SetDXCC(u"DL"_s);
    t.SetQSLBureau(u"<"_s);
    ASSERT_TRUE(t.Add(eDBAddStd));
  }
  TdbPrefix t(ePrefix, eTreiberSQLite);
  const struct {
    QString call, via, dxcc;
    // With sort set the result is a sort text: the bureau filled to six characters, then the call
    // without "/P" filled to eight, or the route call unfilled.
    bool sort;
    QString bureau;
  } cases[] = {
      {u"UA9ABC"_s, u""_s, u"RA-AS"_s, false, u"UA"_s},
      {u"UA1ABC"_s, u""_s, u"RA-EU"_s, false, u"UA"_s},
      {u"KQ4ABC"_s, u""_s, u"K"_s, false, u"WA4     "_s},
      {u"KN4ABC"_s, u""_s, u"K"_s, false, u"W4      "_s},
      {u"KA2ABC"_s, u""_s, u"K"_s, false, u"W2      "_s},
      {u"W4ABC"_s, u""_s, u"K"_s, false, u"W4      "_s},
      // With a prefix of its own the call's entity replaces the stored one.
      {u"F/9Q1A"_s, u""_s, u"F"_s, false, u"9Q"_s},
      // The route call decides alone: its bureau, else its entity.
      {u"DL1ABC"_s, u"G4XYZ"_s, u"DL"_s, false, u"G"_s},
      {u"DL1ABC"_s, u"9Q1A"_s, u"DL"_s, false, u"9Q"_s},
      // "<" keeps the bureau.
      {u"DL7AB"_s, u""_s, u"DL"_s, false, u"DL"_s},
      {u"DL1ABC/P"_s, u""_s, u"DL"_s, true, u"DL    DL1ABC  "_s},
      {u"DL1ABC"_s, u"G4XYZ"_s, u"DL"_s, true, u"G     G4XYZ"_s},
  };
  // The menu flag must not change the bureau, and GetQSLBureau must leave the flag as it found it.
  for (const bool dialog : {true, false}) {
    oPrefix->GlobPrefixMenue = dialog;
    for (const auto& c : cases) {
      SCOPED_TRACE(c.call.toStdString() + " via " + c.via.toStdString());
      EXPECT_EQ(t.GetQSLBureau(c.call, c.via, c.dxcc, c.sort, nullptr, nullptr), c.bureau);
      EXPECT_EQ(oPrefix->GlobPrefixMenue, dialog);
    }
  }
}

}  // namespace
}  // namespace qy::test
