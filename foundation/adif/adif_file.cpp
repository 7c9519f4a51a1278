#include "foundation/adif/adif_file.h"

#include <QRegularExpression>
#include <algorithm>

#include "foundation/text/control_characters.h"
#include "foundation/text/cp1252.h"
#include "foundation/text/text_file_coding.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace {

// No entry field of the log holds more; fields with a maximum length cut
// further when the value is set.
constexpr qsizetype adifMaxValueLength = 40;

bool onlyBlanks(QStringView line) {
  return std::all_of(line.begin(), line.end(), [](QChar ch) { return ch.unicode() <= u' '; });
}

bool isNameCharacter(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Whether a whole tag, "<" name [":" length [":" type]] ">", begins at
// position p of text; field (when given) receives whether it is a field's
// tag: one that gives its value's length, or the record's or header's end.
// A tag of another shape ("<GRIN>" in a comment) is text inside a value
// read by its length.
bool tagAt(QStringView text, qsizetype p, bool* field = nullptr) {
  qsizetype i = p + 1;
  const qsizetype n = text.size();
  const qsizetype nameStart = i;
  while (i < n && isNameCharacter(text[i])) ++i;
  if (i == nameStart) return false;
  const QStringView name = text.sliced(nameStart, i - nameStart);
  bool length = false;
  if (i < n && text[i] == u':') {
    const qsizetype digits = ++i;
    while (i < n && text[i].isDigit()) ++i;
    if (i == digits) return false;
    length = true;
    if (i < n && text[i] == u':') {
      ++i;
      while (i < n && text[i].isLetter()) ++i;
    }
  }
  if (field)
    *field = length || name.compare(u"EOR", Qt::CaseInsensitive) == 0 || name.compare(u"EOH", Qt::CaseInsensitive) == 0;
  return i < n && text[i] == u'>';
}

bool holdsFieldTag(QStringView text, qsizetype from, qsizetype to) {
  for (qsizetype p = text.indexOf(u'<', from); p >= 0 && p < to; p = text.indexOf(u'<', p + 1)) {
    bool field = false;
    if (tagAt(text, p, &field) && field) return true;
  }
  return false;
}

// The end of a value of length characters from start; -1 past the text.
qsizetype characterEnd(QStringView text, qsizetype start, qint64 length) {
  return length <= text.size() - start ? start + qsizetype(length) : -1;
}

// The end of a value of length UTF-8 bytes from start; -1 where no
// character ends there.
qsizetype byteEnd(QStringView text, qsizetype start, qint64 length) {
  qint64 bytes = 0;
  qsizetype i = start;
  while (i < text.size() && bytes < length) {
    const char16_t u = text[i].unicode();
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      bytes += 4;
      i += 2;
      continue;
    }
    bytes += u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
    ++i;
  }
  return bytes == length ? i : -1;
}

// The end of a value of length units from start, counted as the file
// counts them.
qsizetype unitEnd(QStringView text, qsizetype start, qint64 length, bool bytes) {
  return bytes ? byteEnd(text, start, length) : characterEnd(text, start, length);
}

// Whether position end of text ends a word: white space, a whole tag or
// the text's end follows. A "<" that begins no tag is a character of the
// value.
bool wordEndsAt(QStringView text, qsizetype end) {
  return end >= text.size() || text[end].isSpace() || (text[end] == u'<' && tagAt(text, end));
}

// Whether a value from start to end fits: it ends where a word ends, and
// it holds no field's tag.
bool fitsAt(QStringView text, qsizetype start, qsizetype end) {
  return end >= 0 && wordEndsAt(text, end) && !holdsFieldTag(text, start, end);
}

// Whether a value from start to end fits and leaves nothing but blanks
// before the next "<": the whole value, not one that a wrong unit ends
// early ("ÄÄ" of "ÄÄ X").
bool wholeAt(QStringView text, qsizetype start, qsizetype end) {
  if (!fitsAt(text, start, end)) return false;
  const qsizetype next = text.indexOf(u'<', end);
  return onlyBlanks(text.sliced(end, (next < 0 ? text.size() : next) - end));
}

