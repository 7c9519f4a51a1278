// The built-in entity tables and what works on them alone: ADIF numbers,
// German names and the word tests that need no prefix table.

#include <QSet>

#include "refdata/entities/country_names.h"
#include "refdata/prefix/call_analyser.h"
#include "tests/refdata/refdata_fixture.h"

namespace qy::test {
namespace {

using EntityTables = RefdataTest;

// Walks the table from number 1, checks the width of each entry and sends each named entry back
// through DXCC2ADIFNr. If two numbers held the same entity, the lookup could return just one of
// them and the other would fail.
TEST_F(EntityTables, AdifTableHoldsFiveCharacterEntriesWithOneNumberPerEntity) {
  const ToPrefix& P = *oPrefix;
  int named = 0;
  for (int n = 1; n <= P.AdifNr.count; ++n) {
    ASSERT_EQ(P.AdifNr[n].size(), 5) << n;
    // Numbers without an entity hold five blanks, as 73 does. They must be skipped because
    // DXCC2ADIFNr turns blanks into 0, which would never equal n.
    if (P.AdifNr[n].trimmed().isEmpty()) continue;
    ++named;
    EXPECT_EQ(P.DXCC2ADIFNr(P.AdifNr[n]), n) << "entity named twice: " << n;
  }
  // Pins the number of named entries, so an entry blanked or added by accident shows up even when
  // the width and round-trip checks pass.
  EXPECT_EQ(named, 402);
  const struct {
    int nr;
    QString entry;
  } samples[] = {{1, u"VE   "_s},   {15, u"RA-AS"_s}, {73, u"     "_s}, {81, u"DLDM "_s},
                 {85, u"PJ2- "_s},  {229, u"DMY2 "_s}, {230, u"DL   "_s}, {291, u"K    "_s},
                 {460, u"3D2/R"_s}, {522, u"Z6   "_s}};
  for (const auto& s : samples) EXPECT_EQ(P.AdifNr[s.nr], s.entry) << s.nr;
}

// Covers the way from entity to number, then from number to entity, with the number given as text
// and as an integer.
TEST_F(EntityTables, AdifNumbersAndPrefixesConvertBothWays) {
  const ToPrefix& P = *oPrefix;
  const struct {
    QString dxcc;
    // 0 means no entity. Blanks around the entity are ignored, but case counts: " DL  " gives 230
    // and "dl" gives 0.
    int nr;
  } toNumber[] = {{u"Z6"_s, 522}, {u"DL"_s, 230}, {u" DL  "_s, 230}, {u"VE"_s, 1},
                  {u""_s, 0},     {u"   "_s, 0},  {u"XX1"_s, 0},     {u"dl"_s, 0}};
  for (const auto& c : toNumber) EXPECT_EQ(P.DXCC2ADIFNr(c.dxcc), c.nr) << c.dxcc.toStdString();

  const struct {
    QString nr;
    // An unused number within the table gives its five blanks, while a number outside it, or text
    // that is no usable number, gives an empty string. Callers that test for "no entity" have to
    // expect both. The last case is too large for a 32-bit integer.
    QString entry;
  } toEntry[] = {{u"230"_s, u"DL   "_s}, {u"73"_s, u"     "_s}, {u"522"_s, u"Z6   "_s},
                 {u"0"_s, u""_s},       {u"523"_s, u""_s},      {u"x"_s, u""_s},
                 {u""_s, u""_s},        {u"-5"_s, u""_s},       {u"99999999999"_s, u""_s}};
  for (const auto& c : toEntry) EXPECT_EQ(P.ADIFNr2DXCC(c.nr), c.entry) << c.nr.toStdString();
  EXPECT_EQ(P.ADIFNrInt2DXCC(1), u"VE   "_s);
  EXPECT_EQ(P.ADIFNrInt2DXCC(0), u""_s);
  EXPECT_EQ(P.ADIFNrInt2DXCC(523), u""_s);
}

// Checks the order that the German translation depends on: one run of pairs per English name, with
// the flag germanName on the first pair of the run.
TEST_F(EntityTables, CountryNameTableHoldsItsPairsInOrder) {
  const std::vector<CountryNamePair>& pairs = countryNamePairs();
  ASSERT_EQ(pairs.size(), 544u);
  QSet<QString> names;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    // The pairs of one name stand together, the German name first.
    const bool first = i == 0 || pairs[i - 1].english != pairs[i].english;
    // Pairs 1 to 4 belong to Afghanistan: the first has the flag set, the other three are further
    // spellings and adjectives without it.
    EXPECT_EQ(pairs[i].germanName, first) << i;
    if (first) {
      // A name that came back after its run had ended would already be in the set and fail here.
      EXPECT_FALSE(names.contains(pairs[i].english)) << i;
    }
    // The last five pairs, 540 to 544, are general words such as "Is." and "City" and not
    // countries. They are left out of the 232 names counted below.
    if (i < 539) names.insert(pairs[i].english);
  }
  EXPECT_EQ(names.size(), 232);
  const struct {
    int pair;  // counted from 1
    QString english;
    // German texts are not unique: "BRD" stands with both FRG and Germany, so a search from the
    // German side can meet more than one name.
    QString german;
  } samples[] = {
      {1, u"Afghanistan"_s, u"Afghanistan"_s},   {2, u"Afghanistan"_s, u"Afganistan"_s},
      {3, u"Afghanistan"_s, u"afghaninischen"_s}, {4, u"Afghanistan"_s, u"afghan"_s},
      {5, u"Albania"_s, u"Albanien"_s},          {29, u"Austria"_s, u"Österreich"_s},
      {30, u"Austria"_s, u"österreichischen"_s}, {31, u"Austria"_s, u"austrian"_s},
      {181, u"FRG"_s, u"BRD"_s},                 {189, u"GDR"_s, u"DDR"_s},
      {198, u"Germany"_s, u"Deutschland"_s},     {199, u"Germany"_s, u"BRD"_s},
      {507, u"USA"_s, u"USA"_s},                 {509, u"USA"_s, u"Vereinigte Staaten"_s},
      {540, u"Foreigners"_s, u"Ausländer"_s},    {541, u"Spec.Station"_s, u"Spezialstation"_s},
      {542, u"I."_s, u"Insel"_s},                {543, u"Is."_s, u"Inseln"_s},
      {544, u"City"_s, u"Stadt"_s}};
  for (const auto& s : samples) {
    EXPECT_EQ(pairs[std::size_t(s.pair - 1)].english, s.english) << s.pair;
    EXPECT_EQ(pairs[std::size_t(s.pair - 1)].german, s.german) << s.pair;
  }
  // Every name has one to seven pairs.
  for (const QString& name : names) {
    // Counts over the whole table and not just the run, so it does not depend on the order checked
    // above.
    const auto count = std::count_if(pairs.begin(), pairs.end(),
                                     [&](const CountryNamePair& p) { return p.english == name; });
    EXPECT_TRUE(count >= 1 && count <= 7) << name.toStdString();
  }
}

// A text that is a table name as a whole is replaced, and so are names and general words inside a
// longer text if they stand as words of their own. In "Spec.Station (Austria)" both parts change,
// with the brackets serving as word limits, while "Austrian" stays because a letter follows the
// name.
TEST_F(EntityTables, EnglishNamesTurnGerman) {
  const struct {
    QString english;
    QString german;
  } cases[] = {
      {u"austria"_s, u"Österreich"_s},  // whole name, any case
      {u"FRG"_s, u"BRD"_s},
      {u"Fed. Rep. of Germany"_s, u"Fed. Rep. of Deutschland"_s},
      {u"Pitcairn Is."_s, u"Pitcairn Inseln"_s},
      {u"Minami Torishima I."_s, u"Minami Torishima Insel"_s},
      {u"Spec.Station (Austria)"_s, u"Spezialstation (Österreich)"_s},
      // Not inside a word.
      {u"PitcairnIs."_s, u"PitcairnIs."_s},
      {u"Is.land"_s, u"Is.land"_s},
      {u"Austrian Alps"_s, u"Austrian Alps"_s},
      // Further spellings and adjectives of a name do not replace it again.
      {u"Rep. of Angola"_s, u"Rep. of Angola"_s},
      {u"Sovereign Military Order of Malta"_s, u"Sovereign Military Order of Malta"_s},
      {u""_s, u""_s},
  };
  for (const auto& c : cases)
    EXPECT_EQ(oPrefix->PrefixDeutsch(c.english), c.german) << c.english.toStdString();
}

// Checks strTest by the form of the word alone. For calls the result is 3 for an addition such as
// QRP, 2 for a typical call, 1 for a merely possible one and 0 for none. For prefixes and entities
// it is 1 or 0.
TEST_F(EntityTables, WordTestsWithoutSearch) {
  const struct {
    enumStrTest kind;
    QString word;
    int result;
    QString sresult;
  } cases[] = {
      {eStrCall, u"portabel"_s, 3, u"PORTABEL"_s},
      {eStrCall, u"qrp"_s, 3, u"QRP"_s},
      {eStrCall, u"dl1abc"_s, 2, u"DL1ABC"_s},
      {eStrCall, u"9A1A"_s, 2, u"9A1A"_s},
      {eStrCall, u"1AB2C"_s, 1, u"1AB2C"_s},  // digit, letter, letter: no typical form
      {eStrCall, u"DL/QX1ABC"_s, 1, u"DL/QX1ABC"_s},  // a valid prefix before "/"
      {eStrCall, u"ABCD1"_s, 0, u"ABCD1"_s},      // digit too late
      {eStrCall, u"ABCDEF"_s, 0, u"ABCDEF"_s},    // no digit
      {eStrCall, u"DL1-AB"_s, 0, u"DL1-AB"_s},
      {eStrCall, u"D1"_s, 0, u"?"_s},
      {eStrCall, u"DL1ABCDEFGHIJKLMNOPQ"_s, 0, u"?"_s},
      {eStrPrefix, u"DL"_s, 1, u"DL"_s},
      {eStrPrefix, u"dl1"_s, 1, u"DL1"_s},
      {eStrPrefix, u"1A"_s, 1, u"1A"_s},
      {eStrPrefix, u"D"_s, 1, u"D"_s},
      {eStrPrefix, u"11"_s, 0, u"11"_s},
      {eStrPrefix, u"1A1A"_s, 0, u"1A1A"_s},
      {eStrPrefix, u"D1L"_s, 1, u"D1L"_s},
      {eStrPrefix, u"DD1A"_s, 0, u"DD1A"_s},
      {eStrPrefix, u"DL1ABC"_s, 0, u"?"_s},
      {eStrPrefix, u"Ä"_s, 0, u"Ä"_s},
      {eStrDXCC, u"dl"_s, 1, u"DL"_s},
      {eStrDXCC, u"9A"_s, 1, u"9A"_s},
      {eStrDXCC, u"99A"_s, 0, u"99A"_s},
      {eStrDXCC, u"GDR"_s, 0, u"?"_s},  // no short form, and too short for a name
      {eStrDXCC4, u"USA"_s, 0, u"?"_s},
      {eStrBand, u"20m"_s, 0, u"?"_s},  // not a kind of the analyser
      {eStrCall, u""_s, 0, u"?"_s},
  };
  for (const auto& c : cases) {
    // The mark shows whether strTest wrote its result text. "ABCD1" is refused but still handed
    // back, whereas "D1" is refused with the mark untouched, so a result of 0 says nothing about
    // sresult.
    QString sresult = u"?"_s;
    EXPECT_EQ(oPrefix->strTest(c.kind, c.word, sresult, false), c.result)
        << c.kind << " " << c.word.toStdString();
    EXPECT_EQ(sresult, c.sresult) << c.kind << " " << c.word.toStdString();
  }
}

}  // namespace
}  // namespace qy::test
