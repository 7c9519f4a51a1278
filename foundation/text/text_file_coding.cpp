#include "foundation/text/text_file_coding.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include "foundation/text/cp1252.h"
#include "foundation/trace/protokoll.h"

using namespace Qt::StringLiterals;

namespace qy::textfile {

namespace {

// What the bytes of a record are written in. undecided: ASCII up to a
// byte at the very end of the file that would begin a UTF-8 character:
// the rest of that character cut off, or a letter of Windows-1252.
enum class Kind { ascii, utf8, other, undecided };

// The length of the UTF-8 sequence that begins at p with a byte above
// ASCII: 2 to 4; 0 where the bytes are none (an overlong form, a
// surrogate, a byte no sequence begins with); -1 where end comes inside a
// sequence that is valid so far.
int sequenceAt(const uchar* p, const uchar* end) {
  const uchar first = *p;
  int length = 0;
  uchar low = 0x80, high = 0xbf;
  if (first >= 0xc2 && first <= 0xdf) {
    length = 2;
  } else if (first >= 0xe0 && first <= 0xef) {
    length = 3;
    if (first == 0xe0) low = 0xa0;
    if (first == 0xed) high = 0x9f;
  } else if (first >= 0xf0 && first <= 0xf4) {
    length = 4;
    if (first == 0xf0) low = 0x90;
    if (first == 0xf4) high = 0x8f;
  } else {
    return 0;
  }
  for (int i = 1; i < length; ++i) {
    if (p + i >= end) return -1;
    if (p[i] < (i == 1 ? low : 0x80) || p[i] > (i == 1 ? high : 0xbf)) return 0;
  }
  return length;
}

// What bytes are written in; at the end of a file (fileEnd) a character
// cut off there tells nothing, where other characters tell UTF-8.
Kind kindOf(QByteArrayView bytes, bool fileEnd) {
  const auto* p = reinterpret_cast<const uchar*>(bytes.data());
  const uchar* end = p + bytes.size();
  Kind kind = Kind::ascii;
  while (p < end) {
    if (*p < 0x80) {
      ++p;
      continue;
    }
    const int length = sequenceAt(p, end);
    if (length < 0 && fileEnd) return kind == Kind::ascii ? Kind::undecided : kind;
    if (length <= 0) return Kind::other;
    kind = Kind::utf8;
    p += length;
  }
  return kind;
}

// Bytes read as UTF-8, a character cut off at their end left out: a
// decoder that keeps its state waits for the rest of it instead of reading
// a replacement mark.
QString fromUtf8(QByteArrayView bytes) { return QStringDecoder(QStringConverter::Utf8).decode(bytes); }

QString decodedAs(QByteArrayView bytes, bool utf8) {
  return utf8 ? fromUtf8(bytes) : cp1252::decode(bytes.data(), bytes.size());
}

// A UTF-8 byte-order mark: at the start of a file, and where a file was
// joined from several, at the start of each part.
constexpr QByteArrayView utf8Mark = "\xEF\xBB\xBF";

}  // namespace

DecodedRecords decodeRecords(const QByteArray& bytes, QByteArrayView recordEnd) {
  DecodedRecords read;
  if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    read.encoding = bytes.startsWith("\xFF\xFE") ? Encoding::Utf16LE : Encoding::Utf16BE;
    read.text = QStringDecoder(read.encoding == Encoding::Utf16LE ? QStringConverter::Utf16LE
                                                                  : QStringConverter::Utf16BE)
                    .decode(QByteArrayView(bytes).sliced(2));
    // The marks of further files joined to the first are no text.
    read.text.remove(QChar(0xFEFF));
    return read;
  }
  const bool mark = bytes.startsWith(utf8Mark);
  QByteArrayView body = QByteArrayView(bytes).sliced(mark ? 3 : 0);
  // The marks of further files joined to the first (each at the start of
  // its part, or glued to the line before where that has no line end) are
  // no text.
  QByteArray withoutMarks;
  if (body.indexOf(utf8Mark) >= 0) {
    withoutMarks = body.toByteArray().replace(utf8Mark, QByteArrayView());
    body = withoutMarks;
  }
  // The records and what each is written in.
  struct Record {
    QByteArrayView bytes;
    Kind kind;
  };
  std::vector<Record> records;
  int utf8 = 0, other = 0;
  const QLatin1StringView text(body.data(), body.size()), end(recordEnd.data(), recordEnd.size());
  for (qsizetype from = 0; from < body.size();) {
    const qsizetype found = text.indexOf(end, from, Qt::CaseInsensitive);
    const qsizetype to = found < 0 ? body.size() : found + end.size();
    const QByteArrayView record = body.sliced(from, to - from);
    const Kind kind = kindOf(record, to == body.size());
    utf8 += kind == Kind::utf8;
    other += kind == Kind::other;
    records.push_back({record, kind});
    from = to;
  }
  const bool fileUtf8 = utf8 > other || (utf8 == other && mark);
  read.encoding = !fileUtf8 ? Encoding::Ansi : mark ? Encoding::Utf8 : Encoding::Utf8WithoutMark;
  // Most files are written in one encoding: read whole.
  const bool undecidedEnd = !records.empty() && records.back().kind == Kind::undecided;
  if ((fileUtf8 ? other + int(undecidedEnd) : utf8) == 0) {
    read.text = decodedAs(body, fileUtf8);
    return read;
  }
  // A record read as UTF-8 leaves a character cut off at the file's end
  // out; an undecided one is read as written, each byte a letter of
  // Windows-1252, and told as a record in another encoding in a UTF-8
  // file.
  for (const Record& record : records) {
    const bool recordUtf8 = record.kind == Kind::ascii ? fileUtf8 : record.kind == Kind::utf8;
    const qsizetype from = read.text.size();
    read.text += decodedAs(record.bytes, recordUtf8);
    if (recordUtf8 != fileUtf8)
      read.otherRecords.push_back({from, read.text.size(), recordUtf8 ? Encoding::Utf8WithoutMark : Encoding::Ansi});
  }
  if (undecidedEnd && fileUtf8)
    Protokoll(u"Textdatei: das Ende ohne Zeilenende, UTF-8 abgeschnitten oder Windows-1252, wie geschrieben "
              u"gelesen: „"_s +
              QStringView(read.text).sliced(read.otherRecords.back().from).trimmed().right(40).toString() + u'“');
  return read;
}

QString decode(const QByteArray& bytes, Encoding* encoding) {
  DecodedRecords read = decodeRecords(bytes);
  if (encoding) *encoding = read.encoding;
  return std::move(read.text);
}

QByteArray encodeLines(const QStringList& lines, Encoding encoding) {
  QString text;
  for (const QString& line : lines) text += line + u"\r\n"_s;
  switch (encoding) {
    case Encoding::Ansi:
      return cp1252::encode(text);
    case Encoding::Utf8:
      return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case Encoding::Utf8WithoutMark:
      return text.toUtf8();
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

bool isMultiByteUtf8(const QByteArray& bytes) { return kindOf(bytes, false) == Kind::utf8; }

}  // namespace qy::textfile
