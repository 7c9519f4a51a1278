// ADIF fields: <name:length[:type]>value.

#include "foundation/strings/vqstrings.h"

using namespace Qt::StringLiterals;

namespace {

// Appends <head:length[:typ]>value and a blank, the value trimmed; exports
// call this for every field of every record, so no piece is built apart.
template <class Head>
void appendAdifField(ToStrings& strings, QString& r, Head head, const QString& wert, const QString& typ) {
  const QString value = strings.trim(wert);
  r += u'<';
  r += head;
  r += u':';
  r += QString::number(value.size());
  if (!typ.isEmpty()) {
    r += u':';
    r += typ;
  }
  r += u'>';
  r += value;
  r += u' ';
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
