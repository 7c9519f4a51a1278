// Dates and times laid out by pictures, and read back from text.

#include <array>

#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"

using namespace Qt::StringLiterals;

namespace {
constexpr qsizetype kMaxPicture = 40;

bool isLetter(QChar c, char16_t lower) { return c == QChar(lower) || c == QChar(char16_t(lower - 32)); }

struct Field {
  qsizetype start = -1;
  qsizetype length = 0;
};

// The run of the letter from 'from' to the right, in either case.
Field runFrom(const QString& picture, qsizetype from, char16_t lower) {
  if (from < 0) return {};
  qsizetype end = from;
  while (end < picture.size() && isLetter(picture[end], lower)) ++end;
  return {from, end - from};
}

// A field to fill: the first lower-case letter, or when the picture has
// none, the first upper-case one.
Field fieldToFill(const QString& picture, char16_t lower) {
  qsizetype p = picture.indexOf(QChar(lower));
  if (p < 0) p = picture.indexOf(QChar(char16_t(lower - 32)));
  return runFrom(picture, p, lower);
}

// A field to read: the first letter in either case.
Field fieldToRead(const QString& picture, char16_t lower) {
  for (qsizetype i = 0; i < picture.size(); ++i)
    if (isLetter(picture[i], lower)) return runFrom(picture, i, lower);
  return {};
}

// Every letter of the given ones (in either case) becomes a blank.
void blankLetters(QString& picture, std::u16string_view letters) {
  for (QChar& c : picture)
    for (char16_t l : letters)
      if (isLetter(c, l)) c = u' ';
}

// Writes value into the field of the letter. Names are cut or filled to the
// field; numbers keep their rightmost digits, zero-filled under lower-case
// letters. Writing runs right to left while the picture shows the letter,
// so a run of the other case just before the field is written too.
void mergePictureField(QString& picture, char16_t letter, std::int32_t value) {
  const Field field = fieldToFill(picture, letter);
  if (field.start < 0) return;
  const bool name = letter == u'n' || letter == u'w';
  qsizetype pos = field.start + field.length - 1;
  if (!name) {
    // The decimal digits (and sign) from the right, blanks beyond them.
    std::array<char16_t, 24> digits{};
    qsizetype count = 0;
    std::int64_t rest = value < 0 ? -std::int64_t(value) : std::int64_t(value);
    do {
      digits[std::size_t(count++)] = char16_t(u'0' + rest % 10);
      rest /= 10;
    } while (rest > 0);
    if (value < 0) digits[std::size_t(count++)] = u'-';
    for (qsizetype t = 0; pos >= 0 && t < kMaxPicture && isLetter(picture[pos], letter); --pos, ++t) {
      const char16_t c = t < count ? digits[std::size_t(t)] : u' ';
      picture[pos] = c == u' ' && picture[pos] == QChar(letter) ? u'0' : c;
    }
    return;
  }
  QString text;
  if (letter == u'n') {
    if (MonthNames.holds(value)) text = MonthNames[value];
  } else if (value >= 0 && value <= 6) {
    text = DayNames[std::size_t(value)];
  }
  text = text.left(field.length).leftJustified(field.length, u' ');
  for (qsizetype t = text.size() - 1; pos >= 0 && t >= 0 && isLetter(picture[pos], letter); --pos, --t) {
    QChar c = text[t];
    if (picture[pos] != QChar(letter)) c = c.toUpper();
    picture[pos] = c;
  }
}

std::int32_t monthNameToNumber(const QString& text, qsizetype length) {
  const QString wanted = oStrings->AnsiUpperCase(text.leftJustified(length, u' '));
  for (int m = 1; m <= 12; ++m)
    if (oStrings->AnsiUpperCase(MonthNames[m].left(length).leftJustified(length, u' ')) == wanted) return m;
  return -1;
}

// Reads the field of the letter from s: initial when the picture has no
// such field or s is not as long as the picture, empty when the field holds
// only blanks, -1 for text that is no number (or no month name).
std::int32_t extractPictureField(const QString& picture, const QString& s, char16_t letter,
                                 std::int32_t initial, std::int32_t empty) {
  const Field field = fieldToRead(picture, letter);
  if (field.start < 0 || s.size() != picture.size()) return initial;
  QString collected;
  for (qsizetype i = field.start; i < field.start + field.length; ++i)
    if (s[i] != u' ') collected += s[i];
  if (collected.isEmpty()) return empty;
  if (letter == u'n') return monthNameToNumber(collected, field.length);
  for (QChar c : collected)
    if (c < u'0' || c > u'9') return -1;
  bool ok = false;
  const std::int32_t value = collected.toInt(&ok);
  return ok ? value : -1;
}
}  // namespace

