// Typed dates and times, date terms of the free-text search and their
// periods.

#include <gtest/gtest.h>

#include "foundation/errors.h"
#include "foundation/strings/vqstrings.h"
#include "tests/foundation/dates_fixture.h"

namespace qy::test {
namespace {

// Follows what an operator types: short dates and times are completed, search words become
// canonical terms such as VORWOCHE, and those terms become a first and a last day. The results
// depend on today, so the constructor stops the clock at a fixed moment, and tests that need
// another day move it themselves. Most tests are tables of input and expected text, run through
// the service row by row. Rejected input matters as much as accepted input: outputs are preset, so
// the tests see whether a refusal leaves them alone.
class DateTerms : public DatesTest {
 protected:
  // Friday, 8 March 2024, in a zone one hour ahead of UTC.
  DateTerms() { clockAt(QDate(2024, 3, 8), QTime(10, 0), 1); }
};

TEST_F(DateTerms, TypedDatesAreCompleted) {
  // Digits without separators are split by what can be a date: "45" is no day, so it becomes 4
  // May, while "153" is 15 March. A zero or empty part falls back to a default, as "0" gives today
  // and "150" gives January. Two-digit years fall in either century: 24 is 2024, 75 is 1975.
  const struct {
    const char* typed;
    // When true, parts that were not typed stay as question marks; when false, they are filled in
    // from today's date.
    bool open;  // mitFragezeichen
    const char* completed;
  } cases[] = {
      {"5", false, "05.03.2024"},         {"0", false, "08.03.2024"},
      {"5.3", false, "05.03.2024"},       {"0503", false, "05.03.2024"},
      {"15.3.", false, "15.03.2024"},     {"150324", false, "15.03.2024"},
      {"1.3.99", false, "01.03.1999"},    {"5,3,24", false, "05.03.2024"},
      {" 15 ", false, "15.03.2024"},      {"45", false, "04.05.2024"},
      {"00", false, "08.03.2024"},        {"153", false, "15.03.2024"},
      {"150", false, "15.01.2024"},       {"15.03", false, "15.03.2024"},
      {"15324", false, "15.03.2024"},     {"150375", false, "15.03.1975"},
      {"15.3.24", false, "15.03.2024"},   {"5.03.24", false, "05.03.2024"},
      {"15.03.24", false, "15.03.2024"},  {"5.3.2024", false, "05.03.2024"},
      {"15032024", false, "15.03.2024"},  {"15.3.2024", false, "15.03.2024"},
      {"1503202", false, "15.03.2022"},  // the third digit of this year
      {"5", true, "05.??.????"},          {"1.", true, "01.??.????"},
      {"1503", true, "15.03.????"},       {"15.3.", true, "15.03.????"},
      {"01.03.2024 ", false, "01.03.2024 "},  // more than 10 characters stay
      {"15.03.2024", false, "15.03.2024"},  {"15,03,2024", false, "15.03.2024"},
      {"", false, ""},                    {"  ", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(D.VervollstaendigeDatum(QString::fromLatin1(c.typed), c.open),
              QString::fromLatin1(c.completed));
  }
  // Today is the UTC date: 00:30 on 1 March two hours ahead is 29 February.
  clockAt(QDate(2024, 3, 1), QTime(0, 30), 2);
  EXPECT_EQ(D.VervollstaendigeDatum(u"0"_s, false), u"29.02.2024"_s);
}

TEST_F(DateTerms, TypedTimesAndDateTextHelpers) {
  // Dot, comma and colon separate alike, and three digits get a leading zero: "930" is 09:30, not
  // 93:0.
  const struct {
    const char* typed;
    const char* completed;
  } times[] = {{"1430", "14:30"}, {"930", "09:30"}, {"9.30", "09:30"}, {"9,30", "09:30"},
               {"9:30", "09:30"}, {"14:30", "14:30"}, {" 1430 ", "14:30"}};
  for (const auto& c : times)
    EXPECT_EQ(D.VervollstaendigeUhrzeit(QString::fromLatin1(c.typed)),
              QString::fromLatin1(c.completed))
        << c.typed;

  EXPECT_EQ(D.DMY2YMD(u"15.03.2024"_s), u"20240315"_s);
  // Without a year the result is just month and day, four characters instead of eight.
  EXPECT_EQ(D.DMY2YMD(u"15.03."_s), u"0315"_s);
  EXPECT_EQ(D.YMD2DMY(u"20240315"_s), u"15.03.2024"_s);
  EXPECT_EQ(D.H_M2HM(u"14:30"_s), u"1430"_s);
  EXPECT_EQ(D.DatumDeutsch(u"15.03.2024"_s), u"15.03.2024"_s);
  // Text in ISO order passes through unchanged; it is not turned into the German order.
  EXPECT_EQ(D.DatumConvert(u"2024-03-15"_s), u"2024-03-15"_s);
}

TEST_F(DateTerms, DescendingSortTextOfADateAndTime) {
  // The text is 1000000000000 minus the moment written as yyyymmddhhnn: 1000000000000 -
  // 202403151430 = 797596848570. A later moment subtracts more and so sorts first.
  EXPECT_EQ(D.GetDatumESC(u"15.03.2024"_s, u"14:30"_s), u"797596848570"_s);
  EXPECT_EQ(D.GetDatumESC(u"15.03.2024"_s, QString()), u"797596850000"_s);
  // With no date nothing is subtracted. The 13 digits begin with 1, so compared as text this sorts
  // ahead of the 2024 dates above.
  EXPECT_EQ(D.GetDatumESC(QString(), QString()), u"1000000000000"_s);
  EXPECT_EQ(D.GetDatumESC(u"15.3.2024"_s, u"14:30"_s), u"1000000000000"_s);  // stops at digits
  // Later moments sort first.
  EXPECT_LT(D.GetDatumESC(u"16.03.2024"_s, u"00:00"_s), D.GetDatumESC(u"15.03.2024"_s, u"23:59"_s));
  // A letter in the place of a digit throws, whereas the date of the wrong shape above quietly
  // gives the value for no date.
  EXPECT_THROW(D.GetDatumESC(u"15.03.202x"_s, u"14:30"_s), ConversionError);
  EXPECT_THROW(D.GetDatumESC(u"15.03.2024"_s, u"ab:30"_s), ConversionError);
}

TEST_F(DateTerms, SearchWordsBecomeCanonicalTerms) {
  const struct {
    const char* word;  // UTF-8
    const char* term;  // nullptr: no term, sresult untouched
    // The code tells the callers what kind of text was recognised, and 0 means none. The same
    // month can carry different codes: "3.2023" gives 4 and the bare digits "032023" give 3.
    // "1503" is read as a day and month because there is no month 15, "0399" as March 1999 because
    // there is no month 99.
    int result;
  } cases[] = {
      {"Heute", "AKTTAG", 4},
      {"gestern", "VORTAG", 4},
      {"letzte Woche", "VORWOCHE", 4},
      {"akt-Monat", "AKTMONAT", 4},
      {"this year", "AKTJAHR", 4},
      {"März 2023", "VBMONAT032023", 4},
      {"Mai", "VBMONAT05", 4},
      {"15. März 2023", "15.03.2023", 2},
      {"5. Mai", "05.05.2024", 2},
      {"Sept. 99", "VBMONAT091999", 4},
      {"dec 12", "VBMONAT122012", 4},
      {"3.2023", "VBMONAT032023", 4},
      {"13.2023", nullptr, 0},
      {"032023", "VBMONAT032023", 3},
      {"32023", "VBMONAT032023", 3},
      {"2023", "VBJAHR2023", 3},
      {"0399", "VBMONAT031999", 3},
      {"1503", "15.03.????", 1},
      {"1.", "01.??.????", 1},
      {"15.3.", "15.03.????", 2},
      {"15.3.2023", "15.03.2023", 2},
      {"31.02.2023", nullptr, 0},
      {"1.2.3.4", nullptr, 0},
      {"x März", nullptr, 0},
      {"xyz", nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    const QString word = QString::fromUtf8(c.word);
    // The preset text shows that a refused word leaves the output as it was.
    QString term = u"untouched"_s;
    EXPECT_EQ(D.strTest(word, term), c.result);
    EXPECT_EQ(term, c.term ? QString::fromLatin1(c.term) : u"untouched"_s);
    // The word test of the free-text search answers the same.
    QString viaStrings = u"untouched"_s;
    EXPECT_EQ(oStrings->strTest(eStrDatumStd, word, viaStrings), c.result);
    // This route differs on refusal: the output comes back empty instead of keeping its preset
    // text.
    EXPECT_EQ(viaStrings, c.term ? QString::fromLatin1(c.term) : QString());
  }
}

TEST_F(DateTerms, PeriodsOfTheCanonicalTerms) {
  // A term without a year takes today's, so VBMONAT02 ends on the 29th in 2024 and on the 28th in
  // 2025. Eight digits after VBJAHR name a first and a last year. Terms are case-sensitive, and
  // AKTTAG, though strTest produces it, sets no period here.
  const struct {
    QDate today;
    const char* term;
    QDate from, to;  // null: both days stay
  } cases[] = {
      // Sunday, 31 March 2024: the week began on Monday the 25th.
      {{2024, 3, 31}, "AKTWOCHE", {2024, 3, 25}, {2024, 3, 31}},
      {{2024, 3, 31}, "VORWOCHE", {2024, 3, 18}, {2024, 3, 24}},
      {{2024, 4, 1}, "AKTWOCHE", {2024, 4, 1}, {2024, 4, 7}},
      {{2024, 3, 31}, "AKTMONAT", {2024, 3, 1}, {2024, 3, 31}},
      // The month before is February also on the 31st of March.
      {{2024, 3, 31}, "VORMONAT", {2024, 2, 1}, {2024, 2, 29}},
      {{2024, 1, 15}, "VORMONAT", {2023, 12, 1}, {2023, 12, 31}},
      {{2024, 3, 31}, "AKTJAHR", {2024, 1, 1}, {2024, 12, 31}},
      {{2024, 2, 29}, "VORJAHR", {2023, 1, 1}, {2023, 12, 31}},
      {{2024, 3, 31}, "VBJAHR20202023", {2020, 1, 1}, {2023, 12, 31}},
      {{2024, 3, 31}, "VBJAHR2021", {2021, 1, 1}, {2021, 12, 31}},
      {{2024, 3, 31}, "VBMONAT02", {2024, 2, 1}, {2024, 2, 29}},
      {{2025, 3, 31}, "VBMONAT02", {2025, 2, 1}, {2025, 2, 28}},
      {{2024, 3, 31}, "VBMONAT122023", {2023, 12, 1}, {2023, 12, 31}},
      {{2024, 3, 31}, "aktwoche", {}, {}},
      {{2024, 3, 31}, "VBJAHR20x0", {}, {}},
      {{2024, 3, 31}, "VBMONAT13", {}, {}},
      {{2024, 3, 31}, "AKTTAG", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.term) + " " + c.today.toString(Qt::ISODate).toStdString());
    // Noon at offset 0 keeps the UTC date equal to the row's date.
    clockAt(c.today, QTime(12, 0), 0);
    // Two different presets show that neither day was written and that the two were not swapped.
    std::int32_t from = -7, to = -8;
    D.GetZeitraum(QString::fromLatin1(c.term), from, to);
    EXPECT_EQ(from, c.from.isNull() ? -7 : day(c.from.day(), c.from.month(), c.from.year()));
    EXPECT_EQ(to, c.to.isNull() ? -8 : day(c.to.day(), c.to.month(), c.to.year()));
  }
}

}  // namespace
}  // namespace qy::test
