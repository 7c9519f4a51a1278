// Searching, cutting, changing, trimming, case, comparing, quoting,
// splitting and reading text files.

#include <QFile>
#include <QTemporaryDir>

#include "foundation/errors.h"
#include "foundation/settings_access.h"
#include "tests/foundation/strings_fixture.h"

namespace qy::test {
namespace {

TEST_F(StringsTest, SearchAndCut) {
  // Positions count from 1, which leaves 0 free to mean "not found".
  EXPECT_EQ(S.strPos1(QString(), u"abc"_s), 0);  // an empty text is never found
  EXPECT_EQ(S.strPos1(u"c"_s, u"abcc"_s), 3);
  EXPECT_EQ(S.strPos1(u"C"_s, u"abc"_s), 0);
  EXPECT_EQ(S.ansistrPos1(QByteArray("\xE4"), QByteArray("a\xE4")), 2);

  struct Copy {
    int from, count;
    const char16_t* out;
  };
  // A start below 1 is moved to 1 without shortening the count, so {0, 2} gives "ab" and not "a".
  // A count past the end stops at the end, and a negative one gives an empty text.
  const Copy copies[] = {{2, 2, u"bc"}, {0, 2, u"ab"}, {-5, 1, u"a"}, {4, 9, u"de"},
                         {6, 1, u""},   {2, -1, u""},  {2, 0, u""}};
  for (const Copy& c : copies) {
    EXPECT_EQ(S.strCopy1(u"abcde"_s, c.from, c.count), QString::fromUtf16(c.out)) << c.from << "," << c.count;
    EXPECT_EQ(S.ansistrCopy1(QByteArray("abcde"), c.from, c.count), QString::fromUtf16(c.out).toLatin1());
  }

  // A missing marker: strAb keeps the whole text, strBis gives nothing.
  EXPECT_EQ(S.strAb(u"ABC"_s, u"x"_s, false), u"ABC");
  EXPECT_EQ(S.strBis(u"ABC"_s, u"x"_s, true), QString());
  // Both functions split at the first marker, so later ones stay in the value. The last argument
  // tells whether the marker itself is kept.
  EXPECT_EQ(S.strAb(u"key=value=2"_s, u"="_s, false), u"value=2");
  EXPECT_EQ(S.strAb(u"key=value"_s, u"="_s, true), u"=value");
  EXPECT_EQ(S.strBis(u"key=value=2"_s, u"="_s, false), u"key");
  EXPECT_EQ(S.strBis(u"key=value"_s, u"="_s, true), u"key=");
  EXPECT_EQ(S.ansistrAb(QByteArray("k=v"), QByteArray("="), false), QByteArray("v"));
  EXPECT_EQ(S.ansistrBis(QByteArray("k=v"), QByteArray("="), true), QByteArray("k="));
  EXPECT_EQ(S.ansistrBis(QByteArray("k=v"), QByteArray(":"), true), QByteArray());
  // The number is the first position kept by strAb but the last one kept by strBis, so strBis(s,
  // 2) followed by strAb(s, 3) gives the whole text again.
  EXPECT_EQ(S.strAb(u"abcdef"_s, 3), u"cdef");
  EXPECT_EQ(S.strAb(u"abc"_s, 9), QString());
  EXPECT_EQ(S.strBis(u"abcdef"_s, 2), u"ab");
  EXPECT_EQ(S.strBis(u"ab"_s, 9), u"ab");
  EXPECT_EQ(S.strBis(u"ab"_s, 0), QString());

  EXPECT_EQ(S.strZwischen(u"[A]x[/A]"_s, u"[A]"_s, u"[/A]"_s), u"x");
  EXPECT_EQ(S.strZwischen(u"[A]x[/A]"_s, u"[A]"_s, u"[/A]"_s, true), u"[A]x[/A]");
  EXPECT_EQ(S.strZwischen(u"a<b>c"_s, u"<"_s, u")"_s), QString());
  // The search for the marker begins at the start position itself. Position 3 is the ";", so
  // nothing lies between, while from position 1 the result is "ab".
  EXPECT_EQ(S.strZwischen(u"ab;cd"_s, 3, u";"_s), QString());
  EXPECT_EQ(S.strZwischen(u"ab;cd;"_s, 1, u";"_s), u"ab");
  EXPECT_EQ(S.strZwischen(u"ab;cd"_s, 1, u"x"_s), QString());
  EXPECT_EQ(S.strZwischen(u"ab;cd"_s, 4, u";"_s), QString());  // the marker lies before the start
}

TEST_F(StringsTest, ChangeAndDelete) {
  EXPECT_EQ(S.strErsetze(u"aXbXXc"_s, u"X"_s, u"YY"_s), u"aYYbYYYYc");
  EXPECT_EQ(S.strErsetze(u"aaa"_s, u"a"_s, u"aa"_s), u"aaaaaa");  // inserted text is not searched again
  EXPECT_EQ(S.strErsetze(u"abc"_s, QString(), u"x"_s), u"abc");
  EXPECT_EQ(S.strErsetze(u"a-b-c"_s, u"-"_s, QString()), u"abc");
  EXPECT_EQ(S.strErsetze(u"ABC"_s, u"b"_s, u"x"_s), u"ABC");
  EXPECT_EQ(S.CharReplace(u"a.b.c"_s, u'.', u','), u"a,b,c");

  struct Delete {
    int index, count;
    const char* out;
  };
  // Unlike strCopy1, an index below 1 is not moved to the start: {0, 1} deletes nothing. A count
  // past the end removes the rest.
  const Delete deletes[] = {{2, 2, "ade"}, {4, 9, "abc"}, {0, 1, "abcde"}, {6, 1, "abcde"}, {2, 0, "abcde"}};
  for (const Delete& d : deletes) {
    QString s = u"abcde"_s;
    S.strDelete1(s, d.index, d.count);
    EXPECT_EQ(s, QString::fromLatin1(d.out)) << d.index << "," << d.count;
    QByteArray b("abcde");
    S.strDelete1(b, d.index, d.count);
    EXPECT_EQ(b, QByteArray(d.out));
  }

  QString s = u"a--b"_s;
  // The text must stand exactly at the given position for anything to be removed. In the next call
  // position 1 holds "a" and not "-", so the text stays as it is.
  S.strDeleteIf(s, u"--"_s, 2);
  EXPECT_EQ(s, u"a-b");  // one character only
  S.strDeleteIf(s, u"-"_s, 1);
  EXPECT_EQ(s, u"a-b");
  S.strDeleteIf(s, u"x"_s, 0);
  EXPECT_EQ(s, u"a-b");

  QString w = u"ac"_s;
  S.strinsert1(u"b"_s, w, 2);
  EXPECT_EQ(w, u"abc");
  // Positions outside the text are moved to its nearest end: -3 inserts in front, 99 behind.
  S.strinsert1(u"<"_s, w, -3);
  S.strinsert1(u">"_s, w, 99);
  EXPECT_EQ(w, u"<abc>");

  // File names made from text stay inside their folder.
  EXPECT_EQ(S.Konvert2Filename(u"DL1ABC/P"_s), u"DL1ABC_P");
  EXPECT_EQ(S.Konvert2Filename(u"C:\\x"_s), u"C__x");
  EXPECT_EQ(S.Konvert2Filename(u".."_s), u"__");
  EXPECT_EQ(S.Konvert2Filename(u"../../etc"_s), u"______etc");
  // Dots are replaced in pairs from the left, so of three dots the third remains. A single dot, as
  // before an extension, is kept.
  EXPECT_EQ(S.Konvert2Filename(u"a...b.adi"_s), u"a__.b.adi");
  EXPECT_EQ(S.Konvert2Filename(u"a\nb"_s), u"a_b");

  // These characters are what umlauts in DOS coding look like when read in the Windows code page:
  // byte 0x94 is "ö" in the first and U+201D in the second.
  EXPECT_EQ(S.Konv2MW(u"Gr\u201D\u00E1e Stra\u00E1e \u2122l \u017Dra \u0161ber"_s), u"Größe Straße Öl Ära Über");
  EXPECT_EQ(S.Konv2MW(u"\u00FB \u201E \u00FC"_s), u"Y ä ü");  // no rule for "ü"
  const QString plain(10000, u'x');
  EXPECT_EQ(S.Konv2MW(plain), plain);
}

TEST_F(StringsTest, SlashedZeroFollowsTheSetting) {
  struct WithSlash : qy::SettingsAccess {
    bool mitNull() const override { return true; }
  } withSlash;
  EXPECT_EQ(S.DoStrichNull(u"XY0ABC"_s), u"XY0ABC");
  qy::Hook<qy::SettingsAccess>::install(&withSlash);
  EXPECT_EQ(S.DoStrichNull(u"XY0ABC"_s), u"XYØABC");
  // withSlash is a local object, so the hook must be cleared before the test ends, or it would
  // point to a destroyed object. The removal of slashed zeros checked next works without the
  // setting.
  qy::Hook<qy::SettingsAccess>::install(nullptr);
  EXPECT_EQ(S.EntferneStrichNull(u"XYØABØ"_s), u"XY0AB0");
}

TEST_F(StringsTest, TrimFillAndCentre) {
  // The zero character inside the literal is part of the text, because the suffix keeps the
  // literal's full length. Trimming removes it like any code up to 32, but leaves the inner blank
  // alone.
  EXPECT_EQ(S.trim(u"\t\0 ab c\r\n"_s), u"ab c");
  EXPECT_EQ(S.trim(u" \u00A0x\u00A0 "_s), u"\u00A0x\u00A0");  // only codes up to 32
  EXPECT_EQ(S.trim(u"  "_s), QString());

  vqstring10 f{};
  qy::setShortBytes(f, QByteArray(" \tab c\t "));
  EXPECT_EQ(S.Str(S._TrimSpaces(f)), u"ab c");
  EXPECT_EQ(S.Str(S._TrimLastSpaces(f)), u" \tab c");
  EXPECT_EQ(S._TrimLastSpaces(u" a \t "_s), u" a");
  // The explicit length is needed because the bytes begin with a zero, where a plain C string
  // would end.
  qy::setShortBytes(f, QByteArray("\0 \0ab\t ", 7));
  EXPECT_EQ(S.Str(S.TrimSpacesmit0(f)), u"ab\t");  // trailing tabs stay

  EXPECT_EQ(S.PadCh(u"ABCDEF"_s, u'*', 4), u"ABCDEF");
  EXPECT_EQ(S.PadCh(u"AB"_s, u'*', 4), u"AB**");
  EXPECT_EQ(S.Pad(u"AB"_s, 3), u"AB ");
  EXPECT_EQ(S.LeftPad(u"7"_s, 3), u"  7");
  EXPECT_EQ(S.LeftPadCh(u"7"_s, u'0', 3), u"007");
  EXPECT_EQ(S.LeftPadCh(u"1234"_s, u'0', 3), u"1234");
  EXPECT_EQ(S.Str(S.CharStr(u'€', 3)), u"€€€");

  vqstring5 ab{};
  qy::setShortText(ab, u"AB"_s);
  // An odd number of fill characters puts the extra one on the right: three stars split into one
  // and two. A width below the text's length changes nothing.
  EXPECT_EQ(S.Str(S.CenterCh(ab, u'*', 5)), u"*AB**");
  EXPECT_EQ(S.Str(S.Center(ab, 6)), u"  AB  ");
  EXPECT_EQ(S.Str(S.Center(ab, 1)), u"AB");

  EXPECT_TRUE(S.Empty(u"  "_s));
  // Zero characters count as blank here but a tab does not, which differs from what trim removes.
  EXPECT_TRUE(S.Empty(QString(3, QChar())));
  EXPECT_TRUE(S.Empty(QString()));
  EXPECT_FALSE(S.Empty(u" x"_s));
  EXPECT_FALSE(S.Empty(u"\t"_s));
}

TEST_F(StringsTest, CaseKeepsTheLength) {
  // "ß" has no single capital letter, so it stays; turning it into "SS" would change the length.
  // The Fast versions change only the letters A to Z.
  EXPECT_EQ(S.AnsiUpperCase(u"straße äöü ÿ dl1abc"_s), u"STRAßE ÄÖÜ Ÿ DL1ABC");
  EXPECT_EQ(S.AnsiLowerCase(u"STRAßE ÄÖÜ DL1ABC"_s), u"straße äöü dl1abc");
  EXPECT_EQ(S.FastUpperCase(u"abz äß"_s), u"ABZ äß");
  EXPECT_EQ(S.FastLowerCase(u"ABZ ÄÖ"_s), u"abz ÄÖ");
  EXPECT_EQ(S.UpCase(u'q'), QChar(u'Q'));
  EXPECT_EQ(S.UpCase(u'ä'), QChar(u'ä'));

  // Short strings stay in the code page: a letter whose other case it lacks
  // (µ, ß) is kept; ÿ becomes Ÿ (0x9F).
  vqstring10 f{};
  qy::setShortText(f, u"aäßµÿ"_s);
  EXPECT_EQ(qy::shortBytes(S.AnsiUpperCase(f)), QByteArray("A\xC4\xDF\xB5\x9F"));
  EXPECT_EQ(qy::shortBytes(S.StUpcase(f)), QByteArray("A\xC4\xDF\xB5\x9F"));
  qy::setShortText(f, u"AÄŸ"_s);
  EXPECT_EQ(S.Str(S.StLocase(f)), u"aäÿ");
}

TEST_F(StringsTest, Compare) {
  EXPECT_EQ(S.strCmp(u"AB"_s, u"ABC"_s), -1);
  EXPECT_EQ(S.strCmp(u"b"_s, u"B"_s), 1);
  EXPECT_EQ(S.strCmp(u"x"_s, u"x"_s), 0);
  EXPECT_EQ(S.strCmp(u"z"_s, u"ä"_s), -1);  // code units, not the locale's order

  EXPECT_TRUE(S.strEqual(u"xy7abc"_s, u"XY7ABC"_s));
  EXPECT_FALSE(S.strEqual(u"ä"_s, u"Ä"_s));
  EXPECT_FALSE(S.strEqual(u"AB"_s, u"AB "_s));
  // "[" and "{" differ by the same bit as a capital and a small letter, so a comparison that
  // merely ignored this bit would wrongly call them equal.
  EXPECT_FALSE(S.strEqual(u"["_s, u"{"_s));
}

TEST_F(StringsTest, QuoteSplitAndJoin) {
  EXPECT_EQ(S.QuotedStr(u"O'Neil"_s), u"'O''Neil'");
  EXPECT_EQ(S.QuotedStr(QString()), u"''");
  // A zero character cannot be quoted, so the call throws instead of returning a text that a C
  // string reader would cut short.
  EXPECT_THROW(S.QuotedStr(u"a\0'; DROP TABLE x"_s), qy::ConversionError);

  EXPECT_EQ(S.strCombine(u"AND"_s, u"a=1"_s, u"b=2"_s), u"a=1 AND b=2");
  EXPECT_EQ(S.strCombine(u"AND"_s, u"a=1"_s, QString()), u"a=1");
  EXPECT_EQ(S.strCombine(u"AND"_s, QString(), u"b=2"_s), u"b=2");

  struct Split {
    QString separator, text;
    QStringList lines;
  };
  // An empty separator gives the whole text as one line, and an empty text gives one empty line,
  // not an empty list. The "old" entry set before each call shows that the list is replaced, not
  // extended.
  const Split splits[] = {
      {u";"_s, u";a;;b"_s, {u"a"_s, QString(), u"b"_s}},  // only a leading empty part is skipped
      {u";"_s, u"a;"_s, {u"a"_s, QString()}},
      {u"||"_s, u"x||y"_s, {u"x"_s, u"y"_s}},
      {u";"_s, QString(), {QString()}},
      {QString(), u"a;b"_s, {u"a;b"_s}},
  };
  for (const Split& c : splits) {
    QStringList lines{u"old"_s};
    S.explode(c.separator, c.text, &lines);
    EXPECT_EQ(lines, c.lines) << c.text.toStdString();
  }
  S.explode(u";"_s, u"a"_s, nullptr);  // no list: nothing happens

  // The separator follows every part, the last one too. Splitting "a;b;" again with explode would
  // therefore add an empty line at the end.
  EXPECT_EQ(S.implode(u";"_s, {u"a"_s, u"b"_s}), u"a;b;");
  EXPECT_EQ(S.implode(u";"_s, {}), QString());
}

TEST_F(StringsTest, LoadIntoStringsReadOnly) {
  QTemporaryDir dir;
  // The file is closed when f goes out of scope at the return, so its bytes are on disk before the
  // caller opens the path.
  auto write = [&](const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  };
  struct Case {
    QByteArray bytes;
    QStringList lines;
  };
  // The leading bytes decide the coding: EF BB BF is UTF-8, FF FE and FE FF are UTF-16 in either
  // byte order, and without a mark the Windows code page applies, where 0x80 is "€". CR, LF and CR
  // LF each end a line, and a line end at the end of the file adds no empty line. The UTF-16 cases
  // give their lengths because they contain zero bytes.
  const Case cases[] = {
      {QByteArray("M\xFCller\r\n\x80uro\n\nlast"), {u"Müller"_s, u"€uro"_s, QString(), u"last"_s}},
      {QByteArray("\xEF\xBB\xBFM\xC3\xBCller\rzwei\r\n"), {u"Müller"_s, u"zwei"_s}},
      {QByteArray("\xFF\xFE" "a\0\n\0\xAC\x20", 8), {u"a"_s, u"€"_s}},
      {QByteArray("\xFE\xFF\0b", 4), {u"b"_s}},
      {QByteArray(), {}},
  };
  int n = 0;
  for (const Case& c : cases) {
    QStringList lines{u"old"_s};
    S.LoadIntoStringsReadOnly(write(QString::number(n++), c.bytes), lines);
    EXPECT_EQ(lines, c.lines) << n;
  }
  QStringList lines;
  EXPECT_THROW(S.LoadIntoStringsReadOnly(dir.filePath(u"missing.txt"_s), lines), qy::ConversionError);
}

}  // namespace
}  // namespace qy::test
