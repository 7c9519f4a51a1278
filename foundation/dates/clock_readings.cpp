// Today's date and the time of day, local and UTC, from the clock.

#include "foundation/dates/clock.h"
#include "foundation/dates/vqdates.h"
#include "foundation/services/event_wait.h"
#include "foundation/strings/vqstrings.h"

namespace {
// Whole seconds since midnight, 0 to 86399; milliseconds are dropped.
std::int32_t secondsOf(const QTime& t) { return t.hour() * 3600 + t.minute() * 60 + t.second(); }
std::int32_t dayNumber(const QDate& d) { return oDates->DMYtoDate(d.day(), d.month(), d.year()); }
}  // namespace

TDateTime ToDates::Now() {
  const QDateTime now = qy::readClock();
  // The day number is converted with time 0 and the time of day added as a fraction of a day,
  // which keeps the milliseconds: noon adds 43200000 / 86400000 = 0.5. Both parts come from one
  // reading, so midnight cannot fall between them.
  return DateUndTimeToDateTime(dayNumber(now.date()), 0) + now.time().msecsSinceStartOfDay() / 86400000.0;
}

std::int32_t ToDates::Today() { return dayNumber(qy::readClock().date()); }

void ToDates::GetTime(std::uint16_t& H, std::uint16_t& M, std::uint16_t& S, std::uint16_t& U) {
  // One reading serves all four parts; separate readings could mix the minute before a change with
  // the second after it.
  const QTime t = qy::readClock().time();
  H = std::uint16_t(t.hour());
  M = std::uint16_t(t.minute());
  S = std::uint16_t(t.second());
  U = std::uint16_t(t.msec());
}

QString ToDates::GetTimeS() {
  std::uint16_t h = 0, m = 0, s = 0, u = 0;
  GetTime(h, m, s, u);
  return oStrings->NullStr(std::int32_t(h), 2) + u':' + oStrings->NullStr(std::int32_t(m), 2) + u':' +
         oStrings->NullStr(std::int32_t(s), 2) + u':' + oStrings->NullStr(std::int32_t(u), 4);
}

std::int32_t ToDates::CurrentTime() { return secondsOf(qy::readClock().time()); }

void ToDates::GetDate(std::uint16_t& Jahr, std::uint16_t& Monat, std::uint16_t& Tag,
                      std::uint16_t& wochentag) {
  // Read once, so that the date and the weekday (0 for Sunday to 6 for Saturday) describe the same
  // day even around midnight.
  const std::int32_t today = Today();
  std::int32_t d = 0, m = 0, y = 0;
  DateToDMY(today, d, m, y);
  Jahr = std::uint16_t(y);
  Monat = std::uint16_t(m);
  Tag = std::uint16_t(d);
  wochentag = DayOfWeek(today);
}

DateString ToDates::TodayString(const DateString& Picture) { return DateToDateString(Today(), Picture); }

DateString ToDates::CurrentTimeString(const DateString& Picture) {
  return TimeToTimeString(CurrentTime(), Picture);
}

void ToDates::CurrentDateAndTime(std::int32_t& Datum, std::int32_t& Zeit) {
  // Calling Today and CurrentTime instead would read the clock twice and could pair yesterday's
  // date with a time just after midnight.
  const QDateTime now = qy::readClock();
  Datum = dayNumber(now.date());
  Zeit = secondsOf(now.time());
}

