// The conversions of field texts: formats of a read, dates and times of
// foreign columns, and typed texts written into foreign columns.

#include <gtest/gtest.h>

#include "foundation/dates/vqdates.h"
#include "logbook/fields/field_formats.h"
#include "refdata/bands/baender.h"
#include "tests/logbook/logbook_fixture.h"

namespace qy::test {
namespace {

using namespace qy::logbook;

class FieldFormats : public LogbookTest {
 protected:
  // The record is zeroed first, so that fields not set here hold no chance values. The sample
  // tells the conversion how dates or times are laid out in the column.
  static DBFeld column(char typ, int anz, const char* sample) {
    DBFeld c;
    zeroRecord(c);
    c.typ = typ;
    c.anz = std::uint8_t(anz);
    setShortText(c.Format, QString::fromLatin1(sample));
    return c;
  }
  // A read of a foreign column (file type 7).
  static QString readForeign(const QString& t, const DBFeld& c, FieldRead* out = nullptr,
                             const QString& format = {}) {
    // FieldRead carries the settings in and the date findings out, so it is copied to the caller
    // after the conversion. Its column pointer refers to the argument c, often a temporary, and
    // must not be followed once the calling statement has ended.
    FieldRead read;
    read.dateiTyp = 7;
    read.index = 1;
    read.column = &c;
    read.format = format;
    const QString result = KonvertiereQSOStr(t, read);
    if (out) *out = read;
    return result;
  }
};

TEST_F(FieldFormats, FormatTexts) {
  // "-3" takes the text from the third character on, "3-" the first three, and "-2-" the second
  // alone. Other characters may stand around a pair of dashes, but "x-3" with one dash changes
  // nothing, nor does "-300" on six characters. "hhmm" drops the colons and the seconds. "xx xx"
  // puts in the space only if text follows it, so "AB" stays as it is. A four-character locator
  // gives no distance, and "99,999" rounds 14.0746 to three decimals.
  const struct {
    const char* text;
    const char* format;
    const char* expected;
  } cases[] = {
      {"ABCDEF", "-3", "CDEF"},   {"ABCDEF", "3-", "ABC"},     {"ABCDEF", "-2-", "B"},
      {"ABCDEF", "x-3-y", "C"},   {"ABCDEF", "-300", "ABCDEF"}, {"ABCDEF", "x-3", "ABCDEF"}, {"12:34:56", "hhmm", "1234"},
      {"12:34:56", "hhmmss", "123456"}, {"ABCDEF", "xx xx", "AB CD"}, {"AB", "xx xx", "AB"},
      {"JO51", "QRBJO62QK", ""},  {"  DL1ABC ", "", "DL1ABC"},        {"14.0746", "99,999", "14,075"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(FormatiereQSOStr(QString::fromLatin1(c.text), QString::fromLatin1(c.format)),
              QString::fromLatin1(c.expected));
  }
  EXPECT_EQ(FormatiereQSOStr(u"14.074"_s, u"BAND"_s),
            oBaender->Freq2BandName(u"14.074"_s, eBandnameMitFrageZeichen));
  // The check above compares two results of the same band table; this one makes sure that they
  // really name a band.
  EXPECT_TRUE(FormatiereQSOStr(u"14.074"_s, u"BAND"_s).startsWith(u"20"_s));
  // Two six-character locators give the distance in km, 5 wide.
  const QString qrb = FormatiereQSOStr(u"JO62QK"_s, u"QRBJO51AA"_s);
  EXPECT_EQ(qrb.size(), 5);
  EXPECT_GT(qrb.trimmed().toInt(), 100);
}

TEST_F(FieldFormats, DatesAndTimesOfForeignColumns) {
  FieldRead read;
  EXPECT_EQ(readForeign(u"19991231"_s, column('D', 8, ""), &read), u"31.12.1999"_s);
  EXPECT_TRUE(read.istDatum);
  EXPECT_EQ(read.istDatumWert, oDates->DMYtoDate(31, 12, 1999));
  // The column width decides how a 'D' date is read: 8 digits begin with a four-digit year, 6 with
  // a two-digit one.
  EXPECT_EQ(readForeign(u"991231"_s, column('D', 6, "")), u"31.12.1999"_s);
  EXPECT_EQ(readForeign(u"0930"_s, column('T', 4, "0123")), u"09:30"_s);
  // A missing leading zero is supplied, so 930 becomes 09:30.
  EXPECT_EQ(readForeign(u"930"_s, column('T', 4, "hh:mm")), u"09:30"_s);
  EXPECT_EQ(readForeign(u"12:34:56"_s, column('T', 8, "hh:mm")), u"12:34"_s);
  // A sample with seconds does not add any that the text lacks, while "hh:mm" above cuts them off.
  EXPECT_EQ(readForeign(u"12:34"_s, column('T', 8, "hh:mm:ss")), u"12:34"_s);
  // The format of the read is applied last, to the time already converted.
  EXPECT_EQ(readForeign(u"12:34"_s, column('t', 5, "01:23"), nullptr, u"hhmm"_s), u"1234"_s);
  EXPECT_EQ(readForeign(u"DL1ABC"_s, column('C', 10, "")), u"DL1ABC"_s);
}

TEST_F(FieldFormats, EveryDateSampleReadsItsDate) {
  // One text for each of the 19 layouts: the 1st of February 1999.
  const struct {
    const char* sample;
    const char* text;
  } cases[] = {
      {"1.2.99", "1.2.99"},         {"01.02.99", "01.02.99"},   {"01.02.19", "01.02.1999"},
      {"1/2/99", "1/2/99"},         {"1/2/1999", "1/2/1999"},   {"01/02/21", "01/02/99"},
      {"01/02/20", "01/02/1999"},   {"99/2/1", "99/2/1"},       {"2021/2/1", "1999/2/1"},
      {"99/02/01", "99/02/01"},     {"21-02-01", "99-02-01"},   {"1999/02/", "1999/02/01"},
      {"2021-02-", "1999-02-01"},   {"010299", "020199"},       {"310199", "010299"},
      {"01021999", "02011999"},     {"31012021", "01021999"},   {"19990201", "19990201"},
      {"990201", "990201"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sample);
    FieldRead read;
    EXPECT_EQ(readForeign(QString::fromLatin1(c.text), column('d', 10, c.sample), &read),
              u"01.02.1999"_s);
    EXPECT_TRUE(read.istDatum);
  }
}

TEST_F(FieldFormats, OwnFormatDatesAndTimes) {
  FieldRead date;
  // Without a foreign column the field number decides: 1 is treated as a date, and 44 further down
  // as a time.
  date.index = 1;
  EXPECT_EQ(KonvertiereQSOStr(u"24.12.2025"_s, date), u"24.12.2025"_s);
  EXPECT_TRUE(date.istDatum);
  EXPECT_EQ(date.istDatumWert, oDates->DMYtoDate(24, 12, 2025));
  // The same text now comes out in the requested format, without the dots.
  date.format = u"yyyymmdd"_s;
  EXPECT_EQ(KonvertiereQSOStr(u"24.12.2025"_s, date), u"20251224"_s);

  FieldRead time;
  time.index = 44;
  EXPECT_EQ(KonvertiereQSOStr(u"0930"_s, time), u"09:30"_s);
  time.format = u"hhmm"_s;
  EXPECT_EQ(KonvertiereQSOStr(u"12:34:56"_s, time), u"1234"_s);
}

TEST_F(FieldFormats, TypedTextsInForeignColumns) {
  // Writing reverses the reading: a typed date is reduced to the digits that fit the column,
  // yymmdd for a width of 6 and yyyymmdd for 8.
  EXPECT_EQ(KonvertiereSetQSOStr(u"31.12.1999"_s, column('D', 6, "")), u"991231"_s);
  EXPECT_EQ(KonvertiereSetQSOStr(u"31.12.1999"_s, column('D', 8, "")), u"19991231"_s);
  EXPECT_EQ(KonvertiereSetQSOStr(u"09:30"_s, column('T', 4, "hhmm")), u"0930"_s);
  EXPECT_EQ(KonvertiereSetQSOStr(u"09:30"_s, column('T', 4, "0123")), u"09:30"_s);
  EXPECT_EQ(KonvertiereSetQSOStr(u"DL1ABC"_s, column('C', 10, "")), u"DL1ABC"_s);
  // For type 'd' the sample sets the layout, here spelled out as letters and not as an example
  // date.
  EXPECT_EQ(KonvertiereSetQSOStr(u"31.12.1999"_s, column('d', 8, "yyyymmdd")), u"19991231"_s);
}

}  // namespace
}  // namespace qy::test