// The end of a value whose tag gives length, counted in bytes or not; -1
// where the length does not fit. The value is as long as its tag says:
// text after it up to the next field (a note another logger writes
// between fields) belongs to no value. In a UTF-8 record (utf8) a length
// is read in the other unit than its file's where only that ends the
// value right before the next field, or, with text following, where only
// that ends it where a word ends: one program counts characters where
// the file counts bytes ("ÄÄ X"). A length that ends inside a word reads
// the word to its end; one that runs past the text or over a field's tag
// does not fit.
qsizetype valueEnd(QStringView text, qsizetype start, qint64 length, bool bytes, bool utf8) {
  qsizetype end = unitEnd(text, start, length, bytes);
  if (utf8) {
    const qsizetype other = unitEnd(text, start, length, !bytes);
    if (!wholeAt(text, start, end) && wholeAt(text, start, other)) return other;
    if (!fitsAt(text, start, end) && fitsAt(text, start, other)) return other;
  }
  if (end < 0 || holdsFieldTag(text, start, end)) return -1;
  while (!wordEndsAt(text, end)) ++end;
  return holdsFieldTag(text, start, end) ? -1 : end;
}

// A tag that declares a length: its name, the length and the type.
const QRegularExpression& lengthTag() {
  static const QRegularExpression pattern(u"<([A-Za-z0-9_]+):(\\d+)(:[A-Za-z]*)?>"_s);
  return pattern;
}

// Whether the lengths of a UTF-8 file's tags count bytes: of the values
// whose end differs by the unit (those holding other letters than ASCII),
// more are whole as bytes than as characters; where as many are, at
// least as many fit as bytes as fit as characters. One answer for the
// whole file, so that no value is read in the other unit where it happens
// to fit that way too.
bool lengthsCountBytes(const QString& text) {
  if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) return true;
  int asBytes = 0, asCharacters = 0, wholeAsBytes = 0, wholeAsCharacters = 0;
  for (const QRegularExpressionMatch& m : lengthTag().globalMatch(text)) {
    const qsizetype start = m.capturedEnd();
    const qint64 length = m.capturedView(2).toLongLong();
    const qsizetype byEnd = byteEnd(text, start, length), charEnd = characterEnd(text, start, length);
    if (byEnd == charEnd) continue;
    asBytes += fitsAt(text, start, byEnd);
    asCharacters += fitsAt(text, start, charEnd);
    wholeAsBytes += wholeAt(text, start, byEnd);
    wholeAsCharacters += wholeAt(text, start, charEnd);
  }
  if (wholeAsBytes != wholeAsCharacters) return wholeAsBytes > wholeAsCharacters;
  return asBytes >= asCharacters;
}

bool isControl(QChar c) { return c.category() == QChar::Other_Control && c != u'\t'; }

// A letter in capitals, where the stored records' code page has the
// capital or lacks the letter itself.
QChar capital(QChar c) {
  if (c.unicode() < 0x80) return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c;
  const QChar upper = c.toUpper();
  if (upper == c || cp1252::encodeChar(upper) != '?' || cp1252::encodeChar(c) == '?') return upper;
  return c;
}

QString cannotImport(const QString& reason) { return u"Die Datei kann nicht importiert werden: "_s + reason; }

// The line that names the record a file is cut inside, record number
// number whose text rest holds: its call where the file gives it whole, and
// whether the file ends inside a value (one whose length runs past the end
// of the file) or after it, before the record's "<EOR>".
QString cutRecordLine(const QString& rest, qsizetype number, bool bytes) {
  QString tag;
  for (const QRegularExpressionMatch& m : lengthTag().globalMatch(rest)) {
    const QString after = rest.mid(m.capturedEnd());
    const qint64 left = bytes ? after.toUtf8().size() : after.size();
    tag = left < m.captured(2).toLongLong() ? m.captured(1).toUpper() : QString();
  }
  const QString call = tag == u"CALL" ? QString() : AdifRecord(rest, bytes).value(u"CALL"_s);
  const QString record = u"Datensatz "_s + QString::number(number) + (call.isEmpty() ? QString() : u" ("_s + call + u')');
  const QString where = tag.isEmpty() ? u"vor seinem <EOR>"_s : u"im Wert von "_s + tag;
  return record + u" nicht importiert: die Datei endet "_s + where + u", sie ist wohl unvollständig."_s;
}

}  // namespace

