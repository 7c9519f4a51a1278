// ADIF fields: <name:length[:type]>value.

#include <algorithm>
#include <charconv>
#include <iterator>

#include "foundation/strings/vqstrings.h"

using namespace Qt::StringLiterals;

namespace {

void putAdif(QChar*& out, QLatin1StringView text) {
  for (const char c : text) *out++ = QLatin1Char(c);
}

void putAdif(QChar*& out, QStringView text) {
  std::copy(text.begin(), text.end(), out);
  out += text.size();
}

// Appends <head:length[:typ]>value and a blank, the value trimmed; exports
// call this for every field of every record, so the field is written
// straight into r's buffer, grown once, with no piece built apart.
template <class Head>
void appendAdifField(ToStrings& strings, QString& r, Head head, const QString& wert, const QString& typ) {
  const QString value = strings.trim(wert);
  char digits[24];
  const qsizetype length = std::to_chars(digits, std::end(digits), value.size()).ptr - digits;
  const qsizetype old = r.size();
  r.resize(old + head.size() + length + value.size() + (typ.isEmpty() ? 0 : typ.size() + 1) + 4);
  QChar* out = r.data() + old;
  *out++ = u'<';
  putAdif(out, head);
  *out++ = u':';
  putAdif(out, QLatin1StringView(digits, length));
  if (!typ.isEmpty()) {
    *out++ = u':';
    putAdif(out, QStringView(typ));
  }
  *out++ = u'>';
  putAdif(out, QStringView(value));
  *out = u' ';
}

}  // namespace

QString ToStrings::StrADIFs(const QString& head, const QString& wert, const QString& typ) {
  QString r;
  r.reserve(head.size() + typ.size() + wert.size() + 8);
  appendAdifField(*this, r, head, wert, typ);
  return r;
}

void ToStrings::AppendADIFs(QString& r, QLatin1StringView head, const QString& wert, const QString& typ) {
  appendAdifField(*this, r, head, wert, typ);
}

QString ToStrings::FindeWertADIFs(const QString& strADIFVarName, const QString& strLine,
                                  const QString& strLineorig) {
  const qsizetype p = FastUpperCase(strLine).indexOf(u'<' + FastUpperCase(strADIFVarName) + u':');
  if (p < 0) return QString();
  const QString& line = strLineorig.isEmpty() ? strLine : strLineorig;
  // From the ":" before the length on.
  const QStringView field = QStringView(line).mid(std::min(p + 1 + strADIFVarName.size(), line.size()));
  const qsizetype close = field.indexOf(u'>');
  if (close < 0) return QString();
  const QStringView value = field.mid(close + 1);

  // The declared length decides where the value ends, so a value may hold
  // "<" and ">".
  bool ok = false;
  const int length = field.mid(1, close - 1).split(u':').first().toInt(&ok);
  if (ok && length >= 0) return trim(value.left(length).toString());
  const qsizetype next = value.indexOf(u'<');
  return trim(value.left(next < 0 ? value.size() : next).toString());
}
