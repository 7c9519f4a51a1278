// Values of CSV lines, comma lists and ADIF records.

#include "tests/foundation/strings_fixture.h"

namespace qy::test {
namespace {

using FieldsTest = StringsTest;

// Checks reading and writing single values in three line formats: semicolon CSV, comma lists and
// ADIF tags. Columns count from 1, and a column that does not exist reads as empty text. Writing a
// column rebuilds the whole line, so quoting and padding of the other columns can change while
// their values must not. The round-trip tests therefore set a value, change the line again and
// read it back, with texts that contain the separators and quotes themselves.
TEST_F(FieldsTest, CsvColumnsOfEveryLineForm) {
  const struct {
    QString line;
    int column;
    bool dotrim;
    QString value;
    // Between bare semicolons an empty column counts as found; in a line of quoted columns it does
    // not, yet it still takes a number, so "y" after ;; is column 3.
    bool found;
  } cases[] = {
      {u"a;b;c"_s, 2, true, u"b"_s, true},
      {u"a;b;c"_s, 3, true, u"c"_s, true},
      {u"a;b;c"_s, 4, true, u""_s, false},
      {u"a;b;c"_s, 0, true, u""_s, false},
      {u"a;;c"_s, 2, true, u""_s, true},
      {u""_s, 1, true, u""_s, false},
      {u"a; abc ;c"_s, 2, false, u" abc"_s, true},  // one leading blank stays
      {u"a; ab;c"_s, 2, false, u"ab"_s, true},
      {u"a; abc ;c"_s, 2, true, u"abc"_s, true},
      {u"\"x\";\"y y\";\"z\""_s, 2, true, u"y y"_s, true},
      {u"\"x\";\"y y\";\"z\""_s, 1, true, u"x"_s, true},
      {u"\"x\";\"y y\";\"z\""_s, 3, true, u"z"_s, true},
      {u"\"x\";\"a;b\";\"z\""_s, 2, true, u"a;b"_s, true},  // a quoted ";" belongs to the value
      {u"\"x\";\"a;b\";\"z\""_s, 3, true, u"z"_s, true},
      {u"\"x\";;\"y\";\"z\""_s, 2, true, u""_s, false},
      {u"\"x\";;\"y\";\"z\""_s, 3, true, u"y"_s, true},
      {u"\"x\";\"y\";plain;last"_s, 4, true, u"last"_s, true},
      {u"\"x\",\"y y\",\"z\""_s, 2, true, u"y y"_s, true},
      {u"\"x\",\"y y\",\"z\""_s, 3, true, u"z"_s, true},
      {u"\"x\",\"y y\",\"z\""_s, 4, true, u""_s, false},
  };
  for (const auto& c : cases) {
    QString value = u"old"_s;
    // Both outputs start out wrong, the flag as the opposite of what is expected, so a call that
    // writes neither fails.
    bool found = !c.found;
    S.FindeWertCSVPrim(c.column, c.line, value, c.dotrim, found);
    EXPECT_EQ(value, c.value) << qPrintable(c.line) << " " << c.column;
    EXPECT_EQ(found, c.found) << qPrintable(c.line) << " " << c.column;
  }
  // The fast variant only splits at semicolons: quotes and blanks stay part of the value.
  EXPECT_EQ(S.FindeWertCSVFast(2, u"\"a\";\"b\";c"_s), u"\"b\""_s);
  EXPECT_EQ(S.FindeWertCSVFast(3, u"a;b; c "_s), u" c "_s);
  EXPECT_EQ(S.FindeWertCSVFast(4, u"a;b;c"_s), u""_s);
}

TEST_F(FieldsTest, SettingACsvColumnKeepsEveryOtherColumn) {
  // A rewritten line ends in a semicolon, and a short one is padded: column 5 of "a;b" gives
  // "a;b;;;X;". Quoting is decided for the whole line: one value with a semicolon quotes every
  // column, and without such a value the quotes go. Column 0 leaves the line as it was, without
  // even the closing semicolon.
  const struct {
    int column;
    QString value;
    QString before;
    QString after;
  } cases[] = {
      {2, u"X"_s, u"a;b;c"_s, u"a;X;c;"_s},
      {5, u"X"_s, u"a;b"_s, u"a;b;;;X;"_s},
      {1, u"X"_s, u""_s, u"X;"_s},
      {2, u"X"_s, u"a;b;;;e;"_s, u"a;X;;;e;"_s},
      {1, u"X"_s, u"\"a\";;\"b\";\"c\""_s, u"X;;b;c;"_s},  // an empty quoted column does not end the line
      {2, u"x;y"_s, u"a;b;c"_s, u"\"a\";\"x;y\";\"c\";"_s},
      {1, u"X"_s, u"\"a\";\"b;c\""_s, u"\"X\";\"b;c\";"_s},
      {0, u"X"_s, u"a;b"_s, u"a;b"_s},
  };
  for (const auto& c : cases) {
    QString s = c.before;
    S.SetzeWertCSV(c.column, c.value, s);
    EXPECT_EQ(s, c.after) << qPrintable(c.before);
  }

  // Far beyond a hundred columns, and the values read back as they were set.
  QString line;
  for (int i = 1; i <= 150; ++i) S.SetzeWertCSV(i, QString::number(i), line);
  // This value forces quotes onto all 150 columns, so the reads below also cover columns rewritten
  // as a side effect.
  S.SetzeWertCSV(120, u"a;\"b\""_s, line);
  EXPECT_EQ(S.FindeWertCSV(120, line, true), u"a;\"b\""_s);
  EXPECT_EQ(S.FindeWertCSV(150, line, true), u"150"_s);
  EXPECT_EQ(S.FindeWertCSV(119, line, true), u"119"_s);
}

// Any text set into a column reads back as it was set, also after another
// column is set later, whether the line has one column or several.
TEST_F(FieldsTest, EveryTextSetIntoAColumnReadsBackExactly) {
  // The texts imitate the separators between quoted columns, such as ";" and ",", which a reader
  // could take for the end of a value.
  const QString texts[] = {
      u"\";\""_s,          u"a\";\"b"_s,       u"\""_s,     u"\"\""_s,   u"say \"hi\""_s,
      u";"_s,            u"a;b"_s,         u" lead"_s,  u"trail "_s, u"  both  "_s,
      u"\" ; \""_s,        u"x\",\"y"_s,       u"\";"_s,    u"plain"_s,  u""_s,
  };
  for (const QString& text : texts) {
    for (const QString& before : {QString(), u"a;b;c"_s, u"\"q\";\"r;s\""_s}) {
      QString line = before;
      S.SetzeWertCSV(2, text, line);
      EXPECT_EQ(S.FindeWertCSV(2, line, true), text) << qPrintable(line);
      // Setting column 4 parses and rebuilds the line, so column 2 must survive a second pass of
      // reading and quoting.
      S.SetzeWertCSV(4, u"later"_s, line);
      EXPECT_EQ(S.FindeWertCSV(2, line, true), text) << qPrintable(line);
      EXPECT_EQ(S.FindeWertCSV(4, line, true), u"later"_s) << qPrintable(line);
      if (!before.isEmpty()) {
        EXPECT_EQ(S.FindeWertCSV(1, line, true), before.startsWith(u'"') ? u"q"_s : u"a"_s);
      }
    }
    // A line of one column has no separator outside the value to show which form it has.
    QString alone;
    S.SetzeWertCSV(1, text, alone);
    EXPECT_EQ(S.FindeWertCSV(1, alone, true), text) << qPrintable(alone);
  }
  // Quotes inside a quoted value are doubled.
  QString line = u"a;b"_s;
  S.SetzeWertCSV(2, u"\";\""_s, line);
  // The three characters ";" become "";"" by doubling, and the enclosing pair makes """;""".
  EXPECT_EQ(line, u"\"a\";\"\"\";\"\"\";"_s);
}

TEST_F(FieldsTest, NumbersFromCsvColumns) {
  // As an integer "1.234" loses its dot and gives 1234; as a real, dot and comma are both decimal
  // points, and a value with both gives 0. Reals stop at a blank, so "2.5 3" is 2.5, while the
  // integer is 0. A leading $ means hexadecimal, for integers only.
  const QString line = u"1.234;1,5;;1.234,5;2.5 3;12 3;x;$10"_s;
  const int ints[] = {1234, 0, 0, 0, 0, 0, 0, 16};
  const double reals[] = {1.234, 1.5, 0, 0, 2.5, 12, 0, 0};
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(S.GetIntCSV(i, line), ints[i - 1]) << i;
    EXPECT_DOUBLE_EQ(S.GetFloatCSV(i, line), reals[i - 1]) << i;
  }
}

TEST_F(FieldsTest, CommaLists) {
  EXPECT_EQ(S.FindeWertComma(2, u"a,\"b c\",d"_s), u"b c"_s);
  EXPECT_EQ(S.FindeWertComma(4, u"a,\"b c\",d"_s), u""_s);
  EXPECT_EQ(S.FindeWertComma(0, u"a,b"_s), u""_s);
  EXPECT_EQ(S.FindeWertComma(3, u"a b,c"_s), u"c"_s);  // a blank separates too
  EXPECT_EQ(S.FindeWertComma(1, u"\"say \"\"hi\"\"\""_s), u"say \"hi\""_s);
  EXPECT_EQ(S.FindeWertComma(3, u"a,b,"_s), u""_s);
  // TSCommaTemp still holds the list split by the call just above, so no other list call may come
  // between. The closing comma adds an empty third entry.
  EXPECT_EQ(S.TSCommaTemp.size(), 3);

  QString s = u"a,  b , c"_s;
  S.SetzeWertComma(2, u"x y"_s, s);
  EXPECT_EQ(s, u"a,\"x y\",c"_s);
  S.SetzeWertComma(9, u"x"_s, s);  // nothing to replace: only normalised
  EXPECT_EQ(s, u"a,\"x y\",c"_s);
  S.SetzeWertComma(1, u"q\"uote,"_s, s);
  EXPECT_EQ(s, u"\"q\"\"uote,\",\"x y\",c"_s);
  EXPECT_EQ(S.FindeWertComma(1, s), u"q\"uote,"_s);
  s = u"a"_s;
  // An empty only value is written as a pair of quotes, which keeps it apart from a list with no
  // values.
  S.SetzeWertComma(1, QString(), s);
  EXPECT_EQ(s, u"\"\""_s);
}

TEST_F(FieldsTest, SemicolonAndCommaLines) {
  QStringList lines{u"a;b"_s, u""_s};
  S.Semikolon2Komma(lines);
  EXPECT_EQ(lines, QStringList({u"\"a\",\"b\""_s, u"\"\""_s}));
  QStringList back{u"\"a\",\"b\","_s, u""_s};
  // The way back is no mirror image: columns end in a semicolon, and an empty line stays empty
  // instead of becoming a pair of quotes.
  S.Komma2Semikolon(back);
  EXPECT_EQ(back, QStringList({u"a;b;"_s, u""_s}));
}

TEST_F(FieldsTest, AdifFields) {
  // The value is trimmed before it is counted, so the length is 6 and not 8.
  EXPECT_EQ(S.StrADIFs(u"CALL"_s, u" XY7ABC "_s, QString()), u"<CALL:6>XY7ABC "_s);
  EXPECT_EQ(S.StrADIFs(u"FREQ"_s, u"14.025"_s, u"N"_s), u"<FREQ:6:N>14.025 "_s);

  // The comment's 9 characters are the 8 of a<b> c<d and the blank after it, which is trimmed on
  // reading. Searching for the next < instead would cut the value after "a".
  const QString line = u"<call:6>XY7ABC <COMMENT:9:S>a<b> c<d <FREQ:6>14.025<eor>"_s;
  EXPECT_EQ(S.FindeWertADIFs(u"CALL"_s, line, QString()), u"XY7ABC"_s);
  EXPECT_EQ(S.FindeWertADIFs(u"comment"_s, line, QString()), u"a<b> c<d"_s);  // the declared length
  EXPECT_EQ(S.FindeWertADIFs(u"FREQ"_s, line, QString()), u"14.025"_s);
  EXPECT_EQ(S.FindeWertADIFs(u"NAME"_s, line, QString()), u""_s);
  // The name is looked up in the upper-cased line, and the value is taken from the same place in
  // the line as read.
  EXPECT_EQ(S.FindeWertADIFs(u"CALL"_s, S.FastUpperCase(u"<call:6>xy7abc"_s), u"<call:6>xy7abc"_s),
            u"xy7abc"_s);  // the value as read
  // A length beyond the end of the line gives what is there; in the next check an unreadable
  // length lets the value run to the next tag.
  EXPECT_EQ(S.FindeWertADIFs(u"CALL"_s, u"<CALL:99>DL1ABC"_s, QString()), u"DL1ABC"_s);
  EXPECT_EQ(S.FindeWertADIFs(u"CALL"_s, u"<CALL:x>DL1ABC <EOR>"_s, QString()), u"DL1ABC"_s);
}

}  // namespace
}  // namespace qy::test
