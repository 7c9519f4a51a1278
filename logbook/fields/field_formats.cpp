#include "logbook/fields/field_formats.h"

#include <cmath>

#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "refdata/bands/baender.h"
#include "refdata/locator/locator.h"

namespace qy::logbook {
namespace {

const QString datePicture = QStringLiteral("dd.mm.yyyy");
const QString hhmm = QStringLiteral("hh:mm");

// How a date text of a sample layout is prepared before it is read: blanks
// put before single-digit day, month or year parts so that the picture's
// two-character fields line up.
enum class Preparation { None, DayFirst, YearFirst2, YearFirst4 };

struct DateSample {
  const char* samples[2];
  const char* picture;
  Preparation preparation;
  char separator;  // of the preparation
  int longerThan;  // the preparation applies to longer texts only
};

// The 19 layouts a foreign date column names by a sample of at most 8
// characters (hence the cut ones), the older and the newer sample of each.
const DateSample dateSamples[] = {
    {{"1.2.99", "1.2.21"}, "dd.mm.yy", Preparation::DayFirst, '.', 5},
    {{"01.02.99", "01.02.21"}, "DD.MM.yy", Preparation::None, 0, 0},
    {{"01.02.19", "01.02.20"}, "DD.MM.yyyy", Preparation::None, 0, 0},
    // Two-character fields, as the blanks of its preparation line them up.
    {{"1/2/99", "1/2/21"}, "dd/mm/yy", Preparation::DayFirst, '/', 5},
    {{"1/2/1999", "1/2/2021"}, "dd/mm/yyyy", Preparation::DayFirst, '/', 7},
    {{"01/02/99", "01/02/21"}, "DD/MM/yy", Preparation::None, 0, 0},
    {{"01/02/19", "01/02/20"}, "DD/MM/yyyy", Preparation::None, 0, 0},
    {{"99/2/1", "21/2/1"}, "yy/mm/dd", Preparation::YearFirst2, '/', 5},
    {{"1999/2/1", "2021/2/1"}, "yyyy/mm/dd", Preparation::YearFirst4, '/', 7},
    {{"99/02/01", "21/02/01"}, "yy/MM/DD", Preparation::None, 0, 0},
    {{"99-02-01", "21-02-01"}, "yy-MM-DD", Preparation::None, 0, 0},
    {{"1999/02/", "2021/02/"}, "yyyy/MM/DD", Preparation::None, 0, 0},
    {{"1999-02-", "2021-02-"}, "yyyy-MM-DD", Preparation::None, 0, 0},
    {{"010299", "010221"}, "MMDDyy", Preparation::None, 0, 0},
    {{"310199", "310121"}, "DDMMyy", Preparation::None, 0, 0},
    {{"01021999", "01022021"}, "MMDDyyyy", Preparation::None, 0, 0},
    {{"31011999", "31012021"}, "DDMMyyyy", Preparation::None, 0, 0},
    {{"19990201", "20210201"}, "yyyyMMDD", Preparation::None, 0, 0},
    {{"990201", nullptr}, "yyMMDD", Preparation::None, 0, 0},
};

const DateSample* sampleRow(const QString& sample) {
  for (const DateSample& row : dateSamples)
    for (const char* s : row.samples)
      if (s && sample == QLatin1String(s)) return &row;
  return nullptr;
}

// Character p (1-based) of t; a null character outside.
QChar at(const QString& t, int p) { return p >= 1 && p <= t.size() ? t[p - 1] : QChar(); }

void blankAt(QString& t, int p) { oStrings->strinsert1(QStringLiteral(" "), t, p); }

QString prepared(QString t, const DateSample& row) {
  if (t.size() <= row.longerThan) return t;
  const QChar sep = QLatin1Char(row.separator);
  switch (row.preparation) {
    case Preparation::None:
      break;
    case Preparation::DayFirst:
      if (at(t, 2) == sep) blankAt(t, 1);
      if (at(t, 5) == sep) blankAt(t, 4);
      break;
    case Preparation::YearFirst2:
      if (at(t, 5) == sep) blankAt(t, 4);
      if (t.size() == 7) blankAt(t, 7);
      break;
    case Preparation::YearFirst4:
      if (at(t, 7) == sep) blankAt(t, 6);
      if (t.size() == 9) blankAt(t, 9);
      break;
  }
  return t;
}

// The day written by F (default dd.mm.yyyy), noted in the read.
QString writtenDate(std::int32_t day, FieldRead& read) {
  if (read.format.isEmpty()) read.format = datePicture;
  read.istDatum = true;
  read.istDatumWert = day;
  return oDates->DateToDateString(day, read.format);
}

QString writtenTime(std::int32_t seconds, FieldRead& read) {
  if (read.format.isEmpty()) read.format = hhmm;
  return oDates->TimeToTimeString(seconds, read.format);
}

// A time text read by a sample holding "h" or "H".
QString timeBySample(QString t, const QString& sample, FieldRead& read) {
  t = oStrings->trim(t);
  if (sample.contains(u':') && !t.contains(u':')) {
    if (t.size() == 3) t.prepend(u'0');
    t = t.left(2) + u':' + t.mid(2, 2);
  }
  QString picture = sample;
  if (t.size() == 4 && sample == u"hhmmss")
    picture = QStringLiteral("hhmm");
  else if (t.size() == 5 && sample == u"hh:mm:ss")
    picture = hhmm;
  else if (t.size() == 6 && sample == u"hhmm")
    picture = QStringLiteral("hhmmss");
  else if (t.size() == 8 && sample == hhmm)
    picture = QStringLiteral("hh:mm:ss");
  return writtenTime(oDates->TimeStringToTime(t, picture), read);
}

// Step 3 of the number picture: "9" a digit place, "," and "." the comma.
bool isNumberPicture(const QString& F) {
  for (QChar c : F)
    if (c != u'9' && c != u',' && c != u'.') return false;
  return true;
}

// The number N of a part of a format text when it lies within 1..255.
int partNumber(const QString& s) {
  bool ok = false;
  const int n = oStrings->trim(s).toInt(&ok);
  return ok && n > 0 && n < 256 ? n : 0;
}

}  // namespace

QString qrbText(const QString& L, const QString& T) {
  double entf = 0;
  double beam = 0;
  if (!oLocator->LocLoc2Entf(L, T, entf, beam, QStringLiteral("GetQSOStr"))) return {};
  if (oStrings->trim(L).size() != 6 || oStrings->trim(T).size() != 6) return {};
  return oStrings->Str(entf, 5, 0, u',');
}

QString layIntoPicture(const QString& T, const QString& F) {
  QString result;
  int next = 0;
  for (QChar c : F) {
    if (next >= T.size()) break;
    result += c == u' ' ? QChar(u' ') : T[next++];
  }
  return result;
}

namespace {

// The steps both format rules share before the parts of the text: the
// trimmed text, a band, a number picture, a distance. done tells that the
// answer is final.
QString formatStart(const QString& T, const QString& F, bool& done) {
  done = true;
  QString r = T.size() > 1 ? oStrings->trim(T) : T;
  if (F.isEmpty()) return r;
  if (F == u"BAND") return oBaender->Freq2BandName(T, eBandnameMitFrageZeichen);
  if (isNumberPicture(F)) {
    QString picture = F;
    picture.replace(u'9', u'#').replace(u'.', u',');
    r = oStrings->trim(oStrings->__Form(picture, oStrings->Str2Double(T)));
  }
  if (F.contains(QStringLiteral("QRB")))
    return qrbText(oStrings->strAb(F, QStringLiteral("QRB"), false), T);
  done = false;
  return r;
}

// The last steps: a format without blanks cuts the text to its length
// (colons dropped as asked), one with blanks takes the text laid in.
QString formatEnd(QString r, const QString& F, int colons) {
  if (F.contains(u' ')) return layIntoPicture(r, F);
  for (int i = 0; i < colons && r.contains(u':'); ++i) r.remove(r.indexOf(u':'), 1);
  return r.left(F.size());
}

}  // namespace

namespace {

// Which format rules a text is laid out by: those of the field formats, or
// the older record's, which differ in the parts of a text ("x-N" the first
// N characters there) and know only "hhmm" among the time formats.
enum class Rules { Fields, OlderRecord };

QString formatted(const QString& T, const QString& F, Rules rules) {
  bool done = false;
  const QString r = formatStart(T, F, done);
  if (done) return r;
  const qsizetype dash = F.indexOf(u'-');
  if (dash >= 0) {
    const QString rest = F.mid(dash + 1);
    const qsizetype second = rest.indexOf(u'-');
    int n = 0;
    if (dash == 0 && second < 0 && (n = partNumber(rest))) return r.mid(n - 1);
    if (second >= 0 && (n = partNumber(rest.left(second)))) return r.mid(n - 1, 1);
    if (rules == Rules::OlderRecord) {
      if (second < 0 && (n = partNumber(rest))) return r.left(n);
    } else {
      // A number outside 1..255 leaves the text as it is.
      if ((n = partNumber(F.left(dash)))) return r.left(n);
      return r;
    }
  }
  const int colons = F == u"hhmm" ? 1 : F == u"hhmmss" && rules == Rules::Fields ? 2 : 0;
  return formatEnd(r, F, colons);
}

}  // namespace

QString formatOlderField(const QString& X, const QString& F) {
  return formatted(X, F, Rules::OlderRecord);
}

QString FormatiereQSOStr(const QString& T, const QString& F) {
  return formatted(T, F, Rules::Fields);
}

QString KonvertiereQSOStr(const QString& T, FieldRead& read) {
  QChar kind;
  QString sample;
  QString t = T;
  if (read.dateiTyp == 9) {
    if (read.index == 1) {
      read.istDatum = true;
      read.istDatumWert = oDates->DateStringToDate(oStrings->trim(T), datePicture);
      if (!read.format.isEmpty()) {
        kind = u'd';
        sample = datePicture;
      }
    } else if (read.index == 44) {
      if (read.format.isEmpty()) {
        if (t.size() == 4 && !t.contains(u':')) t = t.left(2) + u':' + t.mid(2, 2);
      } else {
        kind = u'T';
        sample = QStringLiteral("hh:mm:ss");
      }
    }
  } else if (read.column) {
    kind = oStrings->vqAnsichar2Char(read.column->typ);
    sample = qy::shortText(read.column->Format);
  }

  QString result = FormatiereQSOStr(t, read.format);
  if (kind == u'D') {
    const int anz = read.column ? read.column->anz : 0;
    read.istDatum = true;
    if (anz == 6 || t.size() == 6 || t.size() == 8) {
      const std::int32_t day =
          oDates->DateStringToDate(t, anz == 6 ? QStringLiteral("YYMMDD") : QStringLiteral("YYYYMMDD"));
      result = writtenDate(day, read);
    }
    return result;
  }
  if (kind == u'd') {
    const DateSample* row = sampleRow(sample);
    const QString picture = row ? QString::fromLatin1(row->picture) : sample;
    // Trimmed before the blanks of the preparation go in, which they must
    // not lose.
    const QString text = row ? prepared(oStrings->trim(t), *row) : oStrings->trim(t);
    return writtenDate(oDates->DateStringToDate(text, picture), read);
  }
  if (kind == u'T' || kind == u't') {
    if (read.format.isEmpty()) read.format = hhmm;
  }
  if (!read.format.isEmpty() || !sample.isEmpty()) {
    if (t.size() == 5 && at(t, 3) == u':') sample = hhmm;
  }
  if (sample.isEmpty()) return result;
  const QString trimmed = oStrings->trim(t);
  if (sample.contains(u'h') || sample.contains(u'H')) return timeBySample(t, sample, read);
  if (sample == u"01:23") return writtenTime(oDates->TimeStringToTime(trimmed, hhmm), read);
  if (sample == u"1:23")
    return writtenTime(
        oDates->TimeStringToTime(trimmed, trimmed.size() == 4 ? QStringLiteral("H:mm")
                                                              : QStringLiteral("HH:mm")),
        read);
  if (sample == u"0123")
    return writtenTime(oDates->TimeStringToTime(trimmed, QStringLiteral("hhmm")), read);
  // Any other sample is a date picture; the day goes out by F, whose
  // default here is the time picture, as for the time samples.
  if (read.format.isEmpty()) read.format = hhmm;
  return writtenDate(oDates->DateStringToDate(trimmed, sample), read);
}

QString KonvertiereSetQSOStr(const QString& T, const DBFeld& column) {
  const QChar kind = oStrings->vqAnsichar2Char(column.typ);
  const QString format = qy::shortText(column.Format);
  if (kind == u'D')
    return oDates->DateToDateString(oDates->DateStringToDate(T, datePicture),
                                    column.anz == 6 ? QStringLiteral("YYMMDD")
                                                    : QStringLiteral("YYYYMMDD"));
  if (format.isEmpty()) return T;
  if (kind == u'T' || kind == u't') {
    if (!format.contains(u'h') && !format.contains(u'H')) return T;
    return oDates->TimeToTimeString(oDates->TimeStringToTime(T, hhmm), format);
  }
  return oDates->DateToDateString(oDates->DateStringToDate(T, datePicture), format);
}

}  // namespace qy::logbook
