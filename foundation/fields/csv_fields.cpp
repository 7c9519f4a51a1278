// Values of semicolon-separated lines.

#include "foundation/errors.h"
#include "foundation/strings/vqstrings.h"

using namespace Qt::StringLiterals;

namespace {
// Walks the columns of a CSV line from the left. Each column is its raw
// text; a column of a quoted line that starts right at a separator counts
// as not found.
class CsvColumns {
 public:
  explicit CsvColumns(const QString& s) : rest_(s) {
    if (s.contains(u"\";\""))
      form_ = Form::QuotedSemicolon;
    else if (s.contains(u"\",\""))
      form_ = Form::QuotedComma;
  }

  bool next(QStringView& raw, bool& found) {
    if (done_) return false;
    found = true;
    switch (form_) {
      case Form::Plain:
        take(rest_.indexOf(u';'), 0, 1, raw);
        break;
      case Form::QuotedComma:
        take(rest_.indexOf(u"\","), 1, 2, raw);
        break;
      case Form::QuotedSemicolon:
        if (!rest_.contains(u';')) {
          take(-1, 0, 0, raw);
        } else if (rest_.startsWith(u';')) {
          found = false;
          take(0, 0, 1, raw);
        } else if (!rest_.startsWith(u'"')) {
          take(rest_.indexOf(u';'), 0, 1, raw);
        } else {
          // A quoted value runs to the quote before the next quote-semicolon
          // and may hold semicolons itself.
          take(rest_.indexOf(u"\";", 1), 1, 2, raw);
        }
        break;
    }
    return true;
  }

 private:
  enum class Form { Plain, QuotedSemicolon, QuotedComma };

  // The column ends at separator position p (the last column when p < 0);
  // keep characters of the separator belong to the value, and the next
  // column starts skip characters after p.
  void take(qsizetype p, qsizetype keep, qsizetype skip, QStringView& raw) {
    if (p < 0) {
      raw = rest_;
      done_ = true;
      return;
    }
    raw = rest_.left(p + keep);
    rest_ = rest_.mid(p + skip);
  }

  QStringView rest_;
  Form form_ = Form::Plain;
  bool done_ = false;
};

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
}  // namespace

void ToStrings::FindeWertCSVPrim(int Spalte, const QString& s, QString& result, bool dotrim, bool& da) {
  result.clear();
  da = false;
  if (s.isEmpty() || Spalte < 1) return;
  CsvColumns columns(s);
  QStringView raw;
  bool found = false;
  for (int i = 1; i <= Spalte; ++i)
    if (!columns.next(raw, found)) return;
  if (!found) return;
  result = columnValue(raw, dotrim);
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
    QStringView raw;
    bool found = false;
    while (columns.next(raw, found)) values.append(found ? columnValue(raw, true) : QString());
    // The empty column behind a final separator is no column of its own.
    if (values.size() > Spalte && values.last().isEmpty()) values.removeLast();
  }
  while (values.size() < Spalte) values.append(QString());
  values[Spalte - 1] = wert;

  // A value holding ";" or a quote is read back whole only from a line of
  // quoted values.
  const bool quoted = std::any_of(values.cbegin(), values.cend(),
                                  [](const QString& v) { return v.contains(u';') || v.contains(u'"'); });
  s.clear();
  for (const QString& v : values) s += quoted ? u'"' + v + u"\";"_s : v + u';';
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
