// Fuzzy matching and the field conditions: their SQL fragments and their
// verdicts on field texts.

#include <gtest/gtest.h>

#include "logbook/match/fuzzy.h"
#include "logbook/match/match_qso.h"
#include "logbook/store/db_qso.h"
#include "refdata/bands/baender.h"
#include "tests/logbook/logbook_fixture.h"

namespace qy::test {
namespace {

using namespace qy::logbook;

// Checks the two ways a field condition is decided, and the fuzzy score. ErstelleSQL turns an
// operator and a list of values into an SQL fragment, either for a column given by name or for a
// field number that the project maps to a column; ExecuteVergleich judges a field text directly,
// without SQL. Some tests compare the fragment's wording, others count the records it finds in a
// small log. The two ways treat some input differently, such as an empty remainder in a list, so a
// change to one has to be checked against the other.
TEST(Fuzzy, ScoresOfTheWindows) {
  const struct {
    const char* such;
    const char* feld;
    bool similar;
    int prozent;
  } cases[] = {
      {"ABC", "ABC", true, 100},         {"ABC", "ABD", true, 100},
      {"Kassel", "Kessel", true, 41},    {"Berlin", "Bremen", false, 0},
      {"Rostock", "Rostok", true, 64},   {"Neustadt", "Neustad", true, 100},
      {"Hamburg", "Hamburg-Nord", true, 100}, {"", "Hamburg", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.such);
    std::uint8_t prozent = 0;
    QString text;
    EXPECT_EQ(FuzzyAehnlichProzent(QString::fromLatin1(c.such), QString::fromLatin1(c.feld),
                                   prozent, text),
              c.similar);
    EXPECT_EQ(prozent, c.prozent);
    // The text is the score padded to three places, " 41" or "100", and stays empty when nothing
    // is similar.
    EXPECT_EQ(text, c.similar ? QString::number(c.prozent).rightJustified(3) : QString());
  }
  EXPECT_FALSE(FuzzyAehnlich(u"Hamburg"_s, QString(252, u'a')));
  // Case does not count, for umlauts either, and a hyphen is worth the same as a blank.
  EXPECT_EQ(FuzzyNormalisiere(u"Äa-ä"_s), FuzzyNormalisiere(u"äA ä"_s));
  // The umlaut must not fall together with the plain letter that "AE" begins with.
  EXPECT_NE(FuzzyNormalisiere(u"ä"_s), FuzzyNormalisiere(u"AE"_s).left(1));
}

class Match : public LogbookTest {
 protected:
  // The column is always C, so the expected fragments can be written out in full. The field number
  // stays 0 unless a test passes one.
  QString byName(enumMatchOperator op, const QString& values, bool querytable = true,
                 int feld = 0) {
    return oMatchQSO->ErstelleSQL(feld, u"C"_s, op, values, querytable, eStrNoTest);
  }
  QString byProject(int feld, enumMatchOperator op, const QString& values) {
    return oMatchQSO->ErstelleSQL(feld, op, values, project.get(), true, eStrNoTest);
  }
  // Asks the project for the column name, so the expected fragments don't depend on how the
  // columns are called. It is trimmed because the fragments hold the bare name.
  QString col(int n) {
    return project->GlobCNr2Feldname(n, true, {eProjectFeldSQL}, true, true).trimmed();
  }
};

TEST_F(Match, FragmentsOfAColumnByName) {
  const struct {
    enumMatchOperator op;
    const char* values;
    bool querytable;
    const char* sql;
  } cases[] = {
      {eMatchGleich, "A,B", true, "((UCASE(C) = 'A') OR  (UCASE(C) = 'B'))"},
      {eMatchGleich, "A, ", true, "((UCASE(C) = 'A'))"},
      {eMatchUngleich, "A;B", true, "((UCASE(C) <> 'A') AND (UCASE(C) <> 'B'))"},
      {eMatchEnthaeltNicht, "T", true, "(((instr(UCASE(C),'T')=0)) OR (C = ''))"},
      {eMatchEnthaeltNicht, "T%", true, "(((UCASE(C) NOT like 'T%')) OR (C = ''))"},
      {eMatchBeginntMit, "DL", true, "((UCASE(C) like 'DL%'))"},
      {eMatchBeginntMit, "D%L", false, "((UCASE(C) like 'D%L%'))"},
      {eMatchBeginntMit, "12", false, "((UCASE(C) like '12%'))"},
      {eMatchBeginntMit, "DL_1", true, "((UCASE(C) like 'DL\\_1%' ESCAPE '\\'))"},
      {eMatchEndetMit, "/P", true, "((UCASE(C) like '%/P'))"},
      {eMatchEnthaelt, "O'Neil", true, "((instr(UCASE(C),'O''NEIL')>0))"},
      {eMatchLeer, "", true, "((ifnull (UCASE(C),'') = ''))"},
      {eMatchNichtLeer, "", true, "((UCASE(C) <> ''))"},
      {eMatchAehnlich, "X", true, ""},
  };
  // Values split at comma and semicolon; "equal" joins them with OR, "not equal" with AND, and a
  // blank remainder as in "A, " is dropped. "Contains not" also accepts an empty column. A % in
  // the value turns instr into like, while an underscore is escaped so that it stands for itself.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.values);
    EXPECT_EQ(byName(c.op, QString::fromLatin1(c.values), c.querytable), QString::fromLatin1(c.sql));
  }
  // A value upper-cases as UCASE does: the umlaut too, "ß" stays.
  EXPECT_EQ(byName(eMatchGleich, u"müller,groß"_s),
            u"((UCASE(C) = 'MÜLLER') OR  (UCASE(C) = 'GROß'))"_s);
  // The range form of a table: its upper bound stands above every
  // continuation of the value.
  const QString range = byName(eMatchBeginntMit, u"M"_s, false);
  // With querytable false a plain value becomes a range instead of a like; "D%L" with its wildcard
  // and "12" with its digits stay with like in the table above. U+10FFFF is the highest code point
  // there is, so "MA" and "MÜ" both sort below the upper bound.
  EXPECT_EQ(range, u"(((UCASE(C) >= 'M') and (UCASE(C) <= 'M"_s +
                       QString::fromUcs4(U"\U0010FFFF") + u"')))"_s);
  // No plain column name, no fragment.
  EXPECT_EQ(oMatchQSO->ErstelleSQL(0, u"C) OR (1=1"_s, eMatchGleich, u"A"_s, true, eStrNoTest),
            QString());
}

TEST_F(Match, FragmentsOfAProjectsFields) {
  // Equality on a frequency is a window of 0.000001 to each side, so 14.2 accepts 14.199999 to
  // 14.200001. The point typed becomes the comma of the column.
  EXPECT_EQ(byProject(18, eMatchGleich, u"14.2"_s),
            u"(("_s + col(18) + u" <= '14,2000010000' AND "_s + col(18) + u" >= '14,1999990000'))"_s);
  // Field 59 is compared with the row number itself, not with a column of the project.
  EXPECT_EQ(byProject(59, eMatchGleich, u"7"_s), u"((UCASE(hrowID) = '7'))"_s);
  EXPECT_EQ(byProject(20, eMatchGleich, u"X"_s), byProject(47, eMatchGleich, u"X"_s));
  // A band is compared by its code in the column of field 15, and "20" is completed to "20m"
  // first. The expected code is upper-cased because the value is compared with UCASE of the
  // column.
  EXPECT_EQ(byProject(17, eMatchGleich, u"20"_s),
            u"((UCASE("_s + col(15) + u") = '"_s +
                QString(oBaender->BandName2Code(u"20m"_s)).toUpper() + u"'))"_s);
  EXPECT_EQ(byProject(1, eMatchGleich, u"24.12.2025"_s),
            u"((UCASE("_s + col(1) + u") = '20251224'))"_s);
  // Dates are compared as year, month, day. A day and month without a year therefore stand at the
  // end of the column's text, and "begins with" turns into a pattern with the wildcard in front.
  EXPECT_EQ(byProject(1, eMatchBeginntMit, u"24.12."_s),
            u"((UCASE("_s + col(1) + u") like '%1224'))"_s);
  EXPECT_EQ(byProject(28, eMatchGroesserGleich, u"09:05"_s),
            u"((UCASE("_s + col(28) + u") >= '0905'))"_s);
}

// The fragments do what they say on a table: numbers by value, no band for
// an empty band column.
TEST_F(Match, FragmentsOnALogBook) {
  TdbQSO q(project.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false);
  for (const char* freq : {"7,050", "14,074", "144,300", ""}) {
    q.Clear();
    ASSERT_TRUE(q.LbSet(2, u"DL1ABC"_s));
    // The last record gets no frequency at all, which makes it the empty case for the counts
    // below.
    if (*freq) {
      ASSERT_TRUE(q.LbSet(18, QString::fromLatin1(freq)));
    }
    ASSERT_TRUE(q.Add(eDBAddStd, false));
  }
  const auto count = [&](int feld, enumMatchOperator op, const QString& value) {
    return q.Zaehle(SqlFragment{byProject(feld, op, value), {}}, u"*"_s);
  };
  // Compared as the texts typed, "7,050" would count as well, because "7" sorts after "1".
  EXPECT_EQ(count(18, eMatchGroesserAls, u"10"_s), 2);  // 14,074 and 144,300
  EXPECT_EQ(count(18, eMatchKleinerAls, u"10,5"_s), 2);  // 7,050 and the empty one
  EXPECT_EQ(count(18, eMatchGleich, u"14,074"_s), 1);
  // The order runs towards the shorter wavelengths: 14,074 and 144,300 count, 7,050 on 40 m does
  // not.
  EXPECT_EQ(count(15, eMatchKleinerGleich, u"20m"_s), 2);  // 20 m and up, no empty band
  // Only field 18 was written, so the band of the other three records was derived from their
  // frequency.
  EXPECT_EQ(count(15, eMatchLeer, QString()), 1);
}

// A condition on calls takes a zero typed slashed ("Ø" as the entry shows
// it, "ø" as a Nordic keyboard types it) as the digit every call is stored
// with: by column name, by the project's field and on a field text.
TEST_F(Match, ACallsZeroIsTheDigitHoweverItWasTyped) {
  // eStrCall marks the values as calls; the other tests pass eStrNoTest.
  const auto callByName = [](enumMatchOperator op, const QString& values) {
    return oMatchQSO->ErstelleSQL(0, u"Call"_s, op, values, true, eStrCall);
  };
  const auto callOfProject = [this](enumMatchOperator op, const QString& values) {
    return oMatchQSO->ErstelleSQL(2, op, values, project.get(), true, eStrCall);
  };
  TdbQSO q(project.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false);
  for (const QString& call : {u"PA0AAA"_s, u"DL0ABC"_s, u"DL1ABC"_s}) {
    q.Clear();
    ASSERT_TRUE(q.LbSet(2, call));
    ASSERT_TRUE(q.Add(eDBAddStd, false));
  }
  const struct {
    enumMatchOperator op;
    QString typed;
    QString plain;
    int found;
  } cases[] = {
      {eMatchGleich, u"PAØAAA"_s, u"PA0AAA"_s, 1},
      {eMatchGleich, u"paøaaa"_s, u"PA0AAA"_s, 1},
      {eMatchGleich, u"PAØAAA,DLØABC"_s, u"PA0AAA,DL0ABC"_s, 2},
      {eMatchBeginntMit, u"DLØ"_s, u"DL0"_s, 1},
      {eMatchEnthaelt, u"Ø"_s, u"0"_s, 2},
      {eMatchUngleich, u"DLØABC"_s, u"DL0ABC"_s, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    // Equal fragments show that the zero is replaced before the SQL is built; the count below
    // shows that the result also meets the stored calls.
    EXPECT_EQ(callByName(c.op, c.typed), callByName(c.op, c.plain));
    EXPECT_EQ(callOfProject(c.op, c.typed), callOfProject(c.op, c.plain));
    EXPECT_EQ(q.Zaehle(SqlFragment{callOfProject(c.op, c.typed), {}}, u"*"_s), c.found);
  }
  // No eStrCall is passed here: field number 2 is enough for the condition to be taken as one on a
  // call.
  EXPECT_TRUE(oMatchQSO->ExecuteVergleich(u"PA0AAA"_s, u"PAØAAA"_s, 2, eMatchGleich));
  EXPECT_TRUE(oMatchQSO->ExecuteVergleich(u"DL0ABC"_s, u"DLØ"_s, 2, eMatchBeginntMit));
}

TEST_F(Match, VerdictsOnFieldTexts) {
  // Lists split at semicolon, comma and backspace. A separator at the end or a doubled one adds no
  // empty value, but the blank left by "A, " does count and matches, unlike in the SQL form. For
  // "greater" one hit in the list is not enough: 4 is above 3 but not above 5.
  const struct {
    const char* feldwert;
    const char* bedingung;
    int feld;
    enumMatchOperator op;
    bool expected;
  } cases[] = {
      {"B", "A;B", 2, eMatchGleich, true},
      {"4", "3;5", 18, eMatchGroesserAls, false},
      {"C", "A,B,", 2, eMatchGleich, false},
      {"C", "A,,B", 2, eMatchGleich, false},
      {"B", "A\bB\b", 2, eMatchGleich, true},
      {"C", "A, ", 2, eMatchGleich, true},  // the empty remainder matches
      {"DL", "dl", 2, eMatchGroesserGleich, true},
      {"DL", "DL", 2, eMatchGroesserAls, false},
      {"1,5 KW", "1000", 32, eMatchGroesserAls, true},
      {"100 W", "1 KW", 32, eMatchKleinerAls, true},
      {"0", "", 59, eMatchLeer, true},
      {"0,0", "", 59, eMatchLeer, true},
      {"", "", 59, eMatchLeer, true},
      {"7", "", 59, eMatchLeer, false},
      {"14,0740", "14.074", 18, eMatchGleich, true},
      {"X", "jJYX", 12, eMatchGleich, true},
      {"Y", "jJYX", 12, eMatchUngleich, false},
      {"24.12.2025", "01.01.2025", 1, eMatchGroesserAls, true},
      {"09:05", "10:00", 28, eMatchKleinerAls, true},
      {"Kessel", "Kassel", 20, eMatchAehnlich, true},
      {"40m", "20m", 17, eMatchGroesserAls, true},  // a lower band counts as the greater
      {"20m", "40m", 17, eMatchGroesserAls, false},
  };
  // The field number decides how texts compare. Field 32 reads a power, so "1,5 KW" is 1500 and
  // exceeds 1000; field 18 compares by value, so "14,0740" equals "14.074"; field 59 takes "0" and
  // "0,0" as empty. For field 12 the condition is a set of marks, and one of them is enough. Dates
  // and times compare in order of time, not as typed.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.feldwert << " / " << c.bedingung);
    EXPECT_EQ(oMatchQSO->ExecuteVergleich(QString::fromLatin1(c.feldwert),
                                          QString::fromLatin1(c.bedingung), c.feld, c.op),
              c.expected);
  }
}

}  // namespace
}  // namespace qy::test
