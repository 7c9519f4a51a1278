// The one stored form of a received number: zones in two digits, member
// numbers and ages without leading zeros, codes and serial numbers as they
// are; which values a zone part takes; what a part keeps in its field.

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
      {7, mt::clubNumber, u"", u""},
      {2, mt::memberOrZone, u"5", u"05"},
      {2, mt::memberOrZone, u"0005", u"05"},
      {15, mt::memberOrZone, u"8", u"08"},
      {15, mt::memberOrZone, u"CA", u"CA"},
      {15, mt::memberOrZone, u"123", u"123"},
      // Member numbers (DIG, AGCW, IBFD) and the youngsters' age.
      {u'7', mt::memberOrZone, u"0815", u"815"},
      {u'7', mt::memberOrZone, u"815", u"815"},
      {u'7', mt::memberOrZone, u"00", u"0"},
      {u'7', mt::memberOrZone, u"NM", u"NM"},
      {u'f', mt::memberOrZone, u"01234", u"1234"},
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
    EXPECT_EQ(storedNumber(QChar(c.typ), c.kind, QString::fromUtf16(c.value)).toStdString(),
              QString::fromUtf16(c.stored).toStdString())
        << named(c);
}

TEST(ExchangeNumbers, AnExchangeTextHoldsItsNumbersInTheirStoredForm) {
  EXPECT_EQ(storedNumbers(QChar(7), {mt::clubNumber, 0, 0}, u"59 8"_s).toStdString(), "59 08");
  EXPECT_EQ(storedNumbers(QChar(7), {mt::clubNumber, 0, 0}, u"59 DARC"_s).toStdString(), "59 DARC");
  EXPECT_EQ(storedNumbers(QChar(u'f'), {mt::serialOverLog, mt::memberOrZone, 0}, u"599001/0815"_s).toStdString(),
            "599001/815");
  EXPECT_EQ(storedNumbers(QChar(u'w'), {mt::serialOverLog, mt::freeText, mt::memberOrZone}, u"5997/007/0815"_s)
                .toStdString(),
            "5997/007/815");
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
    EXPECT_EQ(keptValue(QChar(c.typ), c.kind, QString::fromUtf16(c.value)).toStdString(),
              QString::fromUtf16(c.stored).toStdString())
        << named(c);
}

}  // namespace
}  // namespace qy::test
