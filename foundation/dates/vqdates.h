#pragma once
// The date and time service, reached through its one instance oDates.
//
// A date is a day number: 0 is 1 January 1600 (a Saturday), 876,581 is
// 31 December 3999, BadDate (-1) means no date. The calendar is the
// Gregorian one, with years divisible by 4000 not leap years. A time of day
// is a count of seconds since midnight, 0 to 86,399; BadTime (-1) means no
// time. Every day number, time and date picture of the program comes from
// here.
//
// Pictures lay dates and times out as text: a run of one letter is a field
// (d day, m month or minutes, y year, n month name, w weekday name, h hours,
// s seconds, t am/pm letter, e the "m" after it), every other character is
// copied. A lower-case number field is zero-filled, an upper-case one
// blank-filled; an upper-case name field is upper-cased. Pictures and the
// texts read with them hold at most 40 characters; longer ones are cut.
//
// The clock reads the local time of the computer and, for UTC, the system's
// UTC clock (see UTCVersatzAusWindows). One reading serves a date and a time
// taken together (CurrentDateAndTime, CurrentDateAndTimeUTC). Tests replace
// the clock with qy::setClockSource (foundation/dates/clock.h).

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>

#include "foundation/records/one_based_array.h"

// A date or time picture, or a text made from one (at most 40 characters).
using DateString = QString;
// The platform's date-time value: days since 30 December 1899, the time of
// day as the fraction (before 1899 the fraction still counts forward).
using TDateTime = double;

enum DayType : std::uint8_t { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

inline constexpr std::int32_t BadDate = -1;
inline constexpr std::int32_t BadTime = -1;
// The day number of 31 December 3999, the last day of the calendar.
inline constexpr std::int32_t LastCalendarDay = 876581;
// Two-digit years below 100 become 1900 + year, and 2000 + year when that
// lies below the pivot: 00..39 are 2000..2039, 40..99 are 1940..1999.
inline constexpr std::int32_t CenturyPivot = 1940;

extern const QString DefaultDatePicture;                 // "dd.mm.yyyy"
extern const QString IsoDatePicture;                     // "yyyy-mm-dd"
extern const DateString ShortDatePicture;                // "dd.mm.yy"
extern const DateString DefaultTimePicture;              // "hh:mm:ss"
extern const qy::OneBasedArray<QString, 12> MonthNames;  // "January" ...
extern const std::array<QString, 7> DayNames;            // "Sunday" ...

// Whole hours to add to the local clock to get UTC. The settings set it at
// start-up and the contest configuration when a contest is configured.
extern std::int32_t UTCVersatzStunden;
// Whole hours to add to the local clock for the second clock
// (CurrentTimeLocal).
extern std::int32_t LokalVersatzStunden;
// The UTC offset follows the system's time zone. Then UTC comes from the
// system's UTC clock, which stays right across daylight-saving changes and
// in half-hour zones; only when the operator configured an offset (false
// here) is UTC the local clock plus UTCVersatzStunden.
extern bool UTCVersatzAusWindows;

class ToDates {
 public:
  // ---- Calendar ----

  bool IsLeapYear(std::int32_t Year);
  // 0 for a month outside 1..12. Two-digit years are widened.
  std::int32_t DaysInMonth(std::int32_t Month, std::int32_t Year);
  // A date of the years 1600 to 3999. Two-digit years are widened.
  bool ValidDate(std::int32_t Day, std::int32_t Month, std::int32_t Year);
  // BadDate unless ValidDate. Two-digit years are widened.
  std::int32_t DMYtoDate(std::int32_t Day, std::int32_t Month, std::int32_t Year);
  // BadDate, and any day number outside 0..LastCalendarDay, gives 0, 0, 0.
  void DateToDMY(std::int32_t Julian, std::int32_t& Day, std::int32_t& Month, std::int32_t& Year);
  // 7 for BadDate and any day number outside the calendar.
  DayType DayOfWeek(std::int32_t Julian);
  DayType DayOfWeekDMY(std::int32_t Day, std::int32_t Month, std::int32_t Year);
  // Hours 0..23, minutes and seconds 0..59.
  bool ValidTime(std::int32_t Hours, std::int32_t Minutes, std::int32_t Seconds);
  // ((Hours mod 24) * 3600 + Minutes * 60 + Seconds) mod 86,400.
  std::int32_t HMStoTime(std::uint8_t Hours, std::uint8_t Minutes, std::uint8_t Seconds);
  // BadTime, and any value outside 0..86,399, gives 0, 0, 0.
  void TimeToHMS(std::int32_t T, std::uint8_t& Hours, std::uint8_t& Minutes, std::uint8_t& Seconds);