QString adifValueText(QStringView raw) {
  QString s = withoutControlCharacters(raw.toString());
  // A letter written with a separate accent (as some systems write them)
  // becomes the one letter the code page has.
  if (std::any_of(s.begin(), s.end(), [](QChar c) { return c.unicode() >= 0x300; }))
    s = s.normalized(QString::NormalizationForm_C);
  for (QChar& c : s) c = capital(c);
  return s.trimmed().left(adifMaxValueLength);
}

QStringList adifRecordTexts(const QString& text, QString* rest, std::vector<qsizetype>* ends) {
  QStringList records;
  std::vector<qsizetype> recordEnds;
  QString pending;
  for (qsizetype next = 0; next < text.size();) {
    qsizetype lineEnd = next;
    while (lineEnd < text.size() && text[lineEnd] != u'\r' && text[lineEnd] != u'\n') ++lineEnd;
    qsizetype lineStart = next;
    QStringView line = QStringView(text).sliced(lineStart, lineEnd - lineStart);
    next = lineEnd;
    if (next < text.size() && text[next] == u'\r') ++next;
    if (next < text.size() && text[next] == u'\n') ++next;
    if (line.startsWith(u'#')) continue;
    // The header ends: its text is no record. The records before it stay,
    // those of another file joined in front of this one's header.
    if (const qsizetype eoh = line.indexOf(u"<EOH>"_s, 0, Qt::CaseInsensitive); eoh >= 0) {
      pending.clear();
      line = line.sliced(eoh + 5);
      lineStart += eoh + 5;
    }
    if (onlyBlanks(line)) continue;
    // What pending holds from earlier lines: a place in pending lies that
    // much before its place in this line.
    qsizetype earlier = pending.size();
    pending += line;
    // Every "<EOR>" ends a record, also several on one line.
    for (qsizetype p = pending.indexOf(u"<EOR>"_s, 0, Qt::CaseInsensitive); p >= 0;
         p = pending.indexOf(u"<EOR>"_s, 0, Qt::CaseInsensitive)) {
      records << pending.left(p + 5);
      recordEnds.push_back(lineStart + p + 5 - earlier);
      pending.remove(0, p + 5);
      earlier -= p + 5;
    }
  }
  if (rest) *rest = pending;
  if (ends) *ends = std::move(recordEnds);
  return records;
}

AdifRecord::AdifRecord(QStringView text, bool bytes, bool utf8) {
  qsizetype pos = 0;
  for (qsizetype open = text.indexOf(u'<'); open >= 0; open = text.indexOf(u'<', pos)) {
    const qsizetype close = text.indexOf(u'>', open + 1);
    if (close < 0) break;
    const qsizetype next = text.indexOf(u'<', open + 1);
    // A "<" before the tag's ">" breaks the tag: read on from there.
    if (next >= 0 && next < close) {
      pos = next;
      continue;
    }
    const QStringView tag = text.mid(open + 1, close - open - 1);
    const qsizetype colon = tag.indexOf(u':');
    const QString name = (colon < 0 ? tag : tag.left(colon)).trimmed().toString().toUpper();
    const qsizetype start = close + 1;
    qsizetype end = -1;
    if (colon >= 0) {
      QStringView lengthText = tag.mid(colon + 1);
      if (const qsizetype type = lengthText.indexOf(u':'); type >= 0) lengthText = lengthText.left(type);
      bool ok = false;
      const qint64 length = lengthText.trimmed().toLongLong(&ok);
      if (ok && length >= 0) end = valueEnd(text, start, length, bytes, utf8);
    }
    if (end < 0) {
      end = text.indexOf(u'<', start);
      if (end < 0) end = text.size();
    }
    const QStringView raw = text.mid(start, end - start);
    if (controlCharacterTag_.isEmpty() && std::any_of(raw.begin(), raw.end(), isControl))
      controlCharacterTag_ = name;
    if (!name.isEmpty()) fields_.push_back({name, adifValueText(raw)});
    pos = end;
  }
}