DateString ToDates::DateToDateString(std::int32_t Julian, const DateString& Picture) {
  if (Julian < 0 || Julian > LastCalendarDay) {  // no date
    QString r = Picture.left(kMaxPicture);
    blankLetters(r, u"mndyw");
    return r;
  }
  // The contacts of a list lie on a few days: the text of the last day
  // asked for serves again while the day and the picture stay the same.
  thread_local struct {
    std::int32_t julian = -1;
    DateString picture;
    DateString text;
  } lastDateText;
  if (Julian == lastDateText.julian && Picture == lastDateText.picture) return lastDateText.text;
  std::int32_t d = 0, m = 0, y = 0;
  DateToDMY(Julian, d, m, y);
  lastDateText.text = DMYtoDateString(Picture, d, m, y);
  lastDateText.julian = Julian;
  lastDateText.picture = Picture;
  return lastDateText.text;
}

DateString ToDates::DMYtoDateString(const DateString& Picture, std::int32_t Day, std::int32_t Month,
                                    std::int32_t Year) {
  Year = widenYear(Year);
  QString r = Picture.left(kMaxPicture);
  mergePictureField(r, u'm', Month);
  mergePictureField(r, u'd', Day);
  mergePictureField(r, u'y', Year);
  mergePictureField(r, u'n', Month);
  mergePictureField(r, u'w', DayOfWeekDMY(Day, Month, Year));
  return r;
}

DateString ToDates::TimeToTimeString(std::int32_t T, const DateString& Picture) {
  QString r = Picture.left(kMaxPicture);
  std::uint8_t h = 0, m = 0, s = 0;
  TimeToHMS(T, h, m, s);
  qsizetype ePos = -1;
  if (const qsizetype tPos = r.indexOf(u't'); tPos >= 0) {
    r[tPos] = h < 12 ? u'a' : u'p';
    ePos = r.indexOf(u'e');
    if (h == 0)
      h = 12;
    else if (h > 12)
      h -= 12;
  }
  if (T < 0 || T >= 86400) {  // no time
    blankLetters(r, u"hms");
  } else {
    mergePictureField(r, u'h', h);
    mergePictureField(r, u'm', m);
    mergePictureField(r, u's', s);
  }
  // The "m" after the am/pm letter is set last, so that it is not taken
  // for the minutes.
  if (ePos >= 0) r[ePos] = u'm';
  return r;
}

DateString ToDates::TimeToAmPmString(const DateString& Picture, std::int32_t T) {
  const QString picture = Picture.left(kMaxPicture);
  return TimeToTimeString(T, picture.contains(u't') ? picture : picture + u't').left(picture.size());
}

bool ToDates::DateStringToDMY(const DateString& Picture, const DateString& S, std::int32_t& D,
                              std::int32_t& M, std::int32_t& Y) {
  const QString picture = Picture.left(kMaxPicture);
  const QString s = S.left(kMaxPicture);
  M = extractPictureField(picture, s, u'n', 0, -1);
  if (M == 0) M = extractPictureField(picture, s, u'm', 0, -1);
  D = extractPictureField(picture, s, u'd', 1, -1);
  Y = extractPictureField(picture, s, u'y', 0, -1);
  return ValidDate(D, M, Y);
}

std::int32_t ToDates::DateStringToDate(const DateString& S, const DateString& Picture) {
  const bool iso = Picture == DefaultDatePicture && S.size() == 10 && S[4] == IsoDatePicture[4] &&
                   S[7] == IsoDatePicture[7];
  std::int32_t d = 0, m = 0, y = 0;
  if (!DateStringToDMY(iso ? IsoDatePicture : Picture, S, d, m, y)) return BadDate;
  return DMYtoDate(d, m, y);
}

std::int32_t ToDates::TimeStringToTime(const DateString& S, const DateString& Picture) {
  QString s = S.left(kMaxPicture);
  QString picture = Picture.left(kMaxPicture);
  if (picture == u"hh:mm:ss" && s.size() == 5)
    s += u":00"_s;
  else if (picture == u"hhmmss" && s.size() == 4)
    s += u"00"_s;
  else if (picture == u"hh:mm" && s.size() == 8)
    picture += u":00"_s;  // the seconds of the text are not read
  else if (picture == u"hhmm" && s.size() == 6)
    picture += u"00"_s;
  // A text that does not fit its picture is no time (it would otherwise
  // read as midnight).
  if (s.size() != picture.size()) return BadTime;

  std::int32_t h = extractPictureField(picture, s, u'h', 0, -1);
  const std::int32_t m = extractPictureField(picture, s, u'm', 0, -1);
  const std::int32_t sec = extractPictureField(picture, s, u's', 0, -1);
  if (h == -1 || m == -1 || sec == -1) return BadTime;

  if (const qsizetype tPos = picture.indexOf(u't'); tPos >= 0) {
    const QChar c = oStrings->UpCase(s[tPos]);
    if (c == u' ' || c == u'A') {
      if (h == 0 || h > 12) return BadTime;
      if (h == 12) h = 0;
    } else if (c == u'P') {
      if (h > 12) return BadTime;
      if (h < 12) h += 12;
    } else {
      return BadTime;
    }
  }
  if (const qsizetype ePos = picture.indexOf(u'e'); ePos >= 0)
    if (s[ePos] != u' ' && oStrings->UpCase(s[ePos]) != u'M') return BadTime;

  if (!ValidTime(h, m, sec)) return BadTime;
  return HMStoTime(std::uint8_t(h), std::uint8_t(m), std::uint8_t(sec));
}
