// The clock, UTC, date arithmetic and the date-time value.

#include "foundation/errors.h"
#include "tests/foundation/dates_fixture.h"

namespace qy::test {
namespace {

using ClockTest = DatesTest;

// Each case sets a clock with its own zone and expects UTC as local time minus that zone. 01:30 at
// +2 is 23:30 of the day before, and 20:00 at -5 is 01:00 on New Year's Day. The stored offset
// must not enter the result: with -1 the first case would give 00:30.
TEST_F(ClockTest, UtcComesFromTheSystemClockWhateverTheStoredOffset) {
  UTCVersatzStunden = -1;  // the winter offset, stale after the change to summer time
  const struct {
    QDate date;
    QTime time;
    double zone;
    std::int32_t utcDay;
    std::int32_t utcTime;
  } cases[] = {
      {{2024, 3, 31}, {1, 30}, 2, day(30, 3, 2024), 23 * 3600 + 1800},
      {{2024, 3, 31}, {2, 30}, 2, day(31, 3, 2024), 1800},
      {{2024, 3, 31}, {5, 0}, 5.5, day(30, 3, 2024), 23 * 3600 + 1800},  // half-hour zone
      {{2024, 12, 31}, {20, 0}, -5, day(1, 1, 2025), 3600},
  };
  for (const auto& c : cases) {
    clockAt(c.date, c.time, c.zone);
    EXPECT_EQ(D.TodayUTC(), c.utcDay) << c.zone;
    EXPECT_EQ(D.CurrentTimeUTC(), c.utcTime) << c.zone;
    EXPECT_EQ(D.Today(), day(c.date.day(), c.date.month(), c.date.year()));
    // In minutes and with the sign turned round, as what must be added to local time to reach UTC:
    // zone 5.5 gives -330, zone -5 gives 300.
    EXPECT_EQ(D.getZeitZoneVersatz(), -int(c.zone * 60));
  }
  // These two still read the clock of the last case, so that case has to stay last.
  EXPECT_EQ(D.TodayStringUTC(u"dd.mm.yyyy"_s), u"01.01.2025"_s);
  EXPECT_EQ(D.CurrentTimeStringUTC(u"hh:mm"_s), u"01:00"_s);
}

// With the flag off, UTC is the local time plus UTCVersatzStunden, and the day moves when the sum
// leaves 0 to 24 hours: 01:30 - 2 is 23:30 yesterday, 22:00 + 3 is 01:00 tomorrow. The cases at
// 02:00 and 20:59:59 sit right at the two edges.
TEST_F(ClockTest, AConfiguredOffsetShiftsTheLocalClock) {
  UTCVersatzAusWindows = false;
  const struct {
    std::int32_t offset;
    QTime local;
    std::int32_t dayShift;
    std::int32_t utcTime;
  } cases[] = {
      {-2, {1, 30}, -1, 23 * 3600 + 1800},    {-2, {2, 0}, 0, 0},         {3, {22, 0}, 1, 3600},
      {3, {20, 59, 59}, 0, 23 * 3600 + 3599}, {0, {12, 0}, 0, 12 * 3600},
  };
  for (const auto& c : cases) {
    UTCVersatzStunden = c.offset;
    clockAt({2024, 3, 5}, c.local, 0);  // the zone does not count here
    std::int32_t datum = 0, zeit = 0;
    D.CurrentDateAndTimeUTC(datum, zeit);
    EXPECT_EQ(D.TodayUTC(), day(5, 3, 2024) + c.dayShift) << c.offset << " " << c.local.hour();
    EXPECT_EQ(D.CurrentTimeUTC(), c.utcTime) << c.offset << " " << c.local.hour();
    EXPECT_TRUE(datum == D.TodayUTC() && zeit == D.CurrentTimeUTC());
  }

  clockAt({2024, 3, 5}, {23, 30}, 0);
  // 23:30 plus one hour wraps to 00:30, which is 1800 seconds.
  LokalVersatzStunden = 1;
  EXPECT_EQ(D.CurrentTimeLocal(), 1800);
  LokalVersatzStunden = -24;  // whole days fall away
  EXPECT_EQ(D.CurrentTimeStringLocal(u"hh:mm"_s), u"23:30"_s);
}

TEST_F(ClockTest, DateAndTimeComeFromOneReadingAcrossMidnight) {
  // The clock moves on by one second between any two readings.
  QDateTime now(QDate(2024, 3, 5), QTime(23, 59, 59), Qt::OffsetFromUTC, 0);
  // The lambda holds a reference, so setting now further down also sets the running clock.
  setClockSource([&now] {
    const QDateTime reading = now;
    now = now.addSecs(1);
    return reading;
  });
  std::int32_t datum = 0, zeit = 0;
  D.CurrentDateAndTimeUTC(datum, zeit);
  EXPECT_EQ(datum, day(5, 3, 2024));
  EXPECT_EQ(zeit, 86399);
  // Midnight exactly shows that the first call took a single reading; a second one would have
  // moved the clock to 00:00:01.
  D.CurrentDateAndTimeUTC(datum, zeit);
  EXPECT_EQ(datum, day(6, 3, 2024));
  EXPECT_EQ(zeit, 0);

  // A configured offset takes the local date and hour from the same reading
  // too: at local 23:59:59 with UTC two hours behind it is still today.
  UTCVersatzAusWindows = false;
  UTCVersatzStunden = -2;
  now = QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59), Qt::OffsetFromUTC, 7200);
  // Were the hour taken from a second reading, it would be 0, and 0 - 2 would wrongly lead to the
  // 4th.
  EXPECT_EQ(D.TodayUTC(), day(5, 3, 2024));
  D.CurrentDateAndTime(datum, zeit);
  EXPECT_EQ(datum, day(6, 3, 2024));
  EXPECT_EQ(zeit, 0);
}

