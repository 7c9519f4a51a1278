// Key strings, key widths, key stepping and the number keys of records.

#include "foundation/strings/vqstrings.h"

namespace {

constexpr int kKeyCapacity = int(sizeof(TKeyStr::s));

// Limits a stored length to the array, so that a record with a wrong laenge cannot lead a loop or
// memcmp past s.
int keyLength(const TKeyStr& k) { return std::clamp<int>(k.laenge, 0, kKeyCapacity); }

}  // namespace

TKeyStr ToStrings::Str2KeyStr(const QString& s) {
  TKeyStr k;
  // The loop below writes only laenge bytes; the rest of the key is set here.
  zeroRecord(k);
  k.laenge = int(std::min<qsizetype>(s.size(), kKeyCapacity));
  for (int i = 0; i < k.laenge; ++i) k.s[i] = static_cast<unsigned char>(Char2vqAnsichar(s[i]));
  return k;
}

QString ToStrings::KeyStr2Str(const TKeyStr& k) {
  const int n = keyLength(k);
  QString r(n, Qt::Uninitialized);
  QChar* out = r.data();
  for (int i = 0; i < n; ++i) out[i] = QChar(char16_t(k.s[i]));
  return r;
}

int ToStrings::strCmp(const TKeyStr& s1, const TKeyStr& s2) {
  // Byte coding keeps the order of the characters, so comparing the bytes
  // equals comparing the texts.
  const int n1 = keyLength(s1);
  const int n2 = keyLength(s2);
  const int c = std::memcmp(s1.s, s2.s, std::size_t(std::min(n1, n2)));
  if (c != 0) return c < 0 ? -1 : 1;
  // With equal bytes over the shorter length, the shorter key sorts first: "AB" before "ABC".
  return n1 == n2 ? 0 : (n1 < n2 ? -1 : 1);
}

void ToStrings::strDelete1(TKeyStr& s, int index, int count) {
  QString text = KeyStr2Str(s);
  strDelete1(text, index, count);
  s = Str2KeyStr(text);
}

// With isam the result has exactly Laenge characters, cut or filled with blanks; without it S
// passes unchanged.
QString ToStrings::PadCut(const QString& S, std::uint8_t Laenge, bool isam) {
  if (!isam || S.size() == Laenge) return S;
  if (S.size() > Laenge) return S.left(Laenge);
  return S + QString(Laenge - S.size(), u' ');
}

TKeyStr ToStrings::PadCut(const TKeyStr& S, std::uint8_t Laenge, bool isam) {
  TKeyStr r = S;
  if (!isam) return r;
  const int width = std::min<int>(Laenge, kKeyCapacity);
  const int len = keyLength(S);
  // Clears what was cut off, so no old text remains behind the new length.
  if (len > width) std::memset(r.s + width, 0, std::size_t(len - width));
  if (len < width) std::memset(r.s + len, ' ', std::size_t(width - len));
  r.laenge = width;
  return r;
}

QString ToStrings::PadCutUpcase(const QString& S, std::uint8_t Laenge, bool isam) {
  return AnsiUpperCase(PadCut(S, Laenge, isam));
}

// Gives the next key of width b, stepping through "0" to "9", "A" to "Z", "a" to "z". "A9" becomes
// "AA"; "Az" carries and becomes "B0"; "A" at width 2 is first padded and becomes "A0".
QString ToStrings::IncStr(const QString& s, std::uint8_t b, QChar Leerz) {
  QString r = PadCut(s, b, true);
  if (Leerz != u' ') r.replace(u' ', Leerz);
  for (int p = b - 1; p >= 0; --p) {
    const char16_t c = r[p].unicode();
    if (c >= u'z') continue;  // carries into the position on the left
    char16_t next = c + 1;
    if (c == u'9')
      next = u'A';
    else if (c == u'Z')
      next = u'a';
    else if (c < u'0')
      next = u'0';
    r[p] = QChar(next);
    // Every position right of the stepped one starts again at "0".
    for (int q = p + 1; q < b; ++q) r[q] = u'0';
    return r;
  }
  // No position could be stepped, so the result is a key of the highest byte value, behind all the
  // stepped ones.
  return QString(b, QChar(char16_t(255)));
}

QString ToStrings::int2link(std::int32_t i, bool isam) {
  return isam ? LongToKey(i) : QString::number(i);
}

// The word "sonstige" has no link and gives an empty text, while an empty text links to number 0.
QString ToStrings::str2link(const QString& s, bool isam) {
  if (s == u"sonstige") return QString();
  return int2link(s.isEmpty() ? 0 : StrToInt(s), isam);
}

// Codes the number so that comparing keys compares numbers: the top 4 bits, sign bit flipped, then
// four groups of 7 bits. 0 starts with 0x81 and -1 with 0x71, so -1 sorts first. The added 1 and
// the set high bits keep zero bytes out. 300 becomes 81 80 80 82 AC.
QString ToStrings::LongToKey(std::int32_t v) {
  const std::uint32_t u = std::uint32_t(v);
  const char16_t key[5] = {
      char16_t((((u >> 28) ^ 0x8) << 4) + 1),
      char16_t(((u >> 21) & 0x7F) | 0x80),
      char16_t(((u >> 14) & 0x7F) | 0x80),
      char16_t(((u >> 7) & 0x7F) | 0x80),
      char16_t((u & 0x7F) | 0x80),
  };
  return QString(reinterpret_cast<const QChar*>(key), 5);
}

// Reverses LongToKey by dropping the marker bits and flipping the sign bit back. Missing positions
// read as 0, so an empty key gives -2147483648, not 0.
std::int32_t ToStrings::KeyToLong(const QString& s) {
  auto byteAt = [&](int i) -> std::uint32_t { return i < s.size() ? s[i].unicode() & 0xFF : 0; };
  const std::uint32_t u = (((byteAt(0) >> 4) ^ 0x8) << 28) | ((byteAt(1) & 0x7F) << 21) |
                          ((byteAt(2) & 0x7F) << 14) | ((byteAt(3) & 0x7F) << 7) | (byteAt(4) & 0x7F);
  return std::int32_t(u);
}
