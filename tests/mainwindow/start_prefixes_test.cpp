#include "mainwindow/first_start/country_file.h"
#include "mainwindow/first_start/start_prefixes.h"
#include "tests/mainwindow/update_fixture.h"

namespace qy::test {
namespace {

class StartPrefixesTest : public UpdateTest {
 protected:
  // Entity, country, zones, continent, ADIF number, locator, WAE of the
  // record the lookup of call finds.
  static QString lookup(const QString& call) {
    TdbPrefix p(ePrefix, eTreiberSQLite);
    TdbPrefix special(ePrefixSpecial, eTreiberSQLite);
    if (p.FindePrefixHeute(call, false, nullptr, &special, nullptr, 1) != 0) return u"<none>"_s;
    return QStringList{p.DXCC(), p.Country(), p.WAZ(), p.ITU(), p.Continent(), QString::number(p.ADIFNr()),
                       p.Loc(), p.WAE()}
        .join(u'|');
  }
  static int records(enumPrefix kind) { return TdbPrefix(kind, eTreiberSQLite).UsedRecs(); }

  const QString cty = fixturePath(u"cty_excerpt.dat"_s);
};

TEST_F(StartPrefixesTest, TheFirstStartFillsThePrefixTablesFromTheCountryFile) {
  ASSERT_TRUE(installStartPrefixes(cty));
  struct Case {
    const char* call;
    const char* found;
  };
  for (const Case c : {
           Case{"DL1ABC", "DL|Fed. Rep. of Germany|14|28|EU|230|JO51AA|"},
           Case{"DR4X", "DL|Fed. Rep. of Germany|14|28|EU|230|JO51AA|"},
           // The suite's own prefix of the entity; zones of one prefix.
           Case{"HE9XYZ", "HB9|Switzerland|14|28|EU|287|JN46BU|"},
           Case{"VE3ABC", "VE|Canada|04|04|NA|1|FN04PI|"},
           Case{"VE2ABC", "VE|Canada|05|04|NA|1|FN04PI|"},
           // A WAE entity's prefix under the entity it falls in.
           Case{"IT9ABC", "I|Italy|15|28|EU|248|JM77AM|IT9"},
           // Whole calls from the special calls (which keep no ADIF number),
           // with their overrides; a WAE entity's call in its own place.
           Case{"DA0BHV/LH", "DL|Fed. Rep. of Germany|14|28|EU|0|JO51AA|"},
           Case{"DL0HIL/LH", "DL|Fed. Rep. of Germany|14|28|AF|0|JO51AA|"},
           Case{"II0PN/MM", "I|Italy|40|28|EU|0|JN62GT|"},
           Case{"VE2FK", "VE|Canada|05|09|NA|0|FN04PI|"},
           Case{"HB9ABC/MM", "HB9|Switzerland|14|28|EU|0|KK72AA|"},
           Case{"4U1VIC", "OE|Austria|15|28|EU|0|JN88DE|4U1V"},
           Case{"KC4AAA", "CE9|Antarctica|39|67|SA|0|JA00AA|"},
       })
    EXPECT_EQ(lookup(QString::fromLatin1(c.call)), QString::fromLatin1(c.found)) << c.call;

  TdbPrefix special(ePrefixSpecial, eTreiberSQLite);
  EXPECT_FALSE(special.FindePrefixPrim(u"VER20230502"_s));
  ASSERT_TRUE(special.FindePrefixPrim(u"IT9ACJ/I/BO"_s));
  EXPECT_EQ(special.DXCC(), u"I"_s);
  EXPECT_EQ(special.WAE(), u"IT9"_s);
  // Main records: the entity's own prefix, or its own when it lists none
  // (Antarctica's "CE9" is another entity's prefix).
  TdbPrefix main(ePrefix, eTreiberSQLite);
  ASSERT_TRUE(main.FindeHauptDXCC(u"DL"_s));
  EXPECT_EQ(main.Prefix(), u"DL"_s);
  ASSERT_TRUE(main.FindeHauptDXCC(u"HB9"_s));
  EXPECT_EQ(main.Prefix(), u"HB"_s);
  ASSERT_TRUE(main.FindeHauptDXCC(u"VP8S"_s));
  EXPECT_EQ(main.Prefix(), u"VP8/H"_s);
  EXPECT_FALSE(main.FindeHauptDXCC(u"CE9"_s));
  EXPECT_EQ(upd().UpdLetztPrefix, 0);

  // A second start imports nothing.
  const int before = records(ePrefix);
  EXPECT_FALSE(installStartPrefixes(cty));
  EXPECT_EQ(records(ePrefix), before);
}

TEST_F(StartPrefixesTest, NothingWithoutAUsableCountryFile) {
  EXPECT_FALSE(installStartPrefixes(QString()));
  EXPECT_FALSE(installStartPrefixes(data.path() + u"missing.dat"_s));
  writeAll(file(u"empty.dat"_s), "no entity here");
  EXPECT_FALSE(installStartPrefixes(file(u"empty.dat"_s)));
  EXPECT_EQ(records(ePrefix), 0);
  EXPECT_TRUE(convertCountryFile(u"Ghost:  1: 1: EU: 0: 0: 0: :\n  GH;"_s).prefixes.isEmpty());
}

// Control characters, ";" and quotes in the continent, the prefixes and the
// calls never reach the package lines, whose columns ";" separates.
TEST_F(StartPrefixesTest, TheCountryFileIsCleanedAsItIsRead) {
  const PrefixPackageLines lines = convertCountryFile(
      u"Germ\"any:  14:  28: E\x01U\":   51.00:   -10.00:  -1.0:  D\x01L:\n    D\"L,=D\x7f"_s + u"A0X(\"15)\0;"_s);
  const QStringList all = lines.prefixes + lines.specials;
  ASSERT_EQ(lines.prefixes.size(), 1);
  ASSERT_EQ(lines.specials.size(), 1);
  for (const QString& line : all) {
    EXPECT_FALSE(std::any_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 0x20 || c == u'"'; }))
        << line.toStdString();
    EXPECT_EQ(line.count(u';'), line == lines.prefixes[0] ? 27 : 10) << line.toStdString();
  }
  EXPECT_TRUE(lines.prefixes[0].startsWith(u"DL;DL;;14;28;EU;Germany;"_s)) << lines.prefixes[0].toStdString();
  EXPECT_TRUE(lines.specials[0].startsWith(u"DA0X;DL;14;28;EU;Germany;"_s)) << lines.specials[0].toStdString();
}

}  // namespace
}  // namespace qy::test
