// Date terms of the free-text search: typed words and numbers ("gestern",
// "letzte Woche", "März 2023", "3.2023", "2023", "1503") to canonical terms.

#include <algorithm>
#include <array>

#include "foundation/dates/vqdates.h"
#include "foundation/strings/ascii_chars.h"
#include "foundation/strings/vqstrings.h"

namespace {

using qy::allDigits;

struct TMonat {
  const char16_t* s;  // the month word in capitals
  int nr;
};

// Searched in this order; within a month a word comes before every shorter
// word it contains, so the longest written form is found first. "MäRZ" is
// the upper-case word as some systems write it, with a small ä.
constexpr std::array<TMonat, 49> MonthWordTable{{
    {u"JANUAR", 1},   {u"JANUARY", 1},  {u"JAN.", 1},      {u"JAN", 1},      {u"FEBRUARY", 2},
    {u"FEBRUAR", 2},  {u"FEB.", 2},     {u"FEB", 2},       {u"MäRZ", 3},     {u"MÄRZ", 3},
    {u"MARCH", 3},    {u"MAR.", 3},     {u"MAR", 3},       {u"APRIL", 4},    {u"APR.", 4},
    {u"APR", 4},      {u"MAI", 5},      {u"MAY", 5},       {u"JUNI", 6},     {u"JUNE", 6},
    {u"JUN.", 6},     {u"JUN", 6},      {u"JULI", 7},      {u"JULY", 7},     {u"JUL.", 7},
    {u"JUL", 7},      {u"AUGUST", 8},   {u"AUG.", 8},      {u"AUG", 8},      {u"SEPTEMBER", 9},
    {u"SEPT.", 9},    {u"SEPT", 9},     {u"SEP.", 9},      {u"SEP", 9},      {u"OKTOBER", 10},
    {u"OCTOBER", 10}, {u"OKT.", 10},    {u"OCT.", 10},     {u"OKT", 10},     {u"OCT", 10},
    {u"NOVEMBER", 11}, {u"NOV.", 11},   {u"NOV", 11},      {u"DEZEMBER", 12}, {u"DECEMBER", 12},
    {u"DEZ.", 12},    {u"DEC.", 12},    {u"DEZ", 12},      {u"DEC", 12},
}};

// strTest replaces each of the words by the keyword of its row. GetZeitraum compares the week,
// month and year keywords letter for letter, so a spelling changed here must change there too.
struct Synonyms {
  const char16_t* keyword;
  std::array<const char16_t*, 9> words;  // unused places are nullptr
};

// Replaced in this order, row by row and word by word (blanks are gone
// and "-" is "." by then).
constexpr std::array<Synonyms, 8> kSynonyms{{
    {u"VORTAG", {u"YESTERDAY", u"LASTDAY", u"GESTERN"}},
    {u"AKTTAG", {u"TODAY", u"CURRENTDAY", u"HEUTE", u"JETZT"}},
    {u"VORWOCHE",
     {u"LASTWEEK", u"VORIGEWOCHE", u"VORIGENWOCHE", u"VERGANGENEWOCHE", u"VERGANGENENWOCHE",
      u"LETZTEWOCHE", u"LETZTENWOCHE"}},
    {u"AKTWOCHE",
     {u"THISWEEK", u"CURRENTWEEK", u"DIESEWOCHE", u"DIESERWOCHE", u"AKTUELLEWOCHE",
      u"AKTUELLERWOCHE", u"AKTUELLENWOCHE"}},
    {u"VORMONAT",
     {u"LASTMONTH", u"VORIGENMONAT", u"VORIGERMONAT", u"LETZTENMONAT", u"LETZTERMONAT",
      u"VERGANGENENMONAT"}},
    {u"AKTMONAT",
     {u"THISMONTH", u"CURRENTMONTH", u"DIESERMONAT", u"DIESEMMONAT", u"DIESENMONAT",
      u"AKTUELLERMONAT", u"AKTUELLEMMONAT", u"AKTUELLENMONAT", u"AKT.MONAT"}},
    {u"VORJAHR",
     {u"LASTYEAR", u"VORIGENJAHR", u"VORIGESJAHR", u"LETZTESJAHR", u"LETZTEMJAHR",
      u"LETZTENJAHR", u"VERGANGENESJAHR", u"VERGANGENEMJAHR"}},
    {u"AKTJAHR",
     {u"THISYEAR", u"CURRENTYEAR", u"DIESESJAHR", u"DIESEMJAHR", u"DIESENJAHR", u"AKTUELLESJAHR",
      u"AKTUELLEMJAHR", u"AKTUELLENJAHR", u"AKT.JAHR"}},
}};

// The whole text must be the keyword; one with anything before or after it does not count.
bool isKeyword(const QString& t) {
  return std::any_of(kSynonyms.begin(), kSynonyms.end(),
                     [&](const Synonyms& row) { return t == QStringView(row.keyword); });
}

// The value of a text of digits within lo..hi; -1 otherwise.
int numberIn(QStringView s, int lo, int hi) {
  // -1 can mark failure because the ranges asked for start at 1 or above. Digits too many for an
  // int convert to 0 and fall outside those ranges as well.
  if (!allDigits(s)) return -1;
  const int v = s.toInt();
  return v >= lo && v <= hi ? v : -1;
}

// The same hundred years that twoDigitYear can yield. The limits keep a day and month such as
// "1503" from passing as a year.
bool isYear(QStringView s) { return s.size() == 4 && numberIn(s, 1950, 2049) >= 0; }

// Two digits xy as a year: 19xy from 50 on, 20xy below.
QString twoDigitYear(QStringView xy) {
  return (xy.toInt() >= 50 ? QStringLiteral("19") : QStringLiteral("20")) + xy.toString();
}

QString twoDigits(int n) { return oStrings->NullStr(std::int32_t(n), 2); }

// GetZeitraum reads this by position, the month at offset 7 and the year at offset 9: month 3 of
// 2023 is "VBMONAT032023". Without a year it takes the current one.
QString monthTerm(int month, const QString& year = QString()) {
  return QStringLiteral("VBMONAT") + twoDigits(month) + year;
}

}  // namespace

