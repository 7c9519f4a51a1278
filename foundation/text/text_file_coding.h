#pragma once
// Text files as a whole: the byte-order mark tells UTF-8 or UTF-16, no mark
// means Windows-1252, and so does a UTF-8 mark in front of bytes that are
// no UTF-8. Lines end at CR LF, LF or CR; written lines end with
// CR LF.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qy::textfile {

enum class Encoding { Ansi, Utf8, Utf16LE, Utf16BE };

// The text of a file's bytes; encoding (when given) receives what the
// byte-order mark showed.
QString decode(const QByteArray& bytes, Encoding* encoding = nullptr);

// The bytes of lines written in encoding, each followed by CR LF, with the
// encoding's byte-order mark in front (none for Ansi).
QByteArray encodeLines(const QStringList& lines, Encoding encoding);

// The lines of a text; a line end at the very end adds no empty line.
QStringList splitLines(const QString& text);

// True when bytes are valid UTF-8 holding at least one multi-byte sequence.
bool isMultiByteUtf8(const QByteArray& bytes);

}  // namespace qy::textfile
