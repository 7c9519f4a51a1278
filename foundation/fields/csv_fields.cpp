// Values of semicolon-separated lines.

#include "foundation/errors.h"
#include "foundation/strings/vqstrings.h"

using namespace Qt::StringLiterals;

namespace {
// A value in double quotes at the start of text: a doubled quote inside
// stands for one quote, and the value ends at the quote that is followed
// by ";" or by the end of the text (a lone quote elsewhere is part of the
// value). Answers the position of that closing quote, or -1 when the value
// is not closed; value receives the text between the quotes.
qsizetype quotedValue(QStringView text, QString& value) {
  value.clear();
  for (qsizetype i = 1; i < text.size(); ++i) {
    if (text[i] == u'"') {
      if (i + 1 < text.size() && text[i + 1] == u'"') {
        value += u'"';
        ++i;
        continue;
      }
      if (i + 1 == text.size() || text[i + 1] == u';') return i;
    }
    value += text[i];
  }
  return -1;
}

// A line of one quoted value followed by ";", as SetzeWertCSV writes a
// line of one column that needs quotes.
bool isOneQuotedColumn(const QString& s) {
  QString value;
  return s.startsWith(u'"') && s.endsWith(u';') && quotedValue(s, value) == s.size() - 2;
}

// The value of a raw column: trimmed, one enclosing quote removed at each
// end; without dotrim a leading blank of a value longer than two
// characters stays.
QString columnValue(QStringView raw, bool dotrim) {
  const QString trimmed = oStrings->trim(raw.toString());
  const bool keepBlank = !dotrim && raw.startsWith(u' ') && trimmed.size() > 2;
  QStringView v(trimmed);
  if (v.startsWith(u'"')) v = v.mid(1);
  if (v.endsWith(u'"')) v.chop(1);
  const QString value = oStrings->trim(v.toString());
  if (value.isEmpty()) return value;
  return keepBlank ? u' ' + value : value;
}

// Walks the columns of a CSV line from the left. A column of a quoted line
// that starts right at a separator counts as not found. In a line of
// quoted values a value in quotes is taken exactly as it stands between
// them (blanks, ";" and doubled quotes included), so that every text
// SetzeWertCSV stores reads back unchanged; other values are trimmed.
class CsvColumns {
 public:
  explicit CsvColumns(const QString& s) : rest_(s) {
    if (s.contains(u"\";\"") || isOneQuotedColumn(s))
      form_ = Form::QuotedSemicolon;
    else if (s.contains(u"\",\""))
      form_ = Form::QuotedComma;
  }

  bool next(QString& value, bool& found, bool dotrim) {
    if (done_) return false;
    found = true;
    switch (form_) {
      case Form::Plain:
        value = columnValue(take(rest_.indexOf(u';'), 0, 1), dotrim);
        break;
      case Form::QuotedComma:
        value = columnValue(take(rest_.indexOf(u"\","), 1, 2), dotrim);
        break;
      case Form::QuotedSemicolon:
        if (rest_.startsWith(u'"')) {
          const qsizetype close = quotedValue(rest_, value);
          if (close >= 0)
            take(close + 1 < rest_.size() ? close + 1 : -1, 0, 1);
          else
            value = columnValue(take(-1, 0, 0), dotrim);  // never closed: the rest of the line
        } else if (!rest_.contains(u';')) {
          value = columnValue(take(-1, 0, 0), dotrim);
        } else if (rest_.startsWith(u';')) {
          found = false;
          value.clear();
          take(0, 0, 1);
        } else {
          value = columnValue(take(rest_.indexOf(u';'), 0, 1), dotrim);
        }
        break;
    }
    return true;
  }

 private:
  enum class Form { Plain, QuotedSemicolon, QuotedComma };

  // The column ends at separator position p (the last column when p < 0);
  // keep characters of the separator belong to the raw column, and the
  // next column starts skip characters after p.
  QStringView take(qsizetype p, qsizetype keep, qsizetype skip) {
    if (p < 0) {
      done_ = true;
      return rest_;
    }
    const QStringView raw = rest_.left(p + keep);
    rest_ = rest_.mid(p + skip);
    return raw;
  }

  QStringView rest_;
  Form form_ = Form::Plain;
  bool done_ = false;
};

// Whether a value must be written in quotes to read back as it is: it holds
// ";" or a quote, or characters that trimming would remove at its ends.
bool needsQuotes(const QString& v) {
  return v.contains(u';') || v.contains(u'"') || oStrings->trim(v).size() != v.size();
}
}  // namespace

void ToStrings::FindeWertCSVPrim(int Spalte, const QString& s, QString& result, bool dotrim, bool& da) {
  result.clear();
  da = false;
  if (s.isEmpty() || Spalte < 1) return;
  CsvColumns columns(s);
  QString value;
  bool found = false;
  for (int i = 1; i <= Spalte; ++i)
    if (!columns.next(value, found, dotrim)) return;
  if (!found) return;
  result = value;
  da = true;
}

QString ToStrings::FindeWertCSV(int Spalte, const QString& s, bool dotrim) {
  QString result;
  bool da = false;
  FindeWertCSVPrim(Spalte, s, result, dotrim, da);
  return result;
}

QString ToStrings::FindeWertCSVFast(int Spalte, const QString& s) {
  if (Spalte < 1) return QString();
  qsizetype from = 0;
  for (int i = 1; i < Spalte; ++i) {
    const qsizetype p = s.indexOf(u';', from);
    if (p < 0) return QString();
    from = p + 1;
  }
  const qsizetype end = s.indexOf(u';', from);
  return s.mid(from, end < 0 ? -1 : end - from);
}

void ToStrings::SetzeWertCSV(int Spalte, const QString& wert, QString& s) {
  if (Spalte < 1) return;
  QStringList values;
  if (!s.isEmpty()) {
    CsvColumns columns(s);
    QString value;
    bool found = false;
    while (columns.next(value, found, true)) values.append(found ? value : QString());
    // The empty column behind a final separator is no column of its own.
    if (values.size() > Spalte && values.last().isEmpty()) values.removeLast();
  }
  while (values.size() < Spalte) values.append(QString());
  values[Spalte - 1] = wert;

  // A value that plain columns would cut or trim is read back whole only
  // from a line of quoted values, with its quotes doubled.
  const bool quoted = std::any_of(values.cbegin(), values.cend(), needsQuotes);
  s.clear();
  for (const QString& v : values)
    s += quoted ? u'"' + QString(v).replace(u'"', u"\"\""_s) + u"\";"_s : v + u';';
}

std::int32_t ToStrings::GetIntCSV(int Spalte, const QString& s) {
  QString v = FindeWertCSV(Spalte, s, true);
  if (const qsizetype p = v.indexOf(u'.'); p >= 0) v.remove(p, 1);
  if (v.contains(u',') || !IstZahl(v, false)) return 0;
  try {
    return StrToInt(v);
  } catch (const qy::ConversionError&) {
    return 0;
  }
}

double ToStrings::GetFloatCSV(int i, const QString& s) {
  QString v = FindeWertCSV(i, s, true).replace(u'.', u',');
  if (!IstZahl(v, false)) return 0;
  if (const qsizetype p = v.indexOf(u' '); p > 0) v.truncate(p);
  try {
    return StrToFloat(v);
  } catch (const qy::ConversionError&) {
    return 0;
  }
}