TEST_F(ClockTest, LocalClockReadings) {
  clockAt({2024, 3, 5}, {1, 30, 0, 250}, 1);
  std::uint16_t h = 0, m = 0, s = 0, u = 0;
  D.GetTime(h, m, s, u);
  EXPECT_TRUE(h == 1 && m == 30 && s == 0 && u == 250);
  EXPECT_EQ(D.GetTimeS(), u"01:30:00:0250"_s);
  EXPECT_EQ(D.CurrentTime(), 5400);
  EXPECT_EQ(D.TodayString(u"dd.mm.yy"_s), u"05.03.24"_s);
  EXPECT_EQ(D.CurrentTimeString(u"hh:mm te"_s), u"01:30 am"_s);
  // The weekday starts at 9, outside the range 0 to 6, so the check fails if GetDate leaves it
  // unset.
  std::uint16_t jahr = 0, monat = 0, tag = 0, wochentag = 9;
  D.GetDate(jahr, monat, tag, wochentag);
  EXPECT_TRUE(jahr == 2024 && monat == 3 && tag == 5 && wochentag == Tuesday);
  EXPECT_DOUBLE_EQ(D.Now(), D.DateToDateTime(day(5, 3, 2024)) + (5400.25 / 86400));
  EXPECT_FALSE(D.Sommerzeit_eingestellt());

  // 70 seconds ago does not fit into 16 bits: 70,000 - 65,536.
  EXPECT_EQ(D.DiffTimeMS(1, 28, 50, 250), 4464);
  EXPECT_EQ(D.DiffTimeMS(1, 29, 58, 750), 1500);
}

TEST_F(ClockTest, MovingDates) {
  // A day the target month lacks runs on into the next month instead of being cut to the last day:
  // 31 January 2023 plus a month is 31 February, three days past the 28th, so 3 March. Results
  // beyond 3999 are BadDate, and BadDate stays BadDate.
  const struct {
    std::int32_t from;
    std::int32_t days, months, years;
    std::int32_t to;
  } cases[] = {
      {day(31, 1, 2023), 0, 1, 0, day(3, 3, 2023)},
      {day(31, 1, 2024), 0, 1, 0, day(2, 3, 2024)},
      {day(31, 3, 2023), 0, -1, 0, day(3, 3, 2023)},
      {day(29, 2, 2024), 0, 0, 1, day(1, 3, 2025)},
      {day(15, 5, 2024), 0, -13, 0, day(15, 4, 2023)},
      {day(15, 5, 2024), 0, 25, 0, day(15, 6, 2026)},
      {day(15, 5, 2024), 20, 0, 0, day(4, 6, 2024)},
      {day(15, 5, 3999), 0, 0, 1, BadDate},
      {BadDate, 1, 0, 0, BadDate},
  };
  for (const auto& c : cases) EXPECT_EQ(D.IncDate(c.from, c.days, c.months, c.years), c.to) << c.from;

  const std::int32_t friday = day(8, 3, 2024);
  EXPECT_EQ(D.IncDateWochentage(friday, 1), friday + 3);
  EXPECT_EQ(D.IncDateWochentage(friday + 3, -1), friday);
  EXPECT_EQ(D.IncDateWochentage(friday + 1, 1), friday + 3);  // from a Saturday
  // Five working days reach the next Friday, the sixth skips the weekend to Monday: 7 + 3 days.
  EXPECT_EQ(D.IncDateWochentage(friday, 6), friday + 10);
  // A step of zero leaves even a Saturday where it is.
  EXPECT_EQ(D.IncDateWochentage(friday + 1, 0), friday + 1);
}

