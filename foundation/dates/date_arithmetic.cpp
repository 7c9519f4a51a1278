// Moving dates and times, and the platform's date-time value.

#include <cmath>
#include <cstdlib>

#include "foundation/dates/vqdates.h"
#include "foundation/errors.h"

namespace {
constexpr std::int64_t kMsPerDay = 86400000;
// Date-time values further than this many days from 30 December 1899 lie
// beyond every day of the calendar (and are not finite when NaN fails the
// comparison): they decode to nothing.
constexpr double kDateTimeDays = 1e6;

bool withinDateTimeRange(TDateTime v) { return std::abs(v) < kDateTimeDays; }

// Saturday or Sunday, for any day number (day 0 is a Saturday).
bool weekend(std::int64_t day) {
  const std::int64_t w = ((day + 6) % 7 + 7) % 7;
  return w == Saturday || w == Sunday;
}

bool validTime(std::int32_t T) { return T >= 0 && T < 86400; }
}  // namespace

std::int32_t ToDates::IncDate(std::int32_t Julian, std::int32_t Days, std::int32_t Months,
                              std::int32_t Years) {
  std::int32_t d = 0, m = 0, y = 0;
  DateToDMY(Julian, d, m, y);
  // Months land on day 28; the days beyond it are added afterwards.
  const std::int32_t excess = d > 28 ? d - 28 : 0;
  if (d > 28) d = 28;
  // Wide arithmetic: no shift can overflow, and a year or a day beyond the
  // calendar is no date (a year is not widened from two digits here).
  std::int64_t year = std::int64_t(y) + Years + Months / 12;
  m += Months % 12;
  if (m < 1) {
    m += 12;
    --year;
  } else if (m > 12) {
    m -= 12;
    ++year;
  }
  if (year < 1600 || year > 3999) return BadDate;
  const std::int32_t moved = DMYtoDate(d, m, std::int32_t(year));
  if (moved == BadDate) return BadDate;
  const std::int64_t result = std::int64_t(moved) + Days + excess;
  return result < 0 || result > LastCalendarDay ? BadDate : std::int32_t(result);
}

std::int32_t ToDates::IncDateWochentage(std::int32_t Julian, std::int32_t Days) {
  if (Days == 0) return Julian;
  if (Julian < 0 || Julian > LastCalendarDay) return BadDate;
  const std::int64_t step = Days > 0 ? 1 : -1;
  std::int64_t left = std::abs(std::int64_t(Days));
  std::int64_t day = Julian;
  const auto oneWorkingDay = [&] {
    day += step;
    if (weekend(day)) day += step;
    if (weekend(day)) day += step;
    --left;
  };
  // From a working day, five working days are one week, whichever way; only
  // the first step may start on a weekend.
  if (weekend(day)) oneWorkingDay();
  day += step * 7 * (left / 5);
  left %= 5;
  while (left > 0) oneWorkingDay();
  return day < 0 || day > LastCalendarDay ? BadDate : std::int32_t(day);
}

std::int32_t ToDates::IncTime(std::int32_t T, std::uint8_t Hours, std::uint8_t Minutes,
                              std::uint8_t Seconds) {
  if (!validTime(T)) return BadTime;
  return (T + HMStoTime(Hours, Minutes, Seconds)) % 86400;
}

std::int32_t ToDates::DecTime(std::int32_t T, std::uint8_t Hours, std::uint8_t Minutes,
                              std::uint8_t Seconds) {
  if (!validTime(T)) return BadTime;
  const std::int32_t r = T - HMStoTime(Hours % 24, Minutes, Seconds);
  return r < 0 ? r + 86400 : r;
}

void ToDates::TimeDiff(std::int32_t Time1, std::int32_t Time2, std::uint8_t& Hours, std::uint8_t& Minutes,
                       std::uint8_t& Seconds) {
  TimeToHMS(validTime(Time1) && validTime(Time2) ? std::abs(Time1 - Time2) : BadTime, Hours, Minutes,
            Seconds);
}

TDateTime ToDates::DateToDateTime(std::int32_t aDate) { return DateUndTimeToDateTime(aDate, 0); }

TDateTime ToDates::DateUndTimeToDateTime(std::int32_t aDate, std::int32_t atime) {
  if (aDate < 0 || aDate > DMYtoDate(31, 12, 3999))
    throw qy::ConversionError(QStringLiteral("Invalid date: day number %1").arg(aDate));
  std::uint8_t h = 0, mi = 0, s = 0;
  TimeToHMS(atime, h, mi, s);
  // Before 30 December 1899 the day count is negative while the time of
  // day still counts forward.
  const double days = aDate - DMYtoDate(30, 12, 1899);
  const double time = (h * 3600 + mi * 60 + s) / 86400.0;
  return days >= 0 ? days + time : days - time;
}

void ToDates::DecodeDate(TDateTime Date, std::uint16_t& Year, std::uint16_t& Month, std::uint16_t& Day) {
  Year = Month = Day = 0;
  if (!withinDateTimeRange(Date)) return;
  const std::int64_t days = std::int64_t(std::nearbyint(Date * kMsPerDay)) / kMsPerDay;
  const std::int64_t julian = days + DMYtoDate(30, 12, 1899);
  std::int32_t d = 0, m = 0, y = 0;
  if (julian >= 0 && julian <= DMYtoDate(31, 12, 3999)) DateToDMY(std::int32_t(julian), d, m, y);
  Year = std::uint16_t(y);
  Month = std::uint16_t(m);
  Day = std::uint16_t(d);
}

void ToDates::DecodeTime(TDateTime Time, std::uint16_t& Hour, std::uint16_t& Min, std::uint16_t& Sec,
                         std::uint16_t& MSec) {
  Hour = Min = Sec = MSec = 0;
  if (!withinDateTimeRange(Time)) return;
  const std::int64_t ms = std::abs(std::int64_t(std::nearbyint(Time * kMsPerDay))) % kMsPerDay;
  Hour = std::uint16_t(ms / 3600000);
  Min = std::uint16_t(ms / 60000 % 60);
  Sec = std::uint16_t(ms / 1000 % 60);
  MSec = std::uint16_t(ms % 1000);
}

std::int32_t ToDates::DateTimeToDate(TDateTime aDateTime) {
  std::uint16_t y = 0, m = 0, d = 0;
  DecodeDate(aDateTime, y, m, d);
  return DMYtoDate(d, m, y);
}

std::int32_t ToDates::DateTimeToTime(TDateTime aDateTime) {
  if (!withinDateTimeRange(aDateTime)) return BadTime;
  std::uint16_t h = 0, m = 0, s = 0, ms = 0;
  DecodeTime(aDateTime, h, m, s, ms);
  return HMStoTime(std::uint8_t(h), std::uint8_t(m), std::uint8_t(s));
}
