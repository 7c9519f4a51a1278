// Moving dates and times, and the platform's date-time value.

#include <cmath>
#include <cstdlib>

#include "foundation/dates/vqdates.h"
#include "foundation/errors.h"

namespace {
constexpr std::int64_t kMsPerDay = 86400000;

bool weekend(DayType d) { return d == Saturday || d == Sunday; }
}  // namespace

std::int32_t ToDates::IncDate(std::int32_t Julian, std::int32_t Days, std::int32_t Months,
                              std::int32_t Years) {
  std::int32_t d = 0, m = 0, y = 0;
  DateToDMY(Julian, d, m, y);
  // Months land on day 28; the days beyond it are added afterwards.
  const std::int32_t excess = d > 28 ? d - 28 : 0;
  if (d > 28) d = 28;
  y += Years + Months / 12;
  m += Months % 12;
  if (m < 1) {
    m += 12;
    --y;
  } else if (m > 12) {
    m -= 12;
    ++y;
  }
  const std::int32_t moved = DMYtoDate(d, m, y);
  return moved == BadDate ? BadDate : moved + Days + excess;
}

std::int32_t ToDates::IncDateWochentage(std::int32_t Julian, std::int32_t Days) {
  const std::int32_t step = Days > 0 ? 1 : -1;
  for (std::int32_t i = 0; i < std::abs(Days); ++i) {
    Julian += step;
    if (weekend(DayOfWeek(Julian))) Julian += step;
    if (weekend(DayOfWeek(Julian))) Julian += step;
  }
  return Julian;
}

std::int32_t ToDates::IncTime(std::int32_t T, std::uint8_t Hours, std::uint8_t Minutes,
                              std::uint8_t Seconds) {
  return (T + HMStoTime(Hours, Minutes, Seconds)) % 86400;
}

std::int32_t ToDates::DecTime(std::int32_t T, std::uint8_t Hours, std::uint8_t Minutes,
                              std::uint8_t Seconds) {
  const std::int32_t r = T - HMStoTime(Hours % 24, Minutes, Seconds);
  return r < 0 ? r + 86400 : r;
}

void ToDates::TimeDiff(std::int32_t Time1, std::int32_t Time2, std::uint8_t& Hours, std::uint8_t& Minutes,
                       std::uint8_t& Seconds) {
  TimeToHMS(std::abs(Time1 - Time2), Hours, Minutes, Seconds);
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
  std::uint16_t h = 0, m = 0, s = 0, ms = 0;
  DecodeTime(aDateTime, h, m, s, ms);
  return HMStoTime(std::uint8_t(h), std::uint8_t(m), std::uint8_t(s));
}
