#include "foundation/text/text_file_coding.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

#include "foundation/text/cp1252.h"

using namespace Qt::StringLiterals;

namespace qy::textfile {

QString decode(const QByteArray& bytes, Encoding* encoding) {
  Encoding found = Encoding::Ansi;
  QString text;
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    // Some programs put the mark in front of Windows-1252 text: bytes that
    // are no UTF-8 are read as what they are, not as replacement marks.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    text = utf8.decode(QByteArrayView(bytes).sliced(3));
    if (utf8.hasError())
      text = cp1252::decode(bytes.constData() + 3, bytes.size() - 3);
    else
      found = Encoding::Utf8;
  } else if (bytes.startsWith("\xFF\xFE")) {
    found = Encoding::Utf16LE;
    text = QStringDecoder(QStringConverter::Utf16LE).decode(bytes.mid(2));
  } else if (bytes.startsWith("\xFE\xFF")) {
    found = Encoding::Utf16BE;
    text = QStringDecoder(QStringConverter::Utf16BE).decode(bytes.mid(2));
  } else {
    text = cp1252::decode(bytes);
  }
  if (encoding) *encoding = found;
  return text;
}

QByteArray encodeLines(const QStringList& lines, Encoding encoding) {
  QString text;
  for (const QString& line : lines) text += line + u"\r\n"_s;
  switch (encoding) {
    case Encoding::Ansi:
      return cp1252::encode(text);
    case Encoding::Utf8:
      return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case Encoding::Utf16LE:
      return QByteArray("\xFF\xFE") + QStringEncoder(QStringConverter::Utf16LE).encode(text);
    case Encoding::Utf16BE:
      return QByteArray("\xFE\xFF") + QStringEncoder(QStringConverter::Utf16BE).encode(text);
  }
  return {};
}

QStringList splitLines(const QString& text) {
  QStringList lines;
  qsizetype from = 0;
  while (from < text.size()) {
    qsizetype end = from;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
    lines.append(text.mid(from, end - from));
    if (end < text.size() && text[end] == u'\r') ++end;
    if (end < text.size() && text[end] == u'\n') ++end;
    from = end;
  }
  return lines;
}

bool isMultiByteUtf8(const QByteArray& bytes) {
  if (std::none_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
    return false;
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  const QString decoded = utf8.decode(bytes);
  return !utf8.hasError();
}

}  // namespace qy::textfile
