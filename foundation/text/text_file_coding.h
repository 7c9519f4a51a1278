#pragma once
// Text files of other programs. A UTF-16 byte-order mark tells UTF-16;
// otherwise each record of a file (a line, or an ADIF record) is read in
// the encoding its own bytes are written in: UTF-8 where they are valid
// UTF-8, Windows-1252 where they are not, whatever a UTF-8 mark in front
// says. Another program may have appended records in its own encoding, or
// still be writing the file: a character cut off at its very end is left
// out of a record that is UTF-8 by its other characters; a last record
// that is ASCII up to such a byte (UTF-8 cut off there, or a letter of
// Windows-1252: "Jos\xE9") is read as written, in Windows-1252, told as
// a record in another encoding, and named in the trace. The byte-order
// marks of files joined into one are no part of the text. The file's
// encoding, which it is written back in, is that of most of its records
// that are not plain ASCII (the first mark's, or Windows-1252, where none
// is). Lines end at CR LF, LF or CR; written lines end with CR LF.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <vector>

namespace qy::textfile {

enum class Encoding { Ansi, Utf8, Utf8WithoutMark, Utf16LE, Utf16BE };

// A file's text read record by record, each record ending with recordEnd
// (ASCII, matched in any letter case): its encoding, and the records read
// in another encoding than the file's, each by where it lies in text.
struct DecodedRecords {
  QString text;
  Encoding encoding = Encoding::Ansi;
  struct Span {
    qsizetype from = 0, to = 0;
    Encoding encoding = Encoding::Ansi;
  };
  std::vector<Span> otherRecords;
};
DecodedRecords decodeRecords(const QByteArray& bytes, QByteArrayView recordEnd = "\n");

// The text of a file's bytes, its lines the records; encoding (when given)
// receives the file's.
QString decode(const QByteArray& bytes, Encoding* encoding = nullptr);

// The bytes of lines written in encoding, each followed by CR LF, with the
// encoding's byte-order mark in front (none for Ansi and Utf8WithoutMark).
QByteArray encodeLines(const QStringList& lines, Encoding encoding);

// The lines of a text; a line end at the very end adds no empty line.
QStringList splitLines(const QString& text);

// True when bytes are valid UTF-8 holding at least one multi-byte sequence.
bool isMultiByteUtf8(const QByteArray& bytes);

}  // namespace qy::textfile
