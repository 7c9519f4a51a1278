// Day numbers, the calendar, times of day and sort keys.

#include "foundation/dates/vqdates.h"

// Years from 100 on pass unchanged, so widening an already widened year does no harm and the
// methods here can each do it. With a pivot of 1950, 49 would become 2049 and 50 stay 1950.
std::int32_t ToDates::widenYear(std::int32_t year) {
  if (year >= 100) return year;
  year += 1900;
  return year < CenturyPivot ? year + 100 : year;
}

// Takes the year as it stands, without widening: 1900 is no leap year, 2000 is one.
bool ToDates::IsLeapYear(std::int32_t Year) {
  return Year % 4 == 0 && Year % 4000 != 0 && (Year % 100 != 0 || Year % 400 == 0);
}

std::int32_t ToDates::DaysInMonth(std::int32_t Month, std::int32_t Year) {
  Year = widenYear(Year);
  switch (Month) {
    case 2:
      return IsLeapYear(Year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return 31;
    default:
      // Zero days for an unknown month, so no day of it can be valid.
      return 0;
  }
}

bool ToDates::ValidDate(std::int32_t Day, std::int32_t Month, std::int32_t Year) {
  Year = widenYear(Year);
  return Day >= 1 && Year >= 1600 && Year <= 3999 && Month >= 1 && Month <= 12 &&
         Day <= DaysInMonth(Month, Year);
}

// Day 0 is 1 January 1600. Years are counted from March, which puts the leap day at the end of the
// counted year, so the month term needs no leap year case. 1 January 2000 becomes month 10 of year
// 399: 36159 + 109572 + 306 + 1 + 59 = 146097.
std::int32_t ToDates::DMYtoDate(std::int32_t Day, std::int32_t Month, std::int32_t Year) {
  Year = widenYear(Year);
  if (!ValidDate(Day, Month, Year)) return BadDate;
  // January and February of 1600 lie before the first March the formula
  // counts from.
  if (Year == 1600 && Month < 3) return Month == 1 ? Day - 1 : Day + 30;
  if (Month > 2) {
    Month -= 3;
  } else {
    Month += 9;
    Year -= 1;
  }
  Year -= 1600;
  return ((Year % 100) * 1461) / 4 + ((Year / 100) * 146097) / 4 + (153 * Month + 2) / 5 + Day + 59;
}

// The inverse of DMYtoDate; a number outside the calendar gives three zeros. 146097 gives year
// 399, month 10, day 1 counted from March, which the last steps turn into 1 January 2000.
void ToDates::DateToDMY(std::int32_t Julian, std::int32_t& Day, std::int32_t& Month, std::int32_t& Year) {
  if (Julian < 0 || Julian > LastCalendarDay) {
    Day = Month = Year = 0;
    return;
  }
  if (Julian <= 59) {
    Year = 1600;
    Month = Julian <= 30 ? 1 : 2;
    Day = Julian <= 30 ? Julian + 1 : Julian - 30;
    return;
  }
  std::int32_t i = 4 * (Julian - 59) - 1;
  const std::int32_t j = 4 * ((i % 146097) / 4) + 3;
  // Has to run before i is reused for the month, since the century is taken from i.
  Year = 100 * (i / 146097) + j / 1461;
  i = (((j % 1461) + 4) / 4) * 5 - 3;
  Month = i / 153;
  Day = ((i % 153) + 5) / 5;
  if (Month < 10) {
    Month += 3;
  } else {
    Month -= 9;
    Year += 1;
  }
  Year += 1600;
}

DayType ToDates::DayOfWeek(std::int32_t Julian) {
  // 0 is Sunday and 6 Saturday: day 0, 1 January 1600, was a Saturday. 7 stands for a number
  // outside the calendar.
  return Julian < 0 || Julian > LastCalendarDay ? DayType(7) : DayType((Julian + 6) % 7);
}

DayType ToDates::DayOfWeekDMY(std::int32_t Day, std::int32_t Month, std::int32_t Year) {
  return DayOfWeek(DMYtoDate(Day, Month, Year));
}

bool ToDates::ValidTime(std::int32_t Hours, std::int32_t Minutes, std::int32_t Seconds) {
  return Hours >= 0 && Hours <= 23 && Minutes >= 0 && Minutes <= 59 && Seconds >= 0 && Seconds <= 59;
}

std::int32_t ToDates::HMStoTime(std::uint8_t Hours, std::uint8_t Minutes, std::uint8_t Seconds) {
  // Times past the day's end wrap: 24:30:00 gives 1800 and 23:60:00 gives 0.
  return ((Hours % 24) * 3600 + Minutes * 60 + Seconds) % 86400;
}

void ToDates::TimeToHMS(std::int32_t T, std::uint8_t& Hours, std::uint8_t& Minutes, std::uint8_t& Seconds) {
  // A time outside the day reads as midnight, so a caller who must tell the two apart has to check
  // T first.
  if (T < 0 || T >= 86400) {
    Hours = Minutes = Seconds = 0;
    return;
  }
  Hours = std::uint8_t(T / 3600);
  Minutes = std::uint8_t((T - Hours * 3600) / 60);
  Seconds = std::uint8_t(T - Hours * 3600 - Minutes * 60);
}

std::int32_t ToDates::GetKW(std::int32_t ad) {
  if (ad <= 0 || ad > LastCalendarDay) return 0;
  // A week belongs to the year of its Thursday; week 1 holds the year's
  // first Thursday.
  const std::int32_t thursday = ad - (DayOfWeek(ad) + 6) % 7 + 3;
  // The first days of 1600 can belong to a week whose Thursday lies before day 0.
  if (thursday < 0) return 0;
  std::int32_t d = 0, m = 0, y = 0;
  DateToDMY(thursday, d, m, y);
  // For 1 January 2000 the Thursday is 30 December 1999, 363 days after that year's first day, so
  // the week is 363 / 7 + 1 = 52.
  return (thursday - DMYtoDate(1, 1, y)) / 7 + 1;
}

std::int32_t ToDates::GetVJahr(std::int32_t ad) {
  std::int32_t d = 0, m = 0, y = 0;
  DateToDMY(ad, d, m, y);
  // The quarter: March gives 1, April 2. Month 0, from a day outside the calendar, gives 0.
  return m >= 1 ? (m + 2) / 3 : 0;
}

QString ToDates::DateToSortString(std::int32_t Julian, bool Isam) {
  if (!Isam) return QString::number(Julian);
  // Byte coding, as in every key string: each character is one byte.
  const auto u = std::uint32_t(Julian);
  // The highest byte comes first, so keys of numbers from 0 up sort as the numbers do, which
  // decimal texts do not ("10" before "9"). 146097 becomes the bytes 00 02 3A B1.
  const char16_t key[4] = {char16_t(u >> 24), char16_t((u >> 16) & 0xFF), char16_t((u >> 8) & 0xFF),
                           char16_t(u & 0xFF)};
  // The length is given because the key may hold zero characters, which would otherwise end the
  // string.
  return QString(reinterpret_cast<const QChar*>(key), 4);
}

QString ToDates::TimeToSortString(std::int32_t T, bool Isam) { return DateToSortString(T, Isam); }

QString ToDates::VDefDatestringToSortString(const QString& Julian, bool Isam) {
  return DateToSortString(DateStringToDate(Julian, DefaultDatePicture), Isam);
}

QString ToDates::VDefTimestringToSortString(const QString& Julian, bool Isam) {
  return TimeToSortString(TimeStringToTime(Julian, DefaultTimePicture), Isam);
}