  // ---- Text from numbers ----

  // BadDate blanks every date letter of the picture.
  DateString DateToDateString(std::int32_t Julian, const DateString& Picture);
  DateString DMYtoDateString(const DateString& Picture, std::int32_t Day, std::int32_t Month,
                             std::int32_t Year);
  // A "t" in the picture selects the 12-hour clock ("hh:mm te" gives
  // "02:05 pm"); BadTime blanks the time letters.
  DateString TimeToTimeString(std::int32_t T, const DateString& Picture);
  // The time on the 12-hour clock, cut to the picture's length.
  DateString TimeToAmPmString(const DateString& Picture, std::int32_t T);

  // ---- Numbers from text ----

  // Reads day, month and year (the year as written); true for a valid date.
  bool DateStringToDMY(const DateString& Picture, const DateString& S, std::int32_t& D, std::int32_t& M,
                       std::int32_t& Y);
  // BadDate for an invalid text. With the picture "dd.mm.yyyy" a text
  // "yyyy-mm-dd" is read too.
  std::int32_t DateStringToDate(const DateString& S, const DateString& Picture);
  // BadTime for an invalid text, including one whose length differs from
  // the picture's. A five-character text with "hh:mm:ss" counts as
  // "hh:mm:00"; an eight-character one with "hh:mm" drops its seconds.
  std::int32_t TimeStringToTime(const DateString& S, const DateString& Picture);

  // ---- Sort keys ----

  // With Isam four characters (byte coding) whose byte order is the
  // numeric order, BadDate last; without, the decimal number.
  QString DateToSortString(std::int32_t Julian, bool Isam);
  QString TimeToSortString(std::int32_t T, bool Isam);
  // Of a text "dd.mm.yyyy" / "hh:mm:ss".
  QString VDefDatestringToSortString(const QString& Julian, bool Isam);
  QString VDefTimestringToSortString(const QString& Julian, bool Isam);

  // ---- Clock (local time) ----

  TDateTime Now();
  void DecodeDate(TDateTime Date, std::uint16_t& Year, std::uint16_t& Month, std::uint16_t& Day);
  void DecodeTime(TDateTime Time, std::uint16_t& Hour, std::uint16_t& Min, std::uint16_t& Sec,
                  std::uint16_t& MSec);
  std::int32_t Today();
  // U is milliseconds.
  void GetTime(std::uint16_t& H, std::uint16_t& M, std::uint16_t& S, std::uint16_t& U);
  // "hh:mm:ss:uuuu".
  QString GetTimeS();
  std::int32_t CurrentTime();
  // wochentag 0 (Sunday) to 6.
  void GetDate(std::uint16_t& Jahr, std::uint16_t& Monat, std::uint16_t& Tag, std::uint16_t& wochentag);
  DateString TodayString(const DateString& Picture);
  DateString CurrentTimeString(const DateString& Picture);
  // Today and the time of day from one reading of the clock, so that the two
  // belong together also at midnight.
  void CurrentDateAndTime(std::int32_t& Datum, std::int32_t& Zeit);

  // ---- Clock (UTC and the second local clock) ----

  std::int32_t TodayUTC();
  DateString TodayStringUTC(const DateString& Picture);
  std::int32_t CurrentTimeUTC();
  DateString CurrentTimeStringUTC(const DateString& Picture);
  // The UTC date and time from one reading of the clock. A contact's date
  // and time are taken together through this.
  void CurrentDateAndTimeUTC(std::int32_t& Datum, std::int32_t& Zeit);
  // The local clock plus LokalVersatzStunden hours.
  std::int32_t CurrentTimeLocal();
  DateString CurrentTimeStringLocal(const DateString& Picture);
  // Daylight-saving time is in effect in the system's time zone now.
  bool Sommerzeit_eingestellt();
  // Minutes to add to the local time to get UTC now (UTC+1 gives -60).
  std::int32_t getZeitZoneVersatz();

  // ---- Arithmetic ----

  // Months and years land on day 28 of the target month and then move on by
  // the days the start date had beyond the 28th (31 January plus a month is
  // 3 March); BadDate when the target is no valid date.
  std::int32_t IncDate(std::int32_t Julian, std::int32_t Days, std::int32_t Months, std::int32_t Years);
  // Moves by Days working days (Monday to Friday).
  std::int32_t IncDateWochentage(std::int32_t Julian, std::int32_t Days);
  std::int32_t IncTime(std::int32_t T, std::uint8_t Hours, std::uint8_t Minutes, std::uint8_t Seconds);
  std::int32_t DecTime(std::int32_t T, std::uint8_t Hours, std::uint8_t Minutes, std::uint8_t Seconds);
  void TimeDiff(std::int32_t Time1, std::int32_t Time2, std::uint8_t& Hours, std::uint8_t& Minutes,
                std::uint8_t& Seconds);
  // Milliseconds from the given local time of day to now, kept to 16 bits:
  // meant for intervals below 65.5 seconds.
  std::uint16_t DiffTimeMS(std::uint16_t H, std::uint16_t M, std::uint16_t S, std::uint16_t U);

