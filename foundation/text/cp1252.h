#pragma once
// The one place where 8-bit text is converted. Stored records, key strings
// and output files hold Windows-1252; the program works on QString.

#include <QByteArray>
#include <QString>

namespace qy::cp1252 {

// QString -> Windows-1252. A letter the code page lacks becomes its nearest
// letter the code page has: the letter without its accent (ř -> r, Ş -> S,
// ǖ -> ü), and Ł, Đ, Ħ, ı and their kin their base letter; anything else
// it lacks becomes '?', signs too ("≠" is no "=").
// U+0081, U+008D, U+008F, U+0090 and U+009D (the five bytes the code page
// leaves undefined) map back to their own byte, so every byte round-trips.
QByteArray encode(const QString& text);
// The same into out, which has room for text.size() bytes (a character never
// takes more than one); answers the number of bytes written.
qsizetype encodeInto(QStringView text, char* out);

// Windows-1252 -> QString. Undefined bytes become the C1 control of the
// same value.
QString decode(const char* data, qsizetype size);
inline QString decode(const QByteArray& bytes) { return decode(bytes.constData(), bytes.size()); }

// Single characters; encodeChar as encode does.
char encodeChar(QChar c);
QChar decodeChar(unsigned char b);

}  // namespace qy::cp1252
