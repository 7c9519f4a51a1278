// The word tests of the string service, with and without the reference
// data behind them.

#include "foundation/strings/vqstrings.h"
#include "refdata/prefix/call_analyser.h"
#include "tests/refdata/refdata_fixture.h"

namespace qy::test {
namespace {

// One row of a word test: word is tested as the given kind, result is the number returned and
// sresult the normalised text. A result of 0 doesn't imply an empty text: "Main 1" as eStrName
// gives 0 and still MAIN 1.
struct WordCase {
  enumStrTest kind;
  QString word;
  int result;
  QString sresult;
};

// Needs a running services scope in the calling test, because it goes through the global oStrings.
// A failed row doesn't stop the others; its message gives the kind as a number, and the word.
void expectWordTests(std::initializer_list<WordCase> cases) {
  for (const WordCase& c : cases) {
    // No row expects this text, so a call that leaves its output untouched fails.
    QString sresult = u"stale"_s;
    EXPECT_EQ(oStrings->strTest(c.kind, c.word, sresult), c.result)
        << int(c.kind) << " " << c.word.toStdString();
    EXPECT_EQ(sresult, c.sresult) << int(c.kind) << " " << c.word.toStdString();
  }
}

using StringWordTests = RefdataTest;

// The zone rows sit on the limits: ITU takes 75 but not 0 or 76, CQ takes 40 but not 41, and a
// single digit is padded, 7 to 07. For IOTA the continent survives a bad number: EU-X1 gives 0
// with EU.
TEST_F(StringWordTests, FieldKindsOfTheStringService) {
  expectWordTests({
      {eStrUSStaat, u"alaska"_s, 2, u"AK"_s},
      {eStrUSStaat, u" ny "_s, 2, u"NY"_s},
      {eStrUSStaat, u"Washington"_s, 2, u"DC"_s},  // the first entry with that name
      {eStrUSStaat, u"WA"_s, 2, u"WA"_s},
      {eStrUSStaat, u"Pennsylvania"_s, 2, u"PA"_s},
      {eStrUSStaat, u"Texas City"_s, 0, u""_s},
      {eStrITU, u"7"_s, 1, u"07"_s},
      {eStrITU, u"75"_s, 1, u"75"_s},
      {eStrITU, u"0"_s, 0, u""_s},
      {eStrITU, u"76"_s, 0, u""_s},
      {eStrITU, u"7a"_s, 0, u""_s},
      {eStrCQ, u"40"_s, 1, u"40"_s},
      {eStrCQ, u"41"_s, 0, u""_s},
      {eStrName, u"Main 1"_s, 0, u"MAIN 1"_s},
      {eStrOrt, u"Bad Honnef"_s, 1, u"BAD HONNEF"_s},
      {eStrLand, u"A/B"_s, 0, u"A/B"_s},
      {eStrLDK, u"bn"_s, 1, u"BN"_s},
      {eStrLDK, u"b"_s, 0, u""_s},
      {eStrLDK, u"B N"_s, 0, u""_s},
      {eStrDatenStreng, u"Köln-Süd, 1_a."_s, 1, u"KÖLN-SÜD, 1_A."_s},
      {eStrDatenStreng, u"A;B"_s, 0, u""_s},
      {eStrQSLS, u"printed"_s, 2, u"S"_s},
      {eStrQSLS, u"y"_s, 2, u"S"_s},
      {eStrQSLS, u"x"_s, 0, u""_s},
      {eStrQSLR, u"j"_s, 2, u"J"_s},
      {eStrQSLR, u"Bestätigt"_s, 2, u"Y"_s},
      {eStrQSLR, u"printed"_s, 0, u""_s},
      {estrKontinent, u"south america"_s, 2, u"SA"_s},
      {estrKontinent, u"oc"_s, 2, u"OC"_s},
      {estrKontinent, u"Atlantis"_s, 0, u""_s},
      {eStrIOTA, u"EU-005"_s, 2, u"EU005"_s},
      {eStrIOTA, u"Europa"_s, 3, u"EU"_s},
      {eStrIOTA, u"EU-X1"_s, 0, u"EU"_s},
      {eStrIOTA, u"EU-"_s, 3, u"EU"_s},
      {eStrIOTA, u"XX-005"_s, 0, u""_s},
      {estrLighthouse, u"LH-1234"_s, 2, u"LH1234"_s},
      {estrLighthouse, u"1234"_s, 1, u"1234"_s},
      {estrLighthouse, u"LHX"_s, 0, u""_s},
      {estrLighthouse, u"LH"_s, 0, u""_s},
      {eStrString, u"anything"_s, 0, u""_s},
      {eStrUSStaat, u"   "_s, 0, u""_s},
  });
}

// A complete DOK such as P53 gives 2. A district name or a part of one gives 1 and "#" with a
// letter, so the order of the rules counts: Sachsen is #S, but sachsen-anh must end as #W.
TEST_F(StringWordTests, DokAndDarcDistricts) {
  expectWordTests({
      {eStrDOK, u"p53"_s, 2, u"P53"_s},
      {eStrDOK, u"Oberbayern"_s, 1, u"#C"_s},
      {eStrDOK, u"BAYERN"_s, 1, u"#C"_s},
      {eStrDOK, u"BAYERN-OST"_s, 1, u"#U"_s},
      {eStrDOK, u"Würt"_s, 1, u"#P"_s},
      // A later rule replaces an earlier one.
      {eStrDOK, u"NORD"_s, 1, u"#R"_s},
      {eStrDOK, u"Sachsen"_s, 1, u"#S"_s},
      {eStrDOK, u"Westfalen"_s, 1, u"#N"_s},
      {eStrDOK, u"falen-süd"_s, 1, u"#O"_s},
      {eStrDOK, u"sachsen-anh"_s, 1, u"#W"_s},
      {eStrDOK, u"thueringen"_s, 1, u"#X"_s},
      {eStrDOK, u"vfdb"_s, 1, u"#Z"_s},
      // Other words: a part of a DOK when they are one word.
      {eStrDOK, u"XYZ"_s, 1, u"XYZ"_s},
      {eStrDOK, u"P5"_s, 1, u"P5"_s},
      {eStrDOK, u"ABC DEF"_s, 0, u""_s},
  });
}

// The band and mode rows expect the same numbers and codes as the services' own strTest, for
// example 4 and "a" for cw. A call loses its suffix, dl1abc/p becoming DL1ABC.
TEST_F(StringWordTests, CallsBandsModesAndLocatorsGoToTheReferenceData) {
  expectWordTests({
      {eStrCall, u"portabel"_s, 3, u"PORTABEL"_s},
      {eStrCall, u" dl1abc/p "_s, 2, u"DL1ABC"_s},
      {eStrCall, u"ABCDEF"_s, 0, u"ABCDEF"_s},
      {eStrPrefix, u"dl"_s, 1, u"DL"_s},
      {eStrPrefix, u"DD1A"_s, 0, u"DD1A"_s},
      {eStrDXCC, u"9a"_s, 1, u"9A"_s},
      {eStrDXCC, u"GDR"_s, 0, u""_s},
      {eStrBand, u"20 m"_s, 2, u"e"_s},
      {eStrBand, u"Meter"_s, 0, u""_s},
      {eStrMode, u"usb"_s, 2, u"USB"_s},
      {eStrModeCode, u"cw"_s, 4, u"a"_s},
      {eStrLoc, u"jo62qm"_s, 2, u"JO62QM"_s},
      {eStrLoc, u"JO62"_s, 4, u"JO62"_s},
      {eStrLoc, u"JO62Q"_s, 0, u""_s},
      {eStrLoc, u"ZZ62QM"_s, 0, u""_s},
  });
}

// A plain TEST, because the RefdataTest fixture would start the reference data as well. The state
// name is still found, since that kind needs the foundation layer only.
TEST(StringWordTestsAlone, WithoutTheReferenceDataNoCallBandModeOrLocatorIsRecognised) {
  services::ServicesScope scope{{&foundationLayer}};
  expectWordTests({
      {eStrCall, u"DL1ABC"_s, 0, u""_s},
      {eStrPrefix, u"DL"_s, 0, u""_s},
      {eStrBand, u"20 m"_s, 0, u""_s},
      {eStrModeCode, u"cw"_s, 0, u""_s},
      {eStrLoc, u"JO62QM"_s, 0, u""_s},
      {eStrUSStaat, u"alaska"_s, 2, u"AK"_s},
  });
}

}  // namespace
}  // namespace qy::test
