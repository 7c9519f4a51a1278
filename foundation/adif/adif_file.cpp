#include "foundation/adif/adif_file.h"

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

// A tag as ADIF writes one: "<" name [":" length [":" type]] ">". The
// name holds any character but , : < > { } and neither begins nor ends
// with a blank; the length is a number, blanks and a sign around its
// digits read as other loggers write them ("<QTH: 5>", "<QTH:+5>"). The
// record loop and the end of a value read tags through this alone.
struct Tag {
  // Where the tag ends, after its ">"; -1 where no tag begins at the place.
  qsizetype end = -1;
  QStringView name;
  // Whether it gives a length, and the length it gives (-1: a negative
  // one, which gives none).
  bool hasLength = false;
  qint64 length = -1;
  // A field's tag: one that gives its value's length, or the record's or
  // header's end. A tag of another shape ("<GRIN>" in a comment) is text
  // inside a value read by its length.
  bool isField() const {
    return end >= 0 && (hasLength || name.compare(u"EOR", Qt::CaseInsensitive) == 0 ||
                        name.compare(u"EOH", Qt::CaseInsensitive) == 0);
  }
};

bool notInName(QChar c) { return c == u',' || c == u'<' || c == u'{' || c == u'}'; }

Tag tagAt(QStringView text, qsizetype p) {
  Tag tag;
  const qsizetype n = text.size();
  qsizetype i = p + 1;
  while (i < n && text[i] != u':' && text[i] != u'>') {
    if (notInName(text[i])) return tag;
    ++i;
  }
  if (i >= n) return tag;
  const QStringView name = text.sliced(p + 1, i - p - 1);
  if (name.isEmpty() || name.front().isSpace() || name.back().isSpace()) return tag;
  if (text[i] == u':') {
    const qsizetype specStart = ++i;
    while (i < n && text[i] != u'>') {
      if (text[i] == u'<') return tag;
      ++i;
    }
    if (i >= n) return tag;
    QStringView lengthText = text.sliced(specStart, i - specStart);
    if (const qsizetype type = lengthText.indexOf(u':'); type >= 0) lengthText = lengthText.left(type);
    lengthText = lengthText.trimmed();
    if (lengthText.startsWith(u'+')) lengthText = lengthText.sliced(1);
    const bool negative = lengthText.startsWith(u'-');
    if (negative) lengthText = lengthText.sliced(1);
    if (lengthText.isEmpty() || !std::all_of(lengthText.begin(), lengthText.end(), [](QChar c) { return c.isDigit(); }))
      return tag;
    bool ok = false;
    const qint64 length = lengthText.toLongLong(&ok);
    tag.hasLength = true;
    tag.length = ok && !negative ? length : -1;
  }
  tag.name = name;
  tag.end = i + 1;
  return tag;
}

// The place of the first field's tag at or after from; the text's end
// where none follows.
qsizetype nextFieldTag(QStringView text, qsizetype from) {
  for (qsizetype p = text.indexOf(u'<', from); p >= 0; p = text.indexOf(u'<', p + 1))
    if (tagAt(text, p).isField()) return p;
  return text.size();
}

// The end of a value of length characters from start; -1 past limit,
// where the next field's tag begins.
qsizetype characterEnd(qsizetype start, qint64 length, qsizetype limit) {
  return length <= limit - start ? start + qsizetype(length) : -1;
}

