#include "tests/refdata/refdata_fixture.h"

namespace qy::test {
namespace {

using BandTable = RefdataTest;

// A blank code stands for "no band". The last value inside a band still counts: 14.35 gives e,
// 14.3501 gives a blank. 7.25 is blank here because no region has been set yet.
TEST_F(BandTable, FrequencyToBandCode) {
  const struct {
    double mhz;
    char16_t code;
  } cases[] = {
      {14.0, u'e'},      {14.35, u'e'},  {14.3501, u' '}, {13.9999, u' '},  // lower limit excluded
      {5.3, u'v'},       {5.25, u'v'},   {5.45, u'v'},    {5.46, u' '},     // 60 m gap rule
      {47087.9999, u' '}, {47100, u't'}, {0.137, u'r'},   {144.3, u'k'},  {7.25, u' '}, {0, u' '},
  };
  for (const auto& c : cases) EXPECT_EQ(B.Freq2Code(c.mhz), QChar(c.code)) << c.mhz;
  // Decimal comma and decimal point are both read; a text that is no number ends as a blank code,
  // not as an error.
  EXPECT_EQ(B.FreqS2Code(u"14,2"_s), u'e');
  EXPECT_EQ(B.FreqS2Code(u"14.2"_s), u'e');
  EXPECT_EQ(B.FreqS2Code(u"vierzehn"_s), u' ');

  // Only the band value includes the lower limit.
  EXPECT_DOUBLE_EQ(B.Freq2Band(47087.9999), 0.006);
  EXPECT_DOUBLE_EQ(B.Freq2Band(5.3), 60);
  EXPECT_DOUBLE_EQ(B.Freq2Band(0), 0);
  EXPECT_DOUBLE_EQ(B.Freq2Band(3000), 0);
}

// Each call of SetBandgrenzenIARU changes what the following lookups see, so these lines cannot be
// reordered. Region 7 is tried while region 2 is active, and 7.25 must still give c.
TEST_F(BandTable, RegionLimits) {
  // 7.25 MHz is 40 m in region 2 only.
  B.SetBandgrenzenIARU(2);
  EXPECT_EQ(B.Freq2Code(7.25), u'c');
  B.SetBandgrenzenIARU(7);  // unknown regions leave the limits as they are
  EXPECT_EQ(B.Freq2Code(7.25), u'c');
  B.SetBandgrenzenIARU(3);
  EXPECT_EQ(B.Freq2Code(7.25), u' ');
  EXPECT_EQ(B.Freq2Code(445), u' ');
  B.SetBandgrenzenIARU(0);
  EXPECT_EQ(B.Freq2Code(1.805), u' ');
  // Going back to region 2 must open 1.805 and 445 again, both of which were blank under the
  // settings just before.
  B.SetBandgrenzenIARU(2);
  EXPECT_EQ(B.Freq2Code(1.805), u'a');
  EXPECT_EQ(B.Freq2Code(445), u'l');
}

TEST_F(BandTable, BandNamesByForm) {
  // The two padded forms keep their width whatever the band: 144.3 gives "  2m" and "  2 m", and
  // 1000 MHz, which is no band, gives four or five blanks. The forms without padding give an empty
  // text there, except the one that asks for question marks.
  const struct {
    double mhz;
    enumBandname form;
    QString name;
  } cases[] = {
      {144.3, eBandnameADIF, u"2m"_s},
      {144.3, eBandName4Zeichen, u"  2m"_s},
      {144.3, eBandname5Zeichen, u"  2 m"_s},
      {144.3, eBandnameOhneLZ, u"2m"_s},
      {144.3, eBandnameNormal, u"2 m"_s},
      {1.9, eBandName4Zeichen, u"160m"_s},
      {223, eBandName4Zeichen, u"1.25"_s},
      {223, eBandname5Zeichen, u"1.25 "_s},
      {5.3, eBandnameADIF, u"60m"_s},
      {1000, eBandnameMitFrageZeichen, u"???"_s},
      {1000, eBandnameNormal, QString()},
      {1000, eBandnameADIF, QString()},
      {1000, eBandName4Zeichen, u"    "_s},
      {1000, eBandname5Zeichen, u"     "_s},
  };
  for (const auto& c : cases) EXPECT_EQ(B.Freq2BandName(c.mhz, c.form), c.name) << c.mhz << ' ' << int(c.form);
  EXPECT_EQ(B.Freq2BandName(u"144,3"_s, eBandnameADIF), u"2m"_s);

  // The shortest form goes without the closing m: 2190m becomes 2190 and 23cm becomes 23c.
  EXPECT_EQ(B.Index2Bandname(24, eBandnameMin), u"2190"_s);
  EXPECT_EQ(B.Index2Bandname(6, eBandnameMin), u"23c"_s);
  EXPECT_EQ(B.Index2Bandname(22, eBandnameMin), u"160"_s);
  EXPECT_EQ(B.Index2Bandname(0, eBandnameMin), u"0.6c"_s);  // no blank to delete
  EXPECT_EQ(B.Index2Bandname(17, eBandnameOhneLZ), u"20m"_s);
  EXPECT_EQ(B.Index2Bandname(1, eBandnameADIF), u"1.25cm"_s);
  // Valid indexes run from 0 to 24; one step outside at either end gives an empty text.
  EXPECT_EQ(B.Index2Bandname(25, eBandnameNormal), QString());
  EXPECT_EQ(B.Index2Bandname(-1, eBandnameNormal), QString());
}

TEST_F(BandTable, CodesAndNames) {
  // The position in this string is the table index: e stands at 17 and r, the last, at 24. Moving
  // a band would shift the indexes used throughout these tests.
  EXPECT_EQ(B.alleBaender(), u"tsqponmxlykujihgfedcvbawr"_s);
  EXPECT_EQ(B.BandCode2Index(u'e'), 17);
  EXPECT_EQ(B.BandC2Index(u'z'), -1);
  EXPECT_EQ(B.Index2BandCode(24), u'r');
  EXPECT_EQ(B.Index2BandCode(25), u' ');

  // Code 0 means all bands and is no table entry. The flag drops the blank between number and
  // unit.
  EXPECT_EQ(B.Code2BandName(u'0', false), u"all"_s);
  EXPECT_EQ(B.Code2BandName(u'e', true), u"20m"_s);
  EXPECT_EQ(B.Code2BandName(u'e', false), u"20 m"_s);
  EXPECT_EQ(B.Code2BandName(u'z', false), u"???"_s);
  // With the flag set the Cabrillo name is the frequency form (14000, 144), without it the metre
  // form (2M). Reading back accepts both forms and ignores letter case.
  EXPECT_EQ(B.Code2CabName(u'0', true), u"ALL"_s);
  EXPECT_EQ(B.Code2CabName(u'k', true), u"144"_s);
  EXPECT_EQ(B.Code2CabName(u'k', false), u"2M"_s);
  EXPECT_EQ(B.Code2CabName(u'e', true), u"14000"_s);
  EXPECT_EQ(B.Code2CabName(u' ', true), u"-"_s);
  EXPECT_EQ(B.CabName2Code(u"all"_s), u'0');
  EXPECT_EQ(B.CabName2Code(u"144"_s), u'k');
  EXPECT_EQ(B.CabName2Code(u"2m"_s), u'k');
  EXPECT_EQ(B.CabName2Code(u"5.7g"_s), u'p');
  EXPECT_EQ(B.CabName2Code(QString()), u' ');
  EXPECT_EQ(B.BandCode2Freqname(u'p'), u"5,7 GHz"_s);
  EXPECT_EQ(B.BandCode2Freqname(u'w'), QString());

  // The old entry must be gone afterwards: the method replaces the list instead of appending. The
  // size is asserted because front() and back() need a non-empty list.
  QStringList names{u"old"_s};
  B.getListeFreqnamen(names);
  ASSERT_EQ(names.size(), 13);
  EXPECT_EQ(names.front(), u"50 MHz"_s);
  EXPECT_EQ(names.back(), u"47 GHz"_s);
}

TEST_F(BandTable, BandTexts) {
  EXPECT_EQ(B.BandName2Code(u"  2 m  "_s), u'k');
  EXPECT_EQ(B.BandName2Code(u"20m"_s), u'e');
  EXPECT_EQ(B.BandName2Code(u"2,3 GHz"_s), u' ');  // frequency names are no aliases
  EXPECT_EQ(B.BandName2Code(u"2189m"_s), u'r');
  EXPECT_EQ(B.BandName2Code(QString()), u' ');

  EXPECT_EQ(B.BandName2Gruppe(u"20m"_s), u"KW"_s);
  EXPECT_EQ(B.BandName2Gruppe(u"2M"_s), u"UKW"_s);
  EXPECT_EQ(B.BandName2Gruppe(u"10G"_s), u"SHF"_s);     // Cabrillo name
  EXPECT_EQ(B.BandName2Gruppe(u"33 cm"_s), QString());  // compared upper-cased with the display name
  EXPECT_EQ(B.BandName2Gruppe(QString()), QString());

  EXPECT_DOUBLE_EQ(B.BandName2Freq(u"70cm"_s, QString()), 430);
  EXPECT_DOUBLE_EQ(B.BandName2Freq(u"1.25 m"_s, QString()), 222);
  EXPECT_DOUBLE_EQ(B.BandName2Freq(u"nichts"_s, QString()), 0);
  // The text form uses a decimal comma and no trailing zeros, so 14 MHz is "14" and not "14,000".
  EXPECT_EQ(B.BandName2FreqS(u"160m"_s, QString()), u"1,815"_s);
  EXPECT_EQ(B.BandName2FreqS(u"20m"_s, QString()), u"14"_s);
  EXPECT_EQ(B.BandName2FreqS(u"nichts"_s, QString()), QString());
  EXPECT_EQ(B.BandName2FreqS(u"160m"_s, QString()), u"1,815"_s);

  EXPECT_EQ(B.FreqName2BandName(u"1,3 ghz"_s), u"23cm"_s);
  EXPECT_EQ(B.FreqName2BandName(u"1,3GHZ"_s), u"23cm"_s);
  // The name only selects the band; the result is the band's default frequency, 430, as for 70cm
  // above, not the 435 in the text.
  EXPECT_DOUBLE_EQ(B.FreqName2Freq(u"435 MHz"_s), 430);
  // 630 m and 2190 m have no frequency name: the empty text names no band.
  EXPECT_EQ(B.FreqName2BandName(QString()), QString());
  EXPECT_DOUBLE_EQ(B.FreqName2Freq(QString()), 0);
}

TEST_F(BandTable, BandValuesAndDefaultFrequencies) {
  // Band values are metres, so 0.7 is the 70 cm band, and 3.5 names no band although it would be a
  // valid frequency in MHz.
  EXPECT_EQ(B.Band2Code(20), u'e');
  EXPECT_EQ(B.Band2Code(0.7), u'l');
  EXPECT_EQ(B.Band2Code(19.999999), u'e');  // equal at five decimals
  EXPECT_EQ(B.Band2Code(19.9999), u' ');
  EXPECT_EQ(B.Band2Name(2, true), u"2m"_s);
  EXPECT_EQ(B.Band2Name(2, false), u"2 m"_s);
  EXPECT_EQ(B.Band2Name(3.5, false), QString());
  EXPECT_DOUBLE_EQ(B.Band2Freq(1.2, QString()), 24000);  // alternative value of 1.2 cm
  EXPECT_DOUBLE_EQ(B.Band2Freq(13, QString()), 2400);    // second alternative of 13 cm
  EXPECT_DOUBLE_EQ(B.Band2Freq(0, QString()), 0);
  EXPECT_DOUBLE_EQ(B.GetFreqWert(17, QString()), 14);
  EXPECT_DOUBLE_EQ(B.GetFreqWert(25, QString()), 0);

  // The mode picks the default within a band: on b, mode a gives 3.52 and mode b 3.61. An unknown
  // band gives 0.
  const struct {
    char16_t band, mode;
    double mhz;
  } defaults[] = {{u'b', u'a', 3.52}, {u'b', u'b', 3.61}, {u'e', u'b', 14.126}, {u'e', u'a', 14}, {u'z', u'a', 0}};
  for (const auto& d : defaults) EXPECT_DOUBLE_EQ(B.Code2Freq(QChar(d.band), QChar(d.mode)), d.mhz);
}

TEST_F(BandTable, TypedFrequenciesAreNormalisedToMHz) {
  // A typed number may be a band in metres (20 becomes 14), kHz (14074 becomes 14.074) or MHz
  // (144.3 stays). The flag settles the ambiguous 10: set, it means 10.1 MHz, otherwise the 10 m
  // band at 28. Numbers just below a band, such as 24.8, move to its default, 24.89.
  const struct {
    double typed;
    bool zehn;
    double mhz;
  } cases[] = {
      {20, false, 14},           {14074, false, 14.074}, {10, true, 10.1},   {10, false, 28},
      {144.3, false, 144.3},     {2189, false, 0.137},   {21289, false, 21.289}, {0, false, 0},
      {18, false, 18.1},         {1.8, false, 1.815},    {24, false, 24.89}, {24.8, false, 24.89},
      {1808.9, false, 1808.9},   {1999, false, 1.999},   {400000, false, 400},   {3000, false, 3000},
  };
  for (const auto& c : cases) EXPECT_NEAR(B.FreqGrenzen(c.typed, c.zehn, QString()), c.mhz, 1e-9) << c.typed;
  // Output has five decimals and a point even when a comma was typed; a text that is no number
  // comes back unchanged.
  EXPECT_EQ(B.FreqGrenzenStr(u"14074"_s, false, QString()), u"14.07400"_s);
  EXPECT_EQ(B.FreqGrenzenStr(u"3,5"_s, false, QString()), u"3.50000"_s);
  EXPECT_EQ(B.FreqGrenzenStr(u"20 m"_s, false, QString()), u"20 m"_s);
}

TEST_F(BandTable, DialFrequenciesOfFT8AndFT4) {
  EXPECT_TRUE(B.TestFT8Freq(14074));
  EXPECT_TRUE(B.TestFT8Freq(3573));
  EXPECT_FALSE(B.TestFT8Freq(14080));
  EXPECT_FALSE(B.TestFT8Freq(0));  // empty slots take no part
  EXPECT_TRUE(B.TestFT4Freq(14080));
  EXPECT_FALSE(B.TestFT4Freq(0));
  // Rounding goes to the nearest slot, here 3 kHz away. For the tie below, 7072.5 lies 1.5 kHz
  // from both 7071 and 7074.
  EXPECT_DOUBLE_EQ(B.RoundFT4Freq(7050), 7047);
  EXPECT_DOUBLE_EQ(B.RoundFT8Freq(14073), 14074);
  EXPECT_DOUBLE_EQ(B.RoundFT8Freq(7072.5), 7071);  // a tie keeps the first slot
  EXPECT_DOUBLE_EQ(B.RoundFT8Freq(600000), 600000);  // nothing within 100000 kHz
}

TEST_F(BandTable, ShortenedBandLists) {
  // With false each item carries a sign, and a group name replaces its bands only if no listed
  // band of the group has a minus. 70cm- therefore breaks up UKW and leaves 2m on its own. Groups
  // come before single bands, whatever the input order.
  EXPECT_EQ(B.VerkuerzeBandliste(u"20m+,40m+,80m+,2m+,70cm-"_s, false), u"KW, 2m"_s);
  EXPECT_EQ(B.VerkuerzeBandliste(u"20m+,40m-,2m+"_s, false), u"UKW, 20m"_s);
  // An item without a sign is passed over.
  EXPECT_EQ(B.VerkuerzeBandliste(u"20m+,40m,2m-"_s, false), u"KW"_s);
  EXPECT_EQ(B.VerkuerzeBandliste(QString(), false), QString());

  EXPECT_EQ(B.VerkuerzeBandliste(u"160m,80m,40m,30m,20m,17m,15m,12m,10m,6m,4m,2m,70cm,23cm,13cm,9cm,6cm,3cm"_s, true),
            u"alle"_s);
  // With true the items have no signs and a group needs its full set of bands. 60m is not required
  // for KW, but is absorbed once the group is complete.
  EXPECT_EQ(B.VerkuerzeBandliste(u"160m,80m,40m,30m,20m,17m,15m,12m,10m,60m"_s, true), u"KW"_s);
  // KW and UKW are incomplete here, so single bands are listed, sorted from the longest wave down:
  // 2190m moves from last to first.
  EXPECT_EQ(B.VerkuerzeBandliste(u"160m, 80m, 2m, 70cm, 2190m"_s, true), u"2190m, 160 m, 80 m, 2 m, 70 cm"_s);
  EXPECT_EQ(B.VerkuerzeBandliste(u"6m,4m,2m,70cm,13cm,9cm,6cm,3cm,1.2cm"_s, true), u"UKW, SHF"_s);
}

}  // namespace
}  // namespace qy::test
