// Day numbers, times and date-time values from damaged records, files or
// arithmetic: outside the calendar they give no date or no time, never an
// overflow, and quickly.

#include <cmath>
#include <limits>

#include "tests/foundation/dates_fixture.h"

namespace qy::test {
namespace {

using DateExtremes = DatesTest;

// Feeds the date service day numbers, times of day and date-time doubles far outside their ranges,
// out to the 32-bit limits, infinity and NaN. Bad input must come back as the agreed empty answer:
// zeros, BadDate, BadTime or a mask with blanks. Valid values at the edge stand beside it, so a
// service that refuses too much fails as well. The last test demands a usable day and time even
// from absurd zone offsets.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST_F(DateExtremes, DayNumbersOutsideTheCalendarAreNoDate) {
  for (const std::int32_t julian : {kMin, -2, BadDate, LastCalendarDay + 1, 536870912, kMax - 5, kMax}) {
    // The outputs start at 9, so a call that returns without writing them cannot pass for one that
    // clears them to 0.
    std::int32_t d = 9, m = 9, y = 9;
    D.DateToDMY(julian, d, m, y);
    EXPECT_TRUE(d == 0 && m == 0 && y == 0) << julian;
    EXPECT_EQ(D.DayOfWeek(julian), DayType(7)) << julian;
    EXPECT_EQ(D.DateToDateString(julian, u"dd.mm.yyyy"_s), u"  .  .    "_s) << julian;
    EXPECT_EQ(D.GetKW(julian), 0) << julian;
    EXPECT_EQ(D.GetVJahr(julian), 0) << julian;
  }
  // The calendar's last day, a Friday, is still a date.
  std::int32_t d = 0, m = 0, y = 0;
  D.DateToDMY(LastCalendarDay, d, m, y);
  EXPECT_TRUE(d == 31 && m == 12 && y == 3999);
  EXPECT_EQ(D.DayOfWeek(LastCalendarDay), Friday);
  // 3999 is no leap year, so 1 January is a Friday too and ISO week 1 starts on Monday the 4th.
  // Day 365 lies 361 days later, which is 51 full weeks, hence week 52.
  EXPECT_EQ(D.GetKW(LastCalendarDay), 52);
}

TEST_F(DateExtremes, ShiftsBeyondTheCalendarAreNoDate) {
  const std::int32_t today = day(15, 5, 2024);
  const struct {
    std::int32_t from, days, months, years;
  } shifts[] = {
      {today, kMax, 0, 0},  {today, kMin, 0, 0},   {today, 0, kMax, 0},
      {today, 0, kMin, 0},  {today, 0, 0, kMax},   {today, 0, 0, kMin},
      {today, 0, 0, -1990},  // year 34, which is not widened to 2034
      {kMax, 1, 0, 0},      {kMin, 0, 1, 0},       {LastCalendarDay, 1, 0, 0},
      {0, -1, 0, 0},        {day(31, 12, 3999), 0, 1, 0},
  };
  for (const auto& s : shifts)
    EXPECT_EQ(D.IncDate(s.from, s.days, s.months, s.years), BadDate)
        << s.from << ' ' << s.days << ' ' << s.months << ' ' << s.years;
  EXPECT_EQ(D.IncDate(today, 0, -12 * 424, 0), day(15, 5, 1600));

  // Working days move whole weeks at a time: two thousand million of them
  // take no time, and leave the calendar.
  for (const auto& [from, days] : {std::pair{today, kMax}, {today, kMin}, {kMax, 1}, {kMin, -1},
                                   {LastCalendarDay, 1}, {0, -1}})
    EXPECT_EQ(D.IncDateWochentage(from, days), BadDate) << from << ' ' << days;
  EXPECT_EQ(D.IncDateWochentage(kMin, 0), kMin);
  // 26000 working days are 5200 weeks of five, so the date moves 5200 * 7 = 36400 calendar days
  // and keeps its weekday.
  EXPECT_EQ(D.IncDateWochentage(today, 5 * 52 * 100), today + 7 * 52 * 100);

  // The same as moving one working day at a time, from every weekday.
  const auto oneByOne = [&](std::int32_t j, std::int32_t n) {
    const std::int32_t step = n > 0 ? 1 : -1;
    const auto weekend = [&](std::int32_t k) {
      return D.DayOfWeek(k) == Saturday || D.DayOfWeek(k) == Sunday;
    };
    for (std::int32_t i = 0; i < std::abs(n); ++i) {
      j += step;
      // Two checks clear a whole weekend: forward from Friday the step lands on Saturday, then
      // Sunday, then Monday. From a Saturday start the step lands on Sunday and only the first
      // check moves on.
      if (weekend(j)) j += step;
      if (weekend(j)) j += step;
    }
    return j;
  };
  // Seven starts in a row include Saturday and Sunday, and 23 days either way cross several
  // weekends.
  for (std::int32_t from = today; from < today + 7; ++from)
    for (std::int32_t n = -23; n <= 23; ++n)
      ASSERT_EQ(D.IncDateWochentage(from, n), oneByOne(from, n)) << from << ' ' << n;
}

TEST_F(DateExtremes, TimesOutsideTheDayAreNoTime) {
  for (const std::int32_t t : {kMin, -2, BadTime, 86400, 90000, kMax}) {
    EXPECT_EQ(D.IncTime(t, 1, 0, 0), BadTime) << t;
    EXPECT_EQ(D.DecTime(t, 1, 0, 0), BadTime) << t;
    std::uint8_t h = 9, m = 9, s = 9;
    D.TimeToHMS(t, h, m, s);
    EXPECT_TRUE(h == 0 && m == 0 && s == 0) << t;
    // TimeToHMS has just zeroed these, so without the reset a TimeDiff that writes nothing would
    // pass.
    h = m = s = 9;
    D.TimeDiff(t, 3600, h, m, s);
    EXPECT_TRUE(h == 0 && m == 0 && s == 0) << t;
    EXPECT_EQ(D.TimeToTimeString(t, u"hh:mm"_s), u"  :  "_s) << t;
  }
  std::uint8_t h = 0, m = 0, s = 0;
  D.TimeDiff(0, 86399, h, m, s);
  EXPECT_TRUE(h == 23 && m == 59 && s == 59);
}

TEST_F(DateExtremes, DateTimeValuesBeyondTheCalendarDecodeToNothing) {
  const double inf = std::numeric_limits<double>::infinity();
  // NaN compares false with every bound, and converting a double that does not fit an integer is
  // undefined in C++. -2e6 would fit, so there only the calendar range can refuse it.
  for (const double v : {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 1e202, -1e202, 1e12, -2e6}) {
    std::uint16_t y = 9, mo = 9, d = 9, h = 9, mi = 9, s = 9, ms = 9;
    D.DecodeDate(v, y, mo, d);
    EXPECT_TRUE(y == 0 && mo == 0 && d == 0) << v;
    D.DecodeTime(v, h, mi, s, ms);
    EXPECT_TRUE(h == 0 && mi == 0 && s == 0 && ms == 0) << v;
    EXPECT_EQ(D.DateTimeToDate(v), BadDate) << v;
    EXPECT_EQ(D.DateTimeToTime(v), BadTime) << v;
  }
}

TEST_F(DateExtremes, AnyConfiguredOffsetGivesADayAndATime) {
  UTCVersatzAusWindows = false;
  clockAt({2024, 3, 5}, {12, 0}, 0);
  // kMin has no positive counterpart in 32 bits, so negating it overflows; kMin + 1 is the lowest
  // value that can be negated.
  for (const std::int32_t offset : {kMin, kMin + 1, -1000, 1000, kMax}) {
    UTCVersatzStunden = offset;
    LokalVersatzStunden = offset;
    const std::int32_t utcDay = D.TodayUTC();
    EXPECT_TRUE(utcDay >= day(4, 3, 2024) && utcDay <= day(6, 3, 2024)) << offset;
    // A bare remainder is not enough here: 12 - 1000 = -988 hours, and -988 % 24 is -4 in C++,
    // before the start of the day.
    EXPECT_TRUE(D.CurrentTimeUTC() >= 0 && D.CurrentTimeUTC() < 86400) << offset;
    EXPECT_TRUE(D.CurrentTimeLocal() >= 0 && D.CurrentTimeLocal() < 86400) << offset;
  }
}

}  // namespace
}  // namespace qy::test
