// Numbers to text and back.

#include <QLocale>
#include <climits>
#include <cmath>

#include "foundation/errors.h"
#include "tests/foundation/strings_fixture.h"

namespace qy::test {
namespace {

// Sets the user's number format for one test.
class UserLocale {
 public:
  // previous_ is initialised before this body runs, and a default-constructed QLocale is a copy of
  // the current default, so it holds the format that was in force before the change. The
  // destructor puts that format back, even when an assertion ends the test early.
  explicit UserLocale(QLocale::Language language, QLocale::Territory territory) {
    QLocale::setDefault(QLocale(language, territory));
  }
  ~UserLocale() { QLocale::setDefault(previous_); }

 private:
  QLocale previous_;
};

TEST_F(StringsTest, StrToIntAcceptsDecimalAndHexadecimalOnly) {
  struct Case {
    QString text;
    std::int32_t value;
  };
  // A text containing a comma gives 0, even "abc,", and so does an empty text; neither throws.
  // Hexadecimal is taken as a 32-bit pattern, so $FFFFFFFF is -1, and a sign may stand before the
  // $.
  const Case cases[] = {
      {u"1,5"_s, 0},     {QString(), 0},    {u"abc,"_s, 0},      {u"12"_s, 12},
      {u"  -12"_s, -12}, {u"+7"_s, 7},      {u"$FF"_s, 255},     {u"0x1f"_s, 31},
      {u"-$10"_s, -16},  {u"$FFFFFFFF"_s, -1}, {u"-2147483648"_s, INT_MIN}, {u"2147483647"_s, INT_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(S.StrToInt(c.text), c.value) << c.text.toStdString();
  // Blanks are accepted in front but not behind, and a prefix or sign needs at least one digit
  // after it. Values just outside 32 bits throw instead of wrapping: 2147483648 is one above
  // INT_MAX, and $100000000 needs 33 bits. Digits of other scripts are refused too.
  for (const QString& bad : {u"abc"_s, u"12 "_s, u"1.5"_s, u" "_s, u"-"_s, u"$"_s, u"0x"_s, u"2147483648"_s,
                             u"-2147483649"_s, u"$100000000"_s, u"1e3"_s, u"١٢"_s})
    EXPECT_THROW(S.StrToInt(bad), qy::ConversionError) << bad.toStdString();

  EXPECT_EQ(S.IntToStr(-42), u"-42");
  EXPECT_EQ(S.IntToStr(qint64(1) << 40), u"1099511627776");
  EXPECT_EQ(S.IntToHex(255, 4), u"00FF");
  // The second argument is a least width, so a negative number shows all eight digits of its
  // 32-bit pattern.
  EXPECT_EQ(S.IntToHex(-1, 2), u"FFFFFFFF");
}

TEST_F(StringsTest, WidthFormattedIntegers) {
  EXPECT_EQ(S.Str(42, 5), u"   42");
  EXPECT_EQ(S.Str(-42, 5), u"  -42");
  // A number wider than its width keeps all its digits, and its sign.
  EXPECT_EQ(S.Str(123456, 3), u"123456");
  EXPECT_EQ(S.Str(-123, 3), u"-123");
  EXPECT_EQ(S.Str(1000, 3), u"1000");
  EXPECT_EQ(S.Str(42, 0), u"42");
  // Width 0 means no padding, while a negative width gives an empty text.
  EXPECT_EQ(S.Str(42, -1), QString());
  EXPECT_EQ(S.Str(std::uint8_t(200), 4), u" 200");
  EXPECT_EQ(S.Str(qint64(12345678901), 12), u" 12345678901");
  EXPECT_EQ(S.Str(qint64(LLONG_MIN), 20), u"-9223372036854775808");
  EXPECT_EQ(S.NullStr(7, 3), u"007");
  EXPECT_EQ(S.NullStr(-7, 3), u"007");  // zero fill shows no sign
  // Without a width there is no zero fill, and the sign stays, unlike in the line above.
  EXPECT_EQ(S.NullStr(-7, 0), u"-7");
  EXPECT_EQ(S.NullStr(qint64(5), 4), u"0005");
  EXPECT_EQ(S.NullStr(12345, 5), u"12345");  // exactly as wide
  EXPECT_EQ(S.NullStr(1000, 3), u"1000");  // zero fill keeps its least width
  EXPECT_EQ(S.NullStr(10000, 3), u"10000");
  EXPECT_EQ(S.NullStr(-1000, 3), u"1000");
  // A width beyond the 255 places of a mask is cut there.
  const QString wide = S.Str(42, 300);
  EXPECT_EQ(wide.size(), 255);
  EXPECT_TRUE(wide.endsWith(u" 42"));
  EXPECT_EQ(S.Str(true, u"ja"_s, u"nein"_s), u"ja");
  EXPECT_EQ(S.Str(false, u"ja"_s, u"nein"_s), u"nein");
}

TEST_F(StringsTest, WidthFormattedReals) {
  struct Case {
    double value;
    int width, decimals;
    char16_t komma;
    QString text;
  };
  // With width 6 and two decimals, 3.14159 becomes five blanks, "3" and ",14": nine characters in
  // all. A decimals value of -1 shows only the places needed, without trailing zeros or a bare
  // mark, and 1.23456 is rounded to four places.
  const Case cases[] = {
      {3.14159, 6, 2, u',', u"     3,14"_s},  // the width counts the integer places only
      {3.14159, 0, 2, u',', u"3,14"_s},
      {-3.14159, 0, 2, u'.', u"-3.14"_s},
      {0.125, 0, 2, u'.', u"0.13"_s},  // halves round away from zero
      {-0.125, 0, 2, u'.', u"-0.13"_s},
      {2.5, 0, 0, u',', u"3"_s},
      {2.5, 0, -1, u',', u"2,5"_s},
      {2.5, 4, -1, u'.', u"   2.5"_s},
      {3, 0, -1, u',', u"3"_s},
      {0, 0, -1, u',', u"0"_s},
      {10, 0, -1, u',', u"10"_s},  // zeros before the mark stay
      {1.23456, 0, -1, u',', u"1,2346"_s},
      {1e12, 0, 0, u',', u"1000000000000"_s},  // wider than its places: all digits
      {123.4, 2, 1, u',', u"123,4"_s},
      {-123.45, 2, 1, u'.', u"-123.5"_s},
      {99.96, 2, 1, u',', u"100,0"_s},  // rounding makes it wider
      {123456.5, 2, -1, u',', u"123456,5"_s},
  };
  for (const Case& c : cases)
    EXPECT_EQ(S.Str(c.value, c.width, c.decimals, QChar(c.komma)), c.text)
        << c.value << " " << c.width << " " << c.decimals;
  EXPECT_EQ(S.Double2Str(14.074), u"14,0740000");
  // As in Str, the width covers the integer places only: four digits, then the mark and one
  // decimal.
  EXPECT_EQ(S.NullStr(3.5, 4, 1, u','), u"0003,5");
  EXPECT_EQ(S.NullStr(-3.5, 4, 1, u','), u"0003,5");
  EXPECT_EQ(S.NullStr(-12345.5, 4, 1, u','), u"12345,5");  // zero fill shows no sign
  EXPECT_EQ(S.Str(std::nan(""), 3, 0, u','), u"***");     // no number: no digits to keep
}

TEST_F(StringsTest, PictureFormatter) {
  struct Case {
    QString mask;
    double value;
    QString text;
  };
  // The sign needs a place of its own. In "#,###.##" the value 1234.5 fills every place, so
  // -1234.5 no longer fits and its places turn into stars, while the marks stay. A "$" before the
  // field moves up to the first digit, "@" fills with zeros and drops the sign, and "*" fills with
  // stars, also over an unused grouping mark. A "-" at the end or a "+" in front reserves a fixed
  // place for the sign, which survives an overflow: "-**".
  const Case cases[] = {
      {u"#,###.##"_s, 12.5, u"   12.50"_s},  // the leftover grouping mark becomes a blank
      {u"#,###.##"_s, 1234.5, u"1,234.50"_s},
      {u"#,###.##"_s, -12.5, u"  -12.50"_s},
      {u"#,###.##"_s, 12345.5, u"*,***.**"_s},
      {u"#,###.##"_s, -1234.5, u"*,***.**"_s},
      {u"Total: ###"_s, 7, u"Total:   7"_s},
      {u"abc"_s, 1, u"abc"_s},
      {QString(), 1, QString()},
      {u"### kg, ok."_s, 42, u" 42 kg, ok."_s},  // only the first field is formatted
      {u"$###"_s, 5, u"  $5"_s},
      {u"$#,###.##"_s, 1234.5, u"$1,234.50"_s},
      {u"$##"_s, 100, u"***"_s},
      {u"@@@@"_s, 12, u"0012"_s},
      {u"@@@@"_s, -12, u"0012"_s},
      {u"**,***.##"_s, 12.5, u"****12.50"_s},
      {u"###-"_s, -5, u"  5-"_s},
      {u"###-"_s, 5, u"  5 "_s},
      {u"+###"_s, 5, u"+  5"_s},
      {u"+###"_s, -5, u"-  5"_s},
      {u"+##"_s, -500, u"-**"_s},
      {u"#.##"_s, 0.125, u"0.13"_s},
      {u"###,##"_s, 2.5, u"  2,50"_s},  // the mask decides the decimal mark
      {u"###"_s, std::nan(""), u"***"_s},
      {u"###"_s, HUGE_VAL, u"***"_s},
  };
  for (const Case& c : cases)
    EXPECT_EQ(S.__Form(c.mask, c.value), c.text) << c.mask.toStdString() << " " << c.value;

  EXPECT_EQ(S.__LongIntForm(u"#,###"_s, 1234), u"1,234");
  EXPECT_EQ(S.__LongIntForm(u"#,###"_s, 12), u"   12");
  // Text before the field is kept, and the sign uses one of the three places: "Nr " followed by "
  // -5".
  EXPECT_EQ(S.__LongIntForm(u"Nr ###"_s, -5), u"Nr  -5");

  // A short-string mask holds 255 characters; _Formansi has no such limit.
  const QString longMask = QString(300, u'#');
  EXPECT_EQ(S.__Form(longMask, 5).size(), 255);
  const QString ansi = S._Formansi(longMask, 5);
  EXPECT_EQ(ansi.size(), 300);
  EXPECT_TRUE(ansi.endsWith(u"  5"));
}

TEST_F(StringsTest, UserNumberFormat) {
  {
    // This format ends with the block, so the English one below starts from the earlier default
    // again.
    UserLocale german(QLocale::German, QLocale::Germany);
    struct Case {
      QString text;
      double value;
    };
    // A single mark, point or comma, is read as the decimal mark even where the locale uses it for
    // grouping, so "1.5" is 1.5 here and "1,5" is 1.5 in the English part. When both occur, as in
    // "1.234,5", the first one groups. Blanks around the number are allowed, and a blank text is
    // 0.
    const Case cases[] = {{u"1.5"_s, 1.5},        {u"1,5"_s, 1.5},       {u"1.234,5"_s, 1234.5},
                          {u" "_s, 0},            {QString(), 0},        {u" -2,5e3 "_s, -2500},
                          {u"+,5"_s, 0.5},        {u"7"_s, 7}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(S.StrToFloat(c.text), c.value) << c.text.toStdString();
    for (const QString& bad : {u"abc"_s, u"1,2,3"_s, u"1e"_s, u"-"_s, u"1 2"_s, u"1e999"_s})
      EXPECT_THROW(S.StrToFloat(bad), qy::ConversionError) << bad.toStdString();

    EXPECT_EQ(S.FloatToStr(14.074), u"14,074");
    // The sum is slightly above 0.3 in binary; the output is rounded to few enough digits to hide
    // that, yet still shows the 15 digits of 123456789012345. Small values turn to exponent form
    // between 0.0001 and 0.00001.
    EXPECT_EQ(S.FloatToStr(0.1 + 0.2), u"0,3");
    EXPECT_EQ(S.FloatToStr(-0.5), u"-0,5");
    EXPECT_EQ(S.FloatToStr(0), u"0");
    EXPECT_EQ(S.FloatToStr(0.0001), u"0,0001");
    EXPECT_EQ(S.FloatToStr(0.00001), u"1E-5");
    EXPECT_EQ(S.FloatToStr(1e20), u"1E20");
    EXPECT_EQ(S.FloatToStr(123456789012345.0), u"123456789012345");
    EXPECT_EQ(S.GetStringPreis(1234.5), u"1.234,50");
    EXPECT_EQ(S.GetStringPreis(-1234567.125), u"-1.234.567,10");
  }
  UserLocale english(QLocale::English, QLocale::UnitedStates);
  EXPECT_DOUBLE_EQ(S.StrToFloat(u"1,234.5"_s), 1234.5);
  EXPECT_DOUBLE_EQ(S.StrToFloat(u"1,5"_s), 1.5);
  EXPECT_EQ(S.FloatToStr(14.074), u"14.074");
  // The precision counts significant digits and applies before the decimals: 1234.5678 at six
  // digits is 1234.57, and zeros then fill up the four decimals.
  EXPECT_EQ(S.FloatToStrF(1234.5678, qy::FloatFormat::Fixed, 6, 4), u"1234.5700");
  EXPECT_EQ(S.FloatToStrF(1234.5, qy::FloatFormat::Exponent, 4, 2), u"1.235E+03");
  EXPECT_EQ(S.FloatToStrF(-0.001, qy::FloatFormat::Fixed, 15, 2), u"0.00");
  EXPECT_EQ(S.FloatToStrF(1e20, qy::FloatFormat::Fixed, 15, 2), u"1E20");
  EXPECT_EQ(S.FloatToStrF(-1234.5, qy::FloatFormat::Number, 15, 1), u"-1,234.5");
  EXPECT_EQ(S.FloatToStrF(1234.5, qy::FloatFormat::Currency, 15, 2), u"$1,234.50");
  EXPECT_EQ(S.FloatToStrF(2.0 / 3.0, qy::FloatFormat::General, 4, 0), u"0.6667");
}

TEST_F(StringsTest, LenientNumberReading) {
  struct Case {
    QString text;
    bool ok;
    double value;
  };
  // The result is written even when reading fails, which the start value of -1 makes visible: ",5"
  // is refused but leaves 0.5, and "1.2.3" leaves 1.0. A sign is refused as well.
  const Case vals[] = {
      {u"14,074"_s, true, 14.074}, {u" 14.074 "_s, true, 14.074}, {u"14."_s, true, 14},
      {u"7"_s, true, 7},           {u"abc"_s, false, 0},          {u",5"_s, false, 0.5},
      {u"1.2.3"_s, false, 1.0},    {u"1 2"_s, false, 0},          {QString(), false, 0},
      {u"-1"_s, false, 0},
  };
  for (const Case& c : vals) {
    double r = -1;
    EXPECT_EQ(S.vals(c.text, r), c.ok) << c.text.toStdString();
    EXPECT_DOUBLE_EQ(r, c.value) << c.text.toStdString();
  }
  EXPECT_DOUBLE_EQ(S.Str2Double(u"2,5"_s), 2.5);
  // vals leaves 0.5 for this text, but its refusal counts here, and the result is 0.
  EXPECT_DOUBLE_EQ(S.Str2Double(u",5"_s), 0);

  // Reads a number and scales it by a million. What is left below one is cut off, not rounded:
  // 0,0000015 gives 1.5 and so 1. A mark without decimals, as in "144,", is accepted.
  const Case millions[] = {
      {u"14,074"_s, true, 14074000}, {u"7"_s, true, 7000000},         {u" 3.5 "_s, true, 3500000},
      {u"7 MHz"_s, false, 0},        {u"0,0000015"_s, true, 1},       {u"144,"_s, true, 144000000},
      {u"1 4"_s, false, 0},          {u"   "_s, false, 0},
  };
  for (const Case& c : millions) {
    double r = -1;
    EXPECT_EQ(S.vals1000000e(c.text, r), c.ok) << c.text.toStdString();
    // The value is checked only after a success; what a refused text leaves in r is not pinned
    // down here.
    if (c.ok) {
      EXPECT_DOUBLE_EQ(r, c.value) << c.text.toStdString();
    }
  }
  EXPECT_DOUBLE_EQ(S.Str2Double1000000(u"3,5"_s), 3500000);

  // With true as second argument only digits pass, so "12,5" fails and "0815" passes. With false,
  // a mark, a "$" and blanks are allowed too, but not a minus between digits.
  EXPECT_TRUE(S.IstZahl(u"12,5"_s, false));
  EXPECT_FALSE(S.IstZahl(u"12,5"_s, true));
  EXPECT_TRUE(S.IstZahl(u"$ 1.5"_s, false));
  EXPECT_TRUE(S.IstZahl(u"0815"_s, true));
  EXPECT_FALSE(S.IstZahl(QString(), false));
  EXPECT_FALSE(S.IstZahl(u"1-2"_s, false));
}

}  // namespace
}  // namespace qy::test