TEST_F(ClockTest, MovingTimes) {
  // Times wrap within one day and carry nothing into a date: 01:00 - 2 h is 23:00, and 26 h counts
  // as 2 h.
  EXPECT_EQ(D.DecTime(3600, 2, 0, 0), 82800);
  EXPECT_EQ(D.DecTime(3600, 26, 0, 0), 82800);
  EXPECT_EQ(D.IncTime(86000, 0, 10, 0), 200);
  EXPECT_EQ(D.IncTime(0, 25, 0, 0), 3600);
  std::uint8_t h = 0, m = 0, s = 0;
  D.TimeDiff(D.HMStoTime(1, 0, 0), D.HMStoTime(3, 30, 15), h, m, s);
  EXPECT_TRUE(h == 2 && m == 30 && s == 15);
}

TEST_F(ClockTest, CalendarWeeksAndQuarters) {
  // Weeks start on Monday and belong to the year that holds their Thursday, so 1 January 2021, a
  // Friday, is still in week 53 of 2020, and 31 December 2024 is already in week 1. The first two
  // days of 1600 belong to a week of 1599, before the calendar's range, and give 0.
  const struct {
    std::int32_t julian;
    std::int32_t week;
  } cases[] = {
      {day(1, 1, 2021), 53},   {day(3, 1, 2021), 53},  {day(4, 1, 2021), 1},
      {day(31, 12, 2024), 1},  {day(29, 12, 2025), 1}, {day(28, 12, 2025), 52},
      {day(31, 12, 2026), 53}, {day(1, 1, 1600), 0},   {day(3, 1, 1600), 1},
  };
  for (const auto& c : cases) EXPECT_EQ(D.GetKW(c.julian), c.week) << c.julian;

  // Weeks change on Mondays only, each to the next or to week 1.
  for (std::int32_t j = day(1, 1, 2000); j < day(1, 1, 2040); ++j) {
    const std::int32_t a = D.GetKW(j), b = D.GetKW(j + 1);
    if (D.DayOfWeek(j + 1) != Monday)
      ASSERT_EQ(a, b) << j;
    else
      ASSERT_TRUE(b == a + 1 || (b == 1 && a >= 52)) << j;
  }

  EXPECT_EQ(D.GetVJahr(day(31, 3, 2024)), 1);
  EXPECT_EQ(D.GetVJahr(day(1, 4, 2024)), 2);
  EXPECT_EQ(D.GetVJahr(day(31, 12, 2024)), 4);
  EXPECT_EQ(D.GetVJahr(BadDate), 0);
}

TEST_F(ClockTest, DateTimeValues) {
  EXPECT_EQ(D.DateToDateTime(day(30, 12, 1899)), 0);
  EXPECT_EQ(D.DateToDateTime(day(1, 1, 2000)), 36526);
  // Before day zero the time of day still counts away from zero: the 29th is -1 and 06:00 is a
  // quarter day, giving -1.25 and not -0.75.
  EXPECT_EQ(D.DateUndTimeToDateTime(day(29, 12, 1899), D.HMStoTime(6, 0, 0)), -1.25);
  EXPECT_THROW(D.DateToDateTime(BadDate), ConversionError);

  // The round trip must not lose a second to the fraction: it covers a negative value, the last
  // second of a day and one second into day 0. The first entry names the pair type for the others.
  for (const auto& [julian, time] : {std::pair{day(29, 12, 1899), 21600}, {day(5, 3, 2024), 86399}, {0, 1}}) {
    const TDateTime v = D.DateUndTimeToDateTime(julian, time);
    EXPECT_EQ(D.DateTimeToDate(v), julian);
    EXPECT_EQ(D.DateTimeToTime(v), time);
  }
  std::uint16_t y = 0, m = 0, d = 0;
  D.DecodeDate(-1e7, y, m, d);  // before 1600
  EXPECT_TRUE(y == 0 && m == 0 && d == 0);
  EXPECT_EQ(D.DateTimeToDate(-1e7), BadDate);
}

}  // namespace
}  // namespace qy::test
