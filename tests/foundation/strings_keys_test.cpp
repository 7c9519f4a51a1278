// Short strings, fixed character fields, key strings and record number keys.

#include <algorithm>
#include <climits>

#include "foundation/errors.h"
#include "tests/foundation/strings_fixture.h"

namespace qy::test {
namespace {

TEST_F(StringsTest, ShortStringFieldsAndSingleCharacters) {
  vqstring5 f{};
  S.Short(f, 5, QByteArray("ABCDEFG"));
  EXPECT_EQ(S.StrLen(f), 5);
  EXPECT_EQ(S.Str(f), u"ABCDE");
  S.Short(f, 2, QByteArray("XYZ"));  // a capacity below the field's
  EXPECT_EQ(S.Str(f), u"XY");
  S.Short(f, 300, QByteArray("abcdefgh"));  // never beyond the field
  EXPECT_EQ(S.Str(f), u"abcde");
  S.SetLenShort(f, 2);
  EXPECT_EQ(S.Str(f), u"ab");

  const vqstring255 cut = S.Str2vqShortString(QString(300, u'x') + u"€"_s);
  EXPECT_EQ(S.StrLen(cut), 255);
  // Code-page coding: "€" is 0x80, "ß" 0xDF, and both come back.
  const vqstring255 euro = S.Str2vqShortString(u"€ß"_s);
  EXPECT_EQ(qy::shortBytes(euro), QByteArray("\x80\xDF"));
  EXPECT_EQ(S.Str(euro), u"€ß");

  // Byte coding: the low byte of the character.
  EXPECT_EQ(S.Char2vqAnsichar(u'€'), char(0xAC));
  EXPECT_EQ(S.vqAnsichar2Char(char(0xE4)), QChar(u'ä'));
  EXPECT_EQ(S.char2str('\0'), QString());
  EXPECT_EQ(S.char2str(QChar()), QString());
  EXPECT_EQ(S.char2str(char(0xDF)), u"ß");
  EXPECT_EQ(S.str2char(QString()), QChar());
  EXPECT_EQ(S.str2vqansichar(u"€uro"_s), char(0xAC));

  QByteArray a("abc");
  S.SetLenAnsi(a, 5);
  EXPECT_EQ(a, QByteArray("abc\0\0", 5));
}

TEST_F(StringsTest, FixedCharacterFields) {
  const unsigned char field[] = {'A', 'B', 0, 0};
  EXPECT_EQ(S.dbStr(field, 4), u"AB");
  const unsigned char inner[] = {' ', 'A', 0, 'B', ' '};
  EXPECT_EQ(S.dbStr(inner, 5), u"A B");  // a zero byte reads as a blank
  EXPECT_EQ(S.dbStrmove(inner, 3), QByteArray(" A\0", 3));
  EXPECT_EQ(S.dbStrmove(inner, 0), QByteArray());

  char out[6] = {'x', 'x', 'x', 'x', 'x', '!'};
  S.putdbStr(out, 5, u"ABC"_s);
  EXPECT_EQ(QByteArray(out, 6), QByteArray("ABC  !"));
  S.putdbStr(out, 5, u"€1234567"_s);  // cut at the field, byte coding
  EXPECT_EQ(QByteArray(out, 6), QByteArray("\xAC" "1234!"));
}

TEST_F(StringsTest, KeyStringsZeroTheirTailAndUseByteCoding) {
  const TKeyStr k = S.Str2KeyStr(u"abc"_s);
  EXPECT_EQ(k.laenge, 3);
  EXPECT_EQ(std::memcmp(k.s, "abc", 3), 0);
  EXPECT_TRUE(std::all_of(k.s + 3, k.s + 200, [](unsigned char b) { return b == 0; }));
  EXPECT_EQ(S.KeyStr2Str(k), u"abc");

  // The same text in a short string and in a key string differs above U+00FF.
  EXPECT_EQ(S.Str2KeyStr(u"€"_s).s[0], 0xAC);
  vqstring5 f{};
  qy::setShortText(f, u"€"_s);
  EXPECT_EQ(S.Str2KeyStr(f).s[0], 0x80);
  EXPECT_EQ(S.Str2KeyStr(f).laenge, 1);

  EXPECT_EQ(S.Str2KeyStr(QString(250, u'k')).laenge, 200);
  TKeyStr bad = k;
  bad.laenge = 9999;  // a damaged length reads as the key's 200 characters
  EXPECT_EQ(S.KeyStr2Str(bad).size(), 200);
  bad.laenge = -4;
  EXPECT_EQ(S.KeyStr2Str(bad), QString());

  EXPECT_EQ(S.strCmp(S.Str2KeyStr(u"AB"_s), S.Str2KeyStr(u"ABC"_s)), -1);
  EXPECT_EQ(S.strCmp(S.Str2KeyStr(u"b"_s), S.Str2KeyStr(u"B"_s)), 1);
  EXPECT_EQ(S.strCmp(S.Str2KeyStr(u"\u00E4"_s), S.Str2KeyStr(u"z"_s)), 1);
  EXPECT_EQ(S.strCmp(k, S.Str2KeyStr(u"abc"_s)), 0);

  TKeyStr d = S.Str2KeyStr(u"abcdef"_s);
  S.strDelete1(d, 2, 3);
  EXPECT_EQ(S.KeyStr2Str(d), u"aef");
  const TKeyStr aef = S.Str2KeyStr(u"aef"_s);
  EXPECT_EQ(std::memcmp(&d, &aef, sizeof d), 0);
}

TEST_F(StringsTest, PadCutGivesIsamKeysTheirWidth) {
  struct Case {
    QString in;
    int width;
    bool isam;
    QString out;
  };
  const Case cases[] = {
      {u"AB"_s, 5, true, u"AB   "_s},
      {u"ABCDEFG"_s, 5, true, u"ABCDE"_s},
      {u"ABCDE"_s, 5, true, u"ABCDE"_s},
      {u"ABCDEFG"_s, 5, false, u"ABCDEFG"_s},
      {u"AB"_s, 5, false, u"AB"_s},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(S.PadCut(c.in, c.width, c.isam), c.out) << c.in.toStdString() << " " << c.width;
    vqstring20 f{};
    qy::setShortText(f, c.in);
    EXPECT_EQ(S.Str(S.PadCut(f, c.width, c.isam)), c.out) << c.in.toStdString();
    EXPECT_EQ(S.KeyStr2Str(S.PadCut(S.Str2KeyStr(c.in), c.width, c.isam)), c.out) << c.in.toStdString();
  }

  // The key overload stops at 200 characters and zeroes what it cuts off.
  const TKeyStr wide = S.PadCut(S.Str2KeyStr(u"AB"_s), 250, true);
  EXPECT_EQ(wide.laenge, 200);
  EXPECT_EQ(wide.s[199], ' ');
  const TKeyStr cut = S.PadCut(S.Str2KeyStr(QString(210, u'x')), 3, true);
  EXPECT_EQ(cut.laenge, 3);
  EXPECT_TRUE(std::all_of(cut.s + 3, cut.s + 200, [](unsigned char b) { return b == 0; }));

  EXPECT_EQ(S.PadCutUpcase(u"xy7abc"_s, 8, false), u"XY7ABC");
  EXPECT_EQ(S.PadCutUpcase(u"straße"_s, 8, true), u"STRAßE  ");
}

TEST_F(StringsTest, IncStrStepsToTheNextKey) {
  struct Case {
    QString in;
    int width;
    char16_t filler;
    QString out;
  };
  const Case cases[] = {
      {u"AB"_s, 3, u' ', u"AB0"_s},  // the filling blank lies below "0"
      {u"AB9"_s, 3, u' ', u"ABA"_s},
      {u"AZ"_s, 2, u' ', u"Aa"_s},
      {u"0zz"_s, 3, u' ', u"100"_s},
      {u"zzz"_s, 3, u' ', bytesText({255, 255, 255})},
      {u"AB"_s, 3, u'0', u"AB1"_s},
      {u"ABCD"_s, 3, u' ', u"ABD"_s},  // cut to the width first
      // A carry resets every position right of the stepped one, and only
      // positions within the width.
      {u"Azzz"_s, 4, u' ', u"B000"_s},
      {u"Az"_s, 2, u' ', u"B0"_s},
      {u"z"_s, 1, u' ', bytesText({255})},
      {u"A\u00E4"_s, 2, u' ', u"B0"_s},  // characters above "z" carry too
  };
  for (const Case& c : cases)
    EXPECT_EQ(S.IncStr(c.in, c.width, QChar(c.filler)), c.out) << c.in.toStdString() << " " << c.width;
}

TEST_F(StringsTest, NumberKeysSortLikeTheirNumbers) {
  const std::int32_t values[] = {INT32_MIN, -65536, -1, 0, 1, 127, 128, 16384, INT32_MAX};
  QByteArray previous;
  for (std::int32_t v : values) {
    const QString key = S.LongToKey(v);
    ASSERT_EQ(key.size(), 5);
    const TKeyStr k = S.Str2KeyStr(key);
    const QByteArray bytes(reinterpret_cast<const char*>(k.s), 5);
    EXPECT_NE(bytes[0], '\0') << v;
    EXPECT_LT(previous, bytes) << v;
    EXPECT_EQ(S.KeyToLong(key), v);
    previous = bytes;
  }
  EXPECT_EQ(S.LongToKey(0).front().unicode(), 129);

  EXPECT_EQ(S.int2link(0, false), u"0");
  EXPECT_EQ(S.int2link(-1, false), u"-1");
  EXPECT_EQ(S.int2link(-1, true), S.LongToKey(-1));
  EXPECT_EQ(S.link2KeyStr(42, true), S.LongToKey(42));
  EXPECT_EQ(S.str2link(QString(), false), u"0");
  EXPECT_EQ(S.str2link(u"sonstige"_s, true), QString());
  EXPECT_EQ(S.str2link(u"1,5"_s, false), u"0");
  EXPECT_EQ(S.str2link(u"77"_s, true), S.LongToKey(77));
  EXPECT_THROW(S.str2link(u"abc"_s, false), qy::ConversionError);
}

}  // namespace
}  // namespace qy::test