  // ---- Conversions ----

  // Throws qy::ConversionError for BadDate (or any invalid date).
  TDateTime DateToDateTime(std::int32_t aDate);
  TDateTime DateUndTimeToDateTime(std::int32_t aDate, std::int32_t atime);
  // BadDate outside 1600..3999.
  std::int32_t DateTimeToDate(TDateTime aDateTime);
  std::int32_t DateTimeToTime(TDateTime aDateTime);

  // ISO 8601 calendar week; 0 for ad <= 0 and the first days of 1600.
  std::int32_t GetKW(std::int32_t ad);
  // Quarter 1..4; 0 for BadDate.
  std::int32_t GetVJahr(std::int32_t ad);

  // ---- Waiting ----

  // Wait while the event loop runs, so windows stay responsive; return
  // early when the application quits. 0 or less returns at once.
  void waitms(std::int32_t Milliseconds);
  void waitms2(std::int32_t Milliseconds);

  // ---- Typed dates and times ----

  // Completes a date typed in short ("5", "0503", "5.3", "150324") to
  // dd.mm.yyyy: the current month and year (of the UTC date) fill what is
  // missing, or "??" and "????" with mitFragezeichen; two-digit years below
  // 50 get the current century, the others 19. A text of more than 10
  // characters, and one no rule fits, comes back as it is; the result is
  // not checked.
  QString VervollstaendigeDatum(const QString& leer, bool mitFragezeichen);
  // "1430", "930" and "9.30" become hh:mm.
  QString VervollstaendigeUhrzeit(const QString& leer);
  // dd.mm.yyyy to yyyymmdd, yyyymmdd to dd.mm.yyyy, hh:mm to hhmm, by
  // character positions.
  QString DMY2YMD(const QString& d);
  QString YMD2DMY(const QString& d);
  QString H_M2HM(const QString& t);
  // A text of a date (dd.mm.yyyy) and time (hh:mm) that sorts later
  // moments first: 1,000,000,000,000 less yyyymmddhhmm; that number itself
  // when both are empty or the date has full stops where digits belong.
  // Throws qy::ConversionError for other characters at digit positions.
  QString GetDatumESC(const QString& datums, const QString& zeits);
  // Dates are already in the program's form: both return s.
  QString DatumDeutsch(const QString& s) { return s; }
  QString DatumConvert(const QString& s) { return s; }

  // ---- Date terms of the free-text search ----

  // Recognises a typed date term in German or English and sets sresult to
  // its canonical form (only when the answer is above 0): 4 a keyword
  // ("AKTTAG", "VORWOCHE", ...), a month name without a day ("VBMONAT03",
  // "VBMONAT032023") or m.yyyy; 3 a year ("VBJAHR2023") or a month in
  // digits ("032023"); 2 a day with full stops or a month name
  // ("15.03.2023", "15.03.????" where the year is open); 1 a day from digits
  // alone ("1503") or "1."; 0 no date term.
  std::uint8_t strTest(const QString& s, QString& sresult);
  // The first and last day of the period a canonical term names, counted
  // from today's UTC date: "AKTWOCHE", "VORWOCHE" (weeks begin on Monday),
  // "AKTMONAT", "VORMONAT", "AKTJAHR", "VORJAHR", "VBMONAT" mm [yyyy],
  // "VBJAHR" yyyy [yyyy]. Any other text (the case counts) leaves both.
  void GetZeitraum(const QString& su, std::int32_t& dvon, std::int32_t& dbis);

 private:
  // Two-digit years: see CenturyPivot.
  static std::int32_t widenYear(std::int32_t year);
  // The UTC date and time of one clock reading.
  std::int32_t dateUTC(const QDateTime& now);
  std::int32_t timeUTC(const QDateTime& now);
  // T moved by whole hours (only the low 8 bits of hours count).
  std::int32_t shiftedTime(std::int32_t T, std::int32_t hours);
};

extern ToDates* oDates;

namespace qy {
// Puts the offsets and the clock back to their start values (the foundation
// layer calls it when it starts).
void resetDateGlobals();
}  // namespace qy