// Returns how the text was understood: 0 not at all, with sresult left untouched; 1 a date from
// bare digits or "1."; 2 a date from a text with full stops or a month word; 3 a month or year
// from bare digits; 4 a keyword, a month word or month.year. The order of the tests decides
// between readings that fit the same text.
std::uint8_t ToDates::strTest(const QString& s, QString& sresult) {
  QString t = s;
  t.remove(u' ');
  t.replace(u'-', u'.');
  // Decided before any word is replaced. "letzte Woche" is no number and goes on as "LETZTEWOCHE",
  // then "VORWOCHE".
  const bool number = oStrings->IstZahl(t, false);
  if (!number) {
    t = oStrings->AnsiUpperCase(t);
    for (const Synonyms& row : kSynonyms)
      for (const char16_t* word : row.words)
        if (word) t.replace(QString::fromUtf16(word), QString::fromUtf16(row.keyword));
  }
  if (isKeyword(t)) {
    sresult = t;
    return 4;
  }

  // A day completed from the text is checked against the current month and
  // year where it leaves them open.
  const auto completesToDate = [this](const QString& text, QString& completed) {
    completed = VervollstaendigeDatum(text, true);
    QString probe = completed;
    // The four marks of the year must go first, or the replacement for the month would fill them
    // as two pairs.
    probe.replace(QStringLiteral("????"), TodayStringUTC(QStringLiteral("yyyy")));
    probe.replace(QStringLiteral("??"), TodayStringUTC(QStringLiteral("mm")));
    return DateStringToDate(probe, DefaultDatePicture) != BadDate;
  };

  for (const TMonat& entry : MonthWordTable) {
    const QString word = QString::fromUtf16(entry.s);
    // The first table word found in the text settles the matter: each path below returns or leaves
    // the loop, and no further word is tried.
    const qsizetype at = t.indexOf(word);
    if (at < 0) continue;
    if (t == word) {
      sresult = monthTerm(entry.nr);
      return 4;
    }
    int day = -1;
    // What stands before the month word must be a number that yields a day from 1 to 31. In
    // "3.MÄRZ2023" the day is cut off at the full stop.
    if (at > 0) {
      const QString before = t.left(at);
      if (oStrings->IstZahl(before, false))
        day = numberIn(t.contains(u'.') ? QStringView(t).left(t.indexOf(u'.')) : QStringView(before), 1, 31);
      if (day < 0) return 0;
    }
    const QString rest = t.mid(at + word.size());
    // A month word alone was answered above, so an empty rest means that a day came before it. The
    // year is therefore set whenever a date is put together below: "3.MÄRZ23" gives "03.03.2023".
    QString year;
    if (isYear(rest))
      year = rest;
    else if (rest.size() == 2 && allDigits(rest))
      year = twoDigitYear(rest);
    else if (rest.isEmpty() && day > 0)
      year = TodayStringUTC(QStringLiteral("yyyy"));
    else if (!rest.isEmpty())
      break;  // no month term: on to the numbers
    if (day > 0) {
      sresult = twoDigits(day) + u'.' + twoDigits(entry.nr) + u'.' + year;
      return 2;
    }
    sresult = monthTerm(entry.nr, year);
    return 4;
  }

  if (!number) return 0;
  const int stops = int(t.count(u'.'));
  // Counted from 1, so it is also the 0-based index of the character after the stop: in "3.2023"
  // it is 2, and mid(2) is "2023".
  const int firstStop = int(t.indexOf(u'.')) + 1;
  QString completed;
  if (stops == 2) {
    if (!completesToDate(t, completed)) return 0;
    sresult = completed;
    return 2;
  }
  if (stops == 1 && firstStop <= 3) {
    const int after = int(t.size()) - firstStop;
    // Four characters after the stop can only be a year here: "3.2023" gives "VBMONAT032023",
    // while "13.2023" is rejected. With fewer, the text is a day and month, as in "15.3".
    if (after == 4) {
      const int month = numberIn(QStringView(t).left(firstStop - 1), 1, 12);
      if (month < 0 || !isYear(QStringView(t).mid(firstStop))) return 0;
      sresult = monthTerm(month, t.mid(firstStop));
      return 4;
    }
    if (after > 4 || !completesToDate(t, completed)) return 0;
    sresult = completed;
    return t == u"1." ? 1 : 2;
  }
  if (stops > 0) return 0;

  // A view into t, so t must not change from here on.
  const QStringView v(t);
  // No date is lost to this reading: as ddmmyy, the same digits would need 19 or 20 as the month.
  // "150323" fails the year test and is completed as a date at the end.
  if (t.size() == 6 && numberIn(v.left(2), 1, 12) > 0 && isYear(v.right(4))) {
    sresult = monthTerm(v.left(2).toInt(), t.right(4));
    return 3;
  }
  // Month and year win over day, month and short year: "11985" is January 1985, although
  // completion would make 11.09.1985 of it.
  if (t.size() == 5 && numberIn(v.left(1), 1, 12) > 0 && isYear(v.right(4))) {
    sresult = monthTerm(v.left(1).toInt(), t.right(4));
    return 3;
  }
  if (t.size() == 4) {
    // A year comes before a day and month, so "2012" is the year and not 20 December.
    if (isYear(v)) {
      sresult = QStringLiteral("VBJAHR") + t;
      return 3;
    }
    // Day and month come before month and short year: "1206" is 12 June. "1223" has no month 23
    // and becomes "VBMONAT122023" below. A pair that is no date in the current year, such as
    // "3102", is rejected without trying the other reading.
    if (numberIn(v.left(2), 1, 31) > 0 && numberIn(v.right(2), 1, 12) > 0) {
      if (!completesToDate(t, completed)) return 0;
      sresult = completed;
      return 1;
    }
    if (numberIn(v.left(2), 1, 12) > 0) {
      sresult = monthTerm(v.left(2).toInt(), twoDigitYear(v.right(2)));
      return 3;
    }
  }
  // Left for completion are the remaining digit texts, such as "5", "153" or "15032023".
  if (!completesToDate(t, completed)) return 0;
  sresult = completed;
  return 1;
}