// The end of a value of length UTF-8 bytes from start; -1 where no
// character ends there before limit.
qsizetype byteEnd(QStringView text, qsizetype start, qint64 length, qsizetype limit) {
  qint64 bytes = 0;
  qsizetype i = start;
  while (i < limit && bytes < length) {
    const char16_t u = text[i].unicode();
    if (text[i].isHighSurrogate() && i + 1 < limit && text[i + 1].isLowSurrogate()) {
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
// counts them; -1 past limit.
qsizetype unitEnd(QStringView text, qsizetype start, qint64 length, bool bytes, qsizetype limit) {
  return bytes ? byteEnd(text, start, length, limit) : characterEnd(start, length, limit);
}

// Whether position end of text ends a word: white space, a whole tag or
// the text's end follows. A "<" that begins no tag is a character of the
// value.
bool wordEndsAt(QStringView text, qsizetype end) {
  return end >= text.size() || text[end].isSpace() || (text[end] == u'<' && tagAt(text, end).end >= 0);
}

// Whether a value ending at end fits: it ends where a word ends (before
// the next field's tag: ends past it are -1).
bool fitsAt(QStringView text, qsizetype end) { return end >= 0 && wordEndsAt(text, end); }

// Whether a value ending at end fits and leaves nothing but blanks before
// the next "<": the whole value, not one that a wrong unit ends early
// ("ÄÄ" of "ÄÄ X").
bool wholeAt(QStringView text, qsizetype end) {
  if (!fitsAt(text, end)) return false;
  const qsizetype next = text.indexOf(u'<', end);
  return onlyBlanks(text.sliced(end, (next < 0 ? text.size() : next) - end));
}

// The end of a value whose tag gives length, counted in bytes or not; -1
// where the length does not fit. limit: where the next field's tag
// begins, which no value holds. The value is as long as its tag says:
// text after it up to the next field (a note another logger writes
// between fields) belongs to no value. In a UTF-8 record (utf8) a length
// is read in the other unit than its file's where only that ends the
// value right before the next field, or, with text following, where only
// that ends it where a word ends: one program counts characters where
// the file counts bytes ("ÄÄ X"). A length that ends inside a word reads
// the word to its end; one that runs over the next field's tag does not
// fit. Nothing past limit is looked at, so that a record reads in the
// time of its text whatever lengths its tags declare.
qsizetype valueEnd(QStringView text, qsizetype start, qint64 length, bool bytes, bool utf8, qsizetype limit) {
  qsizetype end = unitEnd(text, start, length, bytes, limit);
  if (utf8) {
    const qsizetype other = unitEnd(text, start, length, !bytes, limit);
    if (!wholeAt(text, end) && wholeAt(text, other)) return other;
    if (!fitsAt(text, end) && fitsAt(text, other)) return other;
  }
  if (end < 0) return -1;
  // A word ends at the next field's tag at the latest.
  while (!wordEndsAt(text, end)) ++end;
  return end;
}

// Calls f(tag, start, limit) for every field's tag of text that gives a
// length, in order: the tag, where its value starts and where the next
// field's tag begins.
template <typename F>
void forEachLengthTag(QStringView text, F f) {
  for (qsizetype p = nextFieldTag(text, 0); p < text.size();) {
    const Tag tag = tagAt(text, p);
    const qsizetype limit = nextFieldTag(text, tag.end);
    if (tag.length >= 0) f(tag, tag.end, limit);
    p = limit;
  }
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
  forEachLengthTag(text, [&](const Tag& tag, qsizetype start, qsizetype limit) {
    const qsizetype byEnd = byteEnd(text, start, tag.length, limit), charEnd = characterEnd(start, tag.length, limit);
    if (byEnd == charEnd) return;
    asBytes += fitsAt(text, byEnd);
    asCharacters += fitsAt(text, charEnd);
    wholeAsBytes += wholeAt(text, byEnd);
    wholeAsCharacters += wholeAt(text, charEnd);
  });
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
  forEachLengthTag(rest, [&](const Tag& t, qsizetype start, qsizetype) {
    const QStringView after = QStringView(rest).sliced(start);
    const qint64 left = bytes ? after.toUtf8().size() : after.size();
    tag = left < t.length ? t.name.toString().toUpper() : QString();
  });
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
    const qsizetype earlier = pending.size();
    pending += line;
    // Every "<EOR>" ends a record, also several on one line; what the
    // records took goes at once, so that a file of one line reads in the
    // time of its text.
    qsizetype taken = 0;
    for (qsizetype p = pending.indexOf(u"<EOR>"_s, std::max<qsizetype>(0, earlier - 4), Qt::CaseInsensitive); p >= 0;
         p = pending.indexOf(u"<EOR>"_s, taken, Qt::CaseInsensitive)) {
      records << pending.sliced(taken, p + 5 - taken);
      recordEnds.push_back(lineStart + p + 5 - earlier);
      taken = p + 5;
    }
    pending.remove(0, taken);
  }
  if (rest) *rest = pending;
  if (ends) *ends = std::move(recordEnds);
  return records;
}

AdifRecord::AdifRecord(QStringView text, bool bytes, bool utf8) {
  qsizetype pos = 0;
  for (qsizetype open = text.indexOf(u'<'); open >= 0; open = text.indexOf(u'<', pos)) {
    const Tag tag = tagAt(text, open);
    // A "<" that begins no tag (a broken one, "<CA<MODE:2>"): read on
    // from the next.
    if (tag.end < 0) {
      pos = open + 1;
      continue;
    }
    const QString name = tag.name.toString().toUpper();
    const qsizetype start = tag.end;
    qsizetype end = tag.length >= 0 ? valueEnd(text, start, tag.length, bytes, utf8, nextFieldTag(text, start)) : -1;
    if (end < 0) {
      end = text.indexOf(u'<', start);
      if (end < 0) end = text.size();
    }
    const QStringView raw = text.sliced(start, end - start);
    if (controlCharacterTag_.isEmpty() && std::any_of(raw.begin(), raw.end(), isControl))
      controlCharacterTag_ = name;
    fields_.push_back({name, adifValueText(raw)});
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