// Takes the reading as a parameter, as timeUTC does, so that a caller can get date and time of the
// same moment.
std::int32_t ToDates::dateUTC(const QDateTime& now) {
  if (UTCVersatzAusWindows) return dayNumber(now.toUTC().date());
  // The configured offset: the local date, moved by a day when the shifted
  // hour passes midnight.
  // Wide: the offset comes from the stored settings and may be any number.
  const std::int64_t h = now.time().hour();
  // The configured offset is what must be added to local time to reach UTC, so it is negative
  // where local time is ahead.
  std::int64_t c = h + UTCVersatzStunden;
  if (c < 0)
    c += 24;
  else if (c >= 24)
    c -= 24;
  const std::int32_t today = dayNumber(now.date());
  // With offset -2 at 1 o'clock, c is -1 and wraps to 23; the hour grew although the offset is
  // negative, so UTC is still on the day before.
  if (h < c && UTCVersatzStunden < 0) return IncDate(today, -1, 0, 0);
  // With offset 2 at 23 o'clock, c is 25 and wraps to 1; the hour shrank although the offset is
  // positive, so UTC is already on the next day.
  if (h > c && UTCVersatzStunden > 0) return IncDate(today, 1, 0, 0);
  return today;
}

std::int32_t ToDates::timeUTC(const QDateTime& now) {
  if (UTCVersatzAusWindows) return secondsOf(now.toUTC().time());
  // Only the time of day is shifted here; the matching change of day is worked out in dateUTC.
  return shiftedTime(secondsOf(now.time()), UTCVersatzStunden);
}

// The sign picks the direction and the size goes along as a byte: -1 calls DecTime with 1 hour,
// and 256 counts as 0.
std::int32_t ToDates::shiftedTime(std::int32_t T, std::int32_t hours) {
  // The low 8 bits of the offset's size, negated wide so that no offset
  // overflows.
  return hours >= 0 ? IncTime(T, std::uint8_t(hours), 0, 0)
                    : DecTime(T, std::uint8_t(-std::int64_t(hours)), 0, 0);
}

std::int32_t ToDates::TodayUTC() { return dateUTC(qy::readClock()); }

DateString ToDates::TodayStringUTC(const DateString& Picture) {
  return DateToDateString(TodayUTC(), Picture);
}

std::int32_t ToDates::CurrentTimeUTC() { return timeUTC(qy::readClock()); }

DateString ToDates::CurrentTimeStringUTC(const DateString& Picture) {
  return TimeToTimeString(CurrentTimeUTC(), Picture);
}

void ToDates::CurrentDateAndTimeUTC(std::int32_t& Datum, std::int32_t& Zeit) {
  // One reading goes to both helpers, so the date changes exactly with the time that belongs to
  // it.
  const QDateTime now = qy::readClock();
  Datum = dateUTC(now);
  Zeit = timeUTC(now);
}

// Shifts the computer's local time by a second configured offset, independent of the one for UTC;
// no date is moved along with it.
std::int32_t ToDates::CurrentTimeLocal() { return shiftedTime(CurrentTime(), LokalVersatzStunden); }

DateString ToDates::CurrentTimeStringLocal(const DateString& Picture) {
  return TimeToTimeString(CurrentTimeLocal(), Picture);
}

bool ToDates::Sommerzeit_eingestellt() { return qy::readClock().isDaylightTime(); }

// In minutes and with the sign turned round: one hour ahead of UTC is 3600 seconds and gives -60,
// five hours behind gives 300. Daylight saving time in force at the reading is included.
std::int32_t ToDates::getZeitZoneVersatz() { return -qy::readClock().offsetFromUtc() / 60; }

std::uint16_t ToDates::DiffTimeMS(std::uint16_t H, std::uint16_t M, std::uint16_t S, std::uint16_t U) {
  const std::int64_t now = qy::readClock().time().msecsSinceStartOfDay();
  const std::int64_t given = ((std::int64_t(H) * 60 + M) * 60 + S) * 1000 + U;
  // The result holds 16 bits, so it suits short spans: up to 65535 ms come out whole, while 70000
  // ms give 4464.
  return std::uint16_t(now - given);
}

void ToDates::waitms(std::int32_t Milliseconds) { qy::waitProcessingEvents(Milliseconds); }

// Does the same as waitms.
void ToDates::waitms2(std::int32_t Milliseconds) { qy::waitProcessingEvents(Milliseconds); }