QStringList AdifRecord::tagNames() const {
  QStringList names;
  names.reserve(qsizetype(fields_.size()));
  for (const Field& f : fields_) names << f.name;
  return names;
}

QStringList AdifRecord::tagsWithValue() const {
  QStringList names;
  for (const Field& f : fields_)
    if (!f.value.isEmpty()) names << f.name;
  return names;
}

QString AdifRecord::value(const QString& tag) const {
  for (const Field& f : fields_)
    if (f.name == tag) return f.value;
  return {};
}

QStringList AdifRecord::values(const QString& tag) const {
  QStringList found;
  for (const Field& f : fields_)
    if (f.name == tag) found << f.value;
  return found;
}

std::vector<AdifRecord> adifRecords(const QString& text, bool utf8) {
  const bool bytes = utf8 && lengthsCountBytes(text);
  std::vector<AdifRecord> records;
  for (const QString& record : adifRecordTexts(text)) records.emplace_back(record, bytes, utf8);
  return records;
}

AdifFileContents readAdifFile(const QByteArray& bytes) {
  AdifFileContents z;
  if (std::all_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) <= ' '; })) {
    z.fault = cannotImport(u"sie ist leer."_s);
    return z;
  }
  // Each record in the encoding it is written in: another program may
  // have appended records in its own.
  const textfile::DecodedRecords decoded = textfile::decodeRecords(bytes, "<EOR>");
  const QString& text = decoded.text;
  QString rest;
  std::vector<qsizetype> ends;
  const QStringList texts = adifRecordTexts(text, &rest, &ends);
  if (texts.isEmpty()) {
    z.fault = cannotImport(u"sie enthält keine ADIF-Datensätze (keinen, der mit <EOR> endet)."_s);
    return z;
  }
  const auto isUtf8 = [](textfile::Encoding e) {
    return e == textfile::Encoding::Utf8 || e == textfile::Encoding::Utf8WithoutMark;
  };
  const bool fileUtf8 = isUtf8(decoded.encoding);
  const bool anyUtf8 = fileUtf8 || std::any_of(decoded.otherRecords.begin(), decoded.otherRecords.end(),
                                               [&](const auto& other) { return isUtf8(other.encoding); });
  // The lengths of a UTF-8 record's tags count bytes or characters, one
  // answer for the file; a Windows-1252 record's count both alike.
  const bool lengthBytes = anyUtf8 && lengthsCountBytes(text);
  // The record of the file that ends at a place in text, when it is read
  // in another encoding than the file.
  auto other = decoded.otherRecords.begin();
  const auto otherAt = [&](qsizetype end) -> const textfile::DecodedRecords::Span* {
    while (other != decoded.otherRecords.end() && other->to < end) ++other;
    return other != decoded.otherRecords.end() && other->from < end ? &*other : nullptr;
  };
  z.records.reserve(std::size_t(texts.size()));
  for (qsizetype i = 0; i < texts.size(); ++i) {
    const textfile::DecodedRecords::Span* own = otherAt(ends[std::size_t(i)]);
    const bool utf8 = own ? isUtf8(own->encoding) : fileUtf8;
    AdifRecord& read = z.records.emplace_back(texts[i], lengthBytes && utf8, utf8);
    if (own) read.otherEncoding = isUtf8(own->encoding) ? u"UTF-8"_s : u"Windows-1252"_s;
    if (!read.controlCharacterTag().isEmpty()) {
      z.fault = cannotImport(u"im Datensatz %1 enthält der Wert von %2 Steuerzeichen."_s.arg(
          QString::number(z.records.size()), read.controlCharacterTag()));
      z.records.clear();
      return z;
    }
  }
  // A file cut inside its last record (another program still writing
  // it): its whole records are read, the cut one is named.
  if (rest.contains(u'<')) {
    const textfile::DecodedRecords::Span* own = otherAt(text.size());
    z.cutRecord = cutRecordLine(rest, texts.size() + 1, lengthBytes && (own ? isUtf8(own->encoding) : fileUtf8));
  }
  return z;
}

}  // namespace qy
