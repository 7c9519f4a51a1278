// The one stored form of a received number: zones in two digits, member
// numbers and ages without leading zeros, serial numbers in at least three
// digits, codes as they are, "#" before a number its number sign; which
// values a zone part takes; what a part keeps in its field.

#include <gtest/gtest.h>

#include "contest/records/exchange_numbers.h"
#include "contest/records/multi_typ.h"

namespace qy::test {
namespace {

namespace mt = multiTyp;
using namespace Qt::StringLiterals;

struct Case {
  char16_t typ;
  int kind;
  const char16_t* value;
  const char16_t* stored;
  // The worked station's call.
  const char16_t* call = u"";
};

std::string named(const Case& c) {
  return "type " + std::to_string(int(c.typ)) + ", kind " + std::to_string(c.kind) + ", \"" +
         QString::fromUtf16(c.value).toStdString() + "\"";
}

TEST(ExchangeNumbers, OneValueHasOneStoredForm) {
  const Case cases[] = {
      // Zones: IARU HF (ITU zone or headquarters), CQ-WWDX, ARRL 10 m.
      {7, mt::clubNumber, u"8", u"08"},
      {7, mt::clubNumber, u"08", u"08"},
      {7, mt::clubNumber, u"008", u"08"},
      {7, mt::clubNumber, u" 8 ", u"08"},
      {7, mt::clubNumber, u"75", u"75"},
      {7, mt::clubNumber, u"0", u"00"},
      {7, mt::clubNumber, u"DARC", u"DARC"},
      {7, mt::clubNumber, u"8A", u"8A"},
      {7, mt::clubNumber, u"#8", u"08"},
      {7, mt::clubNumber, u"R1", u"R1"},
      {7, mt::clubNumber, u"", u""},
      {2, mt::memberOrZone, u"5", u"05"},
      {2, mt::memberOrZone, u"0005", u"05"},
      // ARRL 10 m: a maritime mobile station's zone, a state, another
      // station's serial number in the serial's form.
      {15, mt::memberOrZone, u"8", u"08", u"W1AW/MM"},
      {15, mt::memberOrZone, u"008", u"08", u"W1AW/MM"},
      {15, mt::memberOrZone, u"CA", u"CA", u"W6ABC"},
      {15, mt::memberOrZone, u"123", u"123", u"G4ABC"},
      {15, mt::memberOrZone, u"001", u"001", u"G4ABC"},
      {15, mt::memberOrZone, u"5", u"005", u"G4ABC"},
      {15, mt::memberOrZone, u"#5", u"005", u"G4ABC"},
      {15, mt::memberOrZone, u"0005", u"0005", u"G4ABC"},
      // Member numbers (DIG, AGCW, IBFD) and the youngsters' age.
      {u'7', mt::memberOrZone, u"0815", u"815"},
      {u'7', mt::memberOrZone, u"815", u"815"},
      {u'7', mt::memberOrZone, u"00", u"0"},
      {u'7', mt::memberOrZone, u"NM", u"NM"},
      {u'f', mt::memberOrZone, u"01234", u"1234"},
      {u'f', mt::memberOrZone, u"#34", u"34"},
      {u'f', mt::memberOrZone, u" #034 ", u"34"},
      {u'f', mt::memberOrZone, u"#", u"#"},
      {u'f', mt::memberOrZone, u"#3A", u"#3A"},
      {u'f', mt::memberOrZone, u"3#4", u"3#4"},
      {u'w', mt::memberOrZone, u"007", u"7"},
      {u'n', mt::memberOrZone, u"042", u"42"},
      {11, mt::postcodeOrAge, u"08", u"8"},
      {11, mt::postcodeOrAge, u"16", u"16"},
      // Codes keep every character; serial numbers keep their own form.
      {u'5', mt::postcodeOrAge, u"01", u"01"},
      {u'p', mt::clubNumber, u"0815", u"0815"},
      {u'i', mt::clubNumber, u"MF0815", u"MF0815"},
      {4, mt::clubNumber, u"DE01", u"DE01"},
      {7, mt::freeText, u"08", u"08"},
      {u'f', mt::serialOverLog, u"8", u"8"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(storedNumber(QChar(c.typ), c.kind, QString::fromUtf16(c.value), QString::fromUtf16(c.call)).toStdString(),
              QString::fromUtf16(c.stored).toStdString())
        << named(c);
}

TEST(ExchangeNumbers, AnExchangeTextHoldsItsNumbersInTheirStoredForm) {
  const QString call = u"DL1AA"_s;
  EXPECT_EQ(storedNumbers(QChar(7), {mt::clubNumber, 0, 0}, u"59 8"_s, call).toStdString(), "59 08");
  EXPECT_EQ(storedNumbers(QChar(7), {mt::clubNumber, 0, 0}, u"59 DARC"_s, call).toStdString(), "59 DARC");
  EXPECT_EQ(storedNumbers(QChar(u'f'), {mt::serialOverLog, mt::memberOrZone, 0}, u"599001/0815"_s, call).toStdString(),
            "599001/815");
  EXPECT_EQ(storedNumbers(QChar(u'f'), {mt::serialOverLog, mt::memberOrZone, 0}, u"599001/#34"_s, call).toStdString(),
            "599001/34");
  EXPECT_EQ(
      storedNumbers(QChar(u'w'), {mt::serialOverLog, mt::freeText, mt::memberOrZone}, u"5997/007/0815"_s, call)
          .toStdString(),
      "599007/007/815");
  EXPECT_EQ(storedNumbers(QChar(15), {mt::memberOrZone, 0, 0}, u"59 5"_s, u"G4ABC"_s).toStdString(), "59 005");
  EXPECT_EQ(storedNumbers(QChar(15), {mt::memberOrZone, 0, 0}, u"59 5"_s, u"G4ABC/MM"_s).toStdString(), "59 05");
}

// A part's stored form on every road: serial numbers of each kind in at
// least three digits, with the number sign read; the other numbers as
// above.
TEST(ExchangeNumbers, APartHasOneStoredForm) {
  const Case cases[] = {
      {u'f', mt::serialOverLog, u"5", u"005"},       {u'f', mt::serialOverLog, u"#5", u"005"},
      {u'f', mt::serialOverLog, u" 42 ", u"042"},    {u'f', mt::serialOverLog, u"1234", u"1234"},
      {u'x', mt::serialPerBand, u"#17", u"017"},     {u'x', mt::serialPerMode, u"9", u"009"},
      {u'f', mt::serialOverLog, u"NM", u"NM"},       {u'f', mt::serialOverLog, u"", u""},
      {u'f', mt::serialOverLog, u"#", u"#"},         {u'f', mt::serialOverLog, u"5A", u"5A"},
      {u'f', mt::memberOrZone, u"#034", u"34"},      {7, mt::clubNumber, u"#8", u"08"},
      {15, mt::memberOrZone, u"#5", u"005", u"G4ABC"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(storedPart(QChar(c.typ), c.kind, QString::fromUtf16(c.value), QString::fromUtf16(c.call)).toStdString(),
              QString::fromUtf16(c.stored).toStdString())
        << named(c);
}

// A sent exchange: only its serial numbers take their stored form, the
// station's own other parts (a postcode, a member number) stay as sent.
TEST(ExchangeNumbers, ASentExchangeHasItsSerialsInTheirStoredForm) {
  EXPECT_EQ(storedSerials({mt::serialOverLog, mt::memberOrZone, 0}, u"599#5/0815"_s).toStdString(), "599005/0815");
  EXPECT_EQ(storedSerials({mt::postcodeOrAge, mt::serialPerBand, 0}, u"59 01234/7"_s).toStdString(), "59 01234/007");
  EXPECT_EQ(storedSerials({mt::dok, 0, 0}, u"59 B01"_s).toStdString(), "59 B01");
}

TEST(ExchangeNumbers, AZonePartTakesTheZonesOfItsList) {
  const struct {
    char16_t typ;
    int kind;
    const char16_t* value;
    bool accepted;
  } cases[] = {
      {7, mt::clubNumber, u"08", true},    {7, mt::clubNumber, u"75", true},   {7, mt::clubNumber, u"DARC", true},
      {7, mt::clubNumber, u"00", false},   {7, mt::clubNumber, u"91", false},  {7, mt::clubNumber, u"8A", false},
      {7, mt::clubNumber, u"", false},     {7, mt::clubNumber, u"123", false}, {2, mt::memberOrZone, u"40", true},
      {2, mt::memberOrZone, u"41", false}, {2, mt::memberOrZone, u"", false},  {15, mt::memberOrZone, u"91", true},
      {15, mt::memberOrZone, u"", true},   {u'7', mt::memberOrZone, u"0", true},
      // The officials of the IARU: the council and the three regions.
      {7, mt::clubNumber, u"AC", true},    {7, mt::clubNumber, u"R1", true},   {7, mt::clubNumber, u"R3", true},
      {7, mt::clubNumber, u"R4", false},   {7, mt::clubNumber, u"R", false},   {7, mt::clubNumber, u"A", false},
      {7, mt::clubNumber, u"1R", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(zoneAccepted(QChar(c.typ), c.kind, QString::fromUtf16(c.value)), c.accepted)
        << int(c.typ) << " " << QString::fromUtf16(c.value).toStdString();
  EXPECT_EQ(exchangeNumber(QChar(7), mt::clubNumber).zone, ExchangeNumber::Zone::itu);
  EXPECT_EQ(exchangeNumber(QChar(2), mt::memberOrZone).zone, ExchangeNumber::Zone::cq);
}

TEST(ExchangeNumbers, APartKeepsItsStoredNumberInItsField) {
  const Case cases[] = {
      {7, mt::clubNumber, u"008", u"08"},         {u'7', mt::memberOrZone, u"00815", u"815"},
      {u'7', mt::memberOrZone, u"12345", u"1234"}, {u'5', mt::postcodeOrAge, u"01067", u"01"},
      {11, mt::postcodeOrAge, u"008", u"8"},      {u'p', mt::clubNumber, u"DSW12345", u"DSW123"},
      {u'7', mt::memberOrZone, u"  ", u""},        {u'7', mt::dok, u"A01", u""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(keptValue(QChar(c.typ), c.kind, QString::fromUtf16(c.value), QString::fromUtf16(c.call)).toStdString(),
              QString::fromUtf16(c.stored).toStdString())
        << named(c);
}

}  // namespace
}  // namespace qy::test
