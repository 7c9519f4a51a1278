// Day numbers, the calendar, pictures and sort keys.

#include "tests/foundation/dates_fixture.h"
#include "tests/foundation/strings_fixture.h"

namespace qy::test {
namespace {

using CalendarTest = DatesTest;

TEST_F(CalendarTest, DayNumbersAtTheEdgesAndTheLeapYearRules) {
  EXPECT_EQ(D.DMYtoDate(1, 1, 1600), 0);
  EXPECT_EQ(D.DayOfWeek(0), Saturday);
  EXPECT_EQ(D.DMYtoDate(31, 12, 3999), 876581);
  EXPECT_EQ(D.DMYtoDate(1, 1, 2000), 146097);
  EXPECT_EQ(D.DMYtoDate(1, 1, 4000), BadDate);
  EXPECT_EQ(D.DMYtoDate(31, 12, 1599), BadDate);
  EXPECT_EQ(D.DMYtoDate(29, 2, 1900), BadDate);
  EXPECT_NE(D.DMYtoDate(29, 2, 2000), BadDate);
  EXPECT_EQ(D.DMYtoDate(0, 3, 2024), BadDate);
  EXPECT_EQ(D.DaysInMonth(2, 4000), 28);
  EXPECT_EQ(D.DaysInMonth(13, 2024), 0);
  EXPECT_EQ(D.DayOfWeek(BadDate), DayType(7));
}

TEST_F(CalendarTest, TwoDigitYearsPivotAt1940) {
  EXPECT_EQ(D.DMYtoDate(5, 3, 24), D.DMYtoDate(5, 3, 2024));
  EXPECT_EQ(D.DMYtoDate(5, 3, 39), D.DMYtoDate(5, 3, 2039));
  EXPECT_EQ(D.DMYtoDate(5, 3, 40), D.DMYtoDate(5, 3, 1940));
  EXPECT_EQ(D.DateStringToDate(u"5.3.40"_s, u"d.m.yy"_s), D.DMYtoDate(5, 3, 1940));
  EXPECT_TRUE(D.ValidDate(29, 2, 0));  // 2000
}

TEST_F(CalendarTest, EveryDayOfTheRangeFollowsTheCalendar) {
  // Walks the calendar day by day: the day numbers count up without a gap,
  // DateToDMY gives the date back and the weekdays go round.
  std::int32_t expected = 0;
  for (int y = 1600; y <= 3999; ++y)
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= D.DaysInMonth(m, y); ++d, ++expected) {
        const std::int32_t j = D.DMYtoDate(d, m, y);
        ASSERT_EQ(j, expected) << d << "." << m << "." << y;
        std::int32_t dd = 0, mm = 0, yy = 0;
        D.DateToDMY(j, dd, mm, yy);
        ASSERT_TRUE(dd == d && mm == m && yy == y) << d << "." << m << "." << y;
        ASSERT_EQ(D.DayOfWeek(j), DayType((j + 6) % 7));
      }
  EXPECT_EQ(expected, 876582);
  EXPECT_EQ(D.DayOfWeekDMY(5, 3, 2024), Tuesday);
}

TEST_F(CalendarTest, DatePictures) {
  const std::int32_t march5 = day(5, 3, 2024);
  const struct {
    std::int32_t julian;
    QString picture;
    QString text;
  } cases[] = {
      {march5, u"dd.mm.yyyy"_s, u"05.03.2024"_s},
      {march5, u"DD.MM.YY"_s, u" 5. 3.24"_s},
      {march5, u"w, d. nnnnnnnnn yyyy"_s, u"T, 5. March     2024"_s},
      {march5, u"nnn NNN WWW"_s, u"Mar NNN TUE"_s},  // only the first run is a field
      {march5, u"DDdd"_s, u"  05"_s},                // a run of the other case in front is written too
      {march5, u"yyyymmdd"_s, u"20240305"_s},
      {day(15, 12, 2024), u"d"_s, u"5"_s},  // a short field keeps the rightmost digits
      {BadDate, u"dd.mm.yyyy"_s, u"  .  .    "_s},
      {BadDate, u"Datum: nnn w"_s, u" atu :      "_s},  // every date letter, even in words
  };
  for (const auto& c : cases)
    EXPECT_EQ(D.DateToDateString(c.julian, c.picture), c.text) << qPrintable(c.picture);
  EXPECT_EQ(D.DateToDateString(march5, QString(50, u'y')), QString(36, u'0') + u"2024"_s);  // cut at 40
  // Day after day and back again, each in its own text.
  for (const int d : {5, 6, 6, 5, 31})
    EXPECT_EQ(D.DateToDateString(day(d, 3, 2024), u"dd.mm.yyyy"_s),
              QString::number(d).rightJustified(2, u'0') + u".03.2024"_s);
  EXPECT_EQ(D.DateToDateString(day(31, 3, 2024), u"yyyy-mm-dd"_s), u"2024-03-31"_s);
}

TEST_F(CalendarTest, TimePictures) {
  const std::int32_t t = D.HMStoTime(14, 5, 9);
  EXPECT_EQ(D.TimeToTimeString(t, u"hh:mm:ss"_s), u"14:05:09"_s);
  EXPECT_EQ(D.TimeToTimeString(t, u"hh:mm te"_s), u"02:05 pm"_s);
  EXPECT_EQ(D.TimeToTimeString(0, u"hh:mm te"_s), u"12:00 am"_s);
  EXPECT_EQ(D.TimeToTimeString(t, u"HH"_s), u"14"_s);
  EXPECT_EQ(D.TimeToTimeString(D.HMStoTime(9, 0, 0), u"HH:mm"_s), u" 9:00"_s);
  EXPECT_EQ(D.TimeToTimeString(BadTime, u"hh:mm"_s), u"  :  "_s);
  EXPECT_EQ(D.TimeToAmPmString(u"hh:mm"_s, t), u"02:05"_s);
  std::uint8_t h = 1, m = 1, s = 1;
  D.TimeToHMS(BadTime, h, m, s);
  EXPECT_TRUE(h == 0 && m == 0 && s == 0);
}

TEST_F(CalendarTest, ReadingDates) {
  const struct {
    QString text;
    QString picture;
    std::int32_t julian;
  } cases[] = {
      {u"05.03.2024"_s, u"dd.mm.yyyy"_s, day(5, 3, 2024)},
      {u"2024-03-05"_s, u"dd.mm.yyyy"_s, day(5, 3, 2024)},  // ISO text under the usual picture
      {u"05.03.24"_s, u"dd.mm.yy"_s, day(5, 3, 2024)},
      {u" 5. 3.2024"_s, u"dd.mm.yyyy"_s, day(5, 3, 2024)},
      {u"05 mar 2024"_s, u"dd nnn yyyy"_s, day(5, 3, 2024)},
      {u"03/2024"_s, u"mm/yyyy"_s, day(1, 3, 2024)},  // no day field reads day 1
      {u"05.03"_s, u"dd.mm"_s, day(5, 3, 2000)},      // no year field reads year 0
      {u"05.03.2024"_s, u"dd.mm.yy"_s, BadDate},      // the lengths differ
      {u"31.02.2024"_s, u"dd.mm.yyyy"_s, BadDate},
      {u"05.xx.2024"_s, u"dd.mm.yyyy"_s, BadDate},
      {u"05 abc 2024"_s, u"dd nnn yyyy"_s, BadDate},
      {u"  .  .    "_s, u"dd.mm.yyyy"_s, BadDate},
      {u"05.2024"_s, u"dd.yyyy"_s, BadDate},  // no month field
  };
  for (const auto& c : cases)
    EXPECT_EQ(D.DateStringToDate(c.text, c.picture), c.julian) << qPrintable(c.text);

  std::int32_t d = 0, m = 0, y = 0;
  EXPECT_TRUE(D.DateStringToDMY(u"dd.mm.yy"_s, u"05.03.24"_s, d, m, y));
  EXPECT_EQ(y, 24);  // as written
}

TEST_F(CalendarTest, ReadingTimes) {
  const struct {
    QString text;
    QString picture;
    std::int32_t time;
  } cases[] = {
      {u"12:30:45"_s, u"hh:mm:ss"_s, 45045},
      {u"12:30"_s, u"hh:mm:ss"_s, 45000},  // seconds added
      {u"12:30:45"_s, u"hh:mm"_s, 45000},  // seconds dropped
      {u"1230"_s, u"hhmmss"_s, 45000},
      {u"123045"_s, u"hhmm"_s, 45000},
      {u" 9:05"_s, u"hh:mm"_s, 32700},
      {u"12:00 am"_s, u"hh:mm te"_s, 0},
      {u"12:00 pm"_s, u"hh:mm te"_s, 43200},
      {u"01:15 PM"_s, u"hh:mm te"_s, 4500 + 43200},
      {u"13:00 pm"_s, u"hh:mm te"_s, BadTime},
      {u"00:30 am"_s, u"hh:mm te"_s, BadTime},
      {u"01:00 xm"_s, u"hh:mm te"_s, BadTime},
      {u"01:00 ax"_s, u"hh:mm te"_s, BadTime},
      {u""_s, u"hh:mm"_s, BadTime},       // not midnight
      {u"1230"_s, u"hh:mm"_s, BadTime},   // the length differs from the picture
      {u"12:60"_s, u"hh:mm"_s, BadTime},  // minutes and seconds end at 59
      {u"23:59:60"_s, u"hh:mm:ss"_s, BadTime},
      {u"24:00"_s, u"hh:mm"_s, BadTime},
      {u"  :  "_s, u"hh:mm"_s, BadTime},
      {u"1a:00"_s, u"hh:mm"_s, BadTime},
  };
  for (const auto& c : cases) EXPECT_EQ(D.TimeStringToTime(c.text, c.picture), c.time) << qPrintable(c.text);
}

TEST_F(CalendarTest, SortKeysOrderLikeTheNumbers) {
  EXPECT_EQ(D.DateToSortString(146097, true), bytesText({0, 2, 58, 177}));
  EXPECT_EQ(D.DateToSortString(146097, false), u"146097"_s);
  EXPECT_EQ(D.VDefDatestringToSortString(u"01.01.2000"_s, false), u"146097"_s);
  EXPECT_EQ(D.VDefTimestringToSortString(u"12:30:45"_s, false), u"45045"_s);

  // Across the byte boundaries, and no date after BadDate.
  const std::int32_t ordered[] = {0, 127, 128, 159, 160, 255, 256, 65535, 65536, 876581, BadDate};
  for (std::size_t i = 1; i < std::size(ordered); ++i)
    EXPECT_LT(D.DateToSortString(ordered[i - 1], true), D.DateToSortString(ordered[i], true)) << ordered[i];
}

}  // namespace
}  // namespace qy::test
