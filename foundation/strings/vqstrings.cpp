/*
 * Converts between QString and fixed byte fields and maps the case of 8-bit text. The field reader
 * and writer and the single-character helpers work on plain byte values, while the case tables go
 * through Windows-1252. The case templates of the header reach those tables through mapCase.
 * oStrings starts as null and must be set before anything is called through it.
 */
#include "foundation/strings/vqstrings.h"

#include <array>

ToStrings* oStrings = nullptr;

vqstring255 ToStrings::Str2vqShortString(const QString& s) {
  vqstring255 r;
  qy::setShortText(r, s);
  return r;
}

QString ToStrings::char2str(char c) {
  return c == '\0' ? QString() : QString(vqAnsichar2Char(c));
}

QString ToStrings::char2str(QChar c) { return c.isNull() ? QString() : QString(c); }

QString ToStrings::dbStr(const void* a, std::uint8_t l) {
  const auto* bytes = static_cast<const unsigned char*>(a);
  int from = 0;
  int to = l;
  // Zero bytes read as blanks, so they are trimmed like blanks.
  while (to > from && bytes[to - 1] <= ' ') --to;
  while (from < to && bytes[from] <= ' ') ++from;
  // The buffer starts uninitialised; the loop below fills exactly its to - from characters. Zero
  // bytes left inside the text become blanks: "A", 0, "B", 0 reads as "A B".
  QString r(to - from, Qt::Uninitialized);
  QChar* out = r.data();
  for (int i = from; i < to; ++i) *out++ = bytes[i] == 0 ? QChar(u' ') : QChar(char16_t(bytes[i]));
  return r;
}

QByteArray ToStrings::dbStrmove(const void* a, int l) {
  return l <= 0 ? QByteArray() : QByteArray(static_cast<const char*>(a), l);
}

void ToStrings::putdbStr(void* a, int l, const QString& s) {
  auto* bytes = static_cast<char*>(a);
  // No terminator is written, so a must have room for l bytes: "AB" with l = 4 fills two blanks.
  for (int i = 0; i < l; ++i) bytes[i] = i < s.size() ? Char2vqAnsichar(s[i]) : ' ';
}

namespace {

// Windows-1252 byte -> the byte of its upper (or lower) case letter, or the
// byte itself when the code page has no such letter (µ, ß, ...).
std::array<unsigned char, 256> caseTable(bool upper) {
  std::array<unsigned char, 256> t{};
  for (int b = 0; b < 256; ++b) {
    const QChar c = qy::cp1252::decodeChar((unsigned char)b);
    const QChar mapped = upper ? c.toUpper() : c.toLower();
    const char e = qy::cp1252::encodeChar(mapped);
    // Decoding e again shows whether the code page really has the mapped letter.
    t[b] = qy::cp1252::decodeChar((unsigned char)e) == mapped ? (unsigned char)e : (unsigned char)b;
  }
  return t;
}

}  // namespace

void ToStrings::mapCase(unsigned char* dest, const unsigned char* src, int n, bool upper) {
  // Both tables are built once, on the first call.
  static const std::array<unsigned char, 256> upperTable = caseTable(true);
  static const std::array<unsigned char, 256> lowerTable = caseTable(false);
  const auto& t = upper ? upperTable : lowerTable;
  for (int i = 0; i < n; ++i) dest[i] = t[src[i]];
}
