#include "foundation/text/cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace qy::cp1252 {
namespace {

// Unicode code points of the bytes 0x80..0x9F; the undefined bytes map to
// the C1 control of the same value so that they round-trip.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte of a character the code page holds; 0 where it holds none.
char exactByte(char16_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return char(u);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == u) return char(0x80 + i);
  return 0;
}

// Letters with a stroke or without a dot, which Unicode does not decompose
// into a letter and a mark, and their base letters; the capital sharp s is
// the small one (ß stays ß, it never becomes "SS").
constexpr std::array<std::pair<char16_t, char>, 13> kStroked = {{{0x0110, 'D'},  // Đ
                                                                 {0x0111, 'd'},  // đ
                                                                 {0x0126, 'H'},  // Ħ
                                                                 {0x0127, 'h'},  // ħ
                                                                 {0x0131, 'i'},  // ı
                                                                 {0x0141, 'L'},  // Ł
                                                                 {0x0142, 'l'},  // ł
                                                                 {0x0166, 'T'},  // Ŧ
                                                                 {0x0167, 't'},  // ŧ
                                                                 {0x0180, 'b'},  // ƀ
                                                                 {0x01E4, 'G'},  // Ǥ
                                                                 {0x01E5, 'g'},  // ǥ
                                                                 {0x1E9E, '\xDF'}}};  // ẞ -> ß

// The nearest letter the code page has for a letter it lacks: its
// canonical decomposition's first character (the letter before its marks),
// itself brought to the code page; 0 where there is none. Only letters
// have one: Unicode writes signs such as "≠" as another sign and a mark
// too ("=" and a stroke), and that other sign means something else.
char nearestByte(QChar c) {
  if (!c.isLetter()) return 0;
  for (const auto& [letter, base] : kStroked)
    if (letter == c.unicode()) return base;
  if (c.decompositionTag() != QChar::Canonical) return 0;
  const QChar first = c.decomposition().at(0);
  if (!first.isLetter()) return 0;
  if (const char b = exactByte(first.unicode())) return b;
  return nearestByte(first);
}

}  // namespace

QChar decodeChar(unsigned char b) {
  if (b >= 0x80 && b < 0xA0) return QChar(kHigh[b - 0x80]);
  return QChar(char16_t(b));
}

char encodeChar(QChar c) {
  if (const char b = exactByte(c.unicode()); b != 0 || c.isNull()) return b;
  const char nearest = nearestByte(c);
  return nearest != 0 ? nearest : '?';
}

QByteArray encode(const QString& text) {
  QByteArray out(text.size(), Qt::Uninitialized);
  out.truncate(encodeInto(text, out.data()));
  return out;
}

qsizetype encodeInto(QStringView text, char* dest) {
  const QChar* in = text.data();
  qsizetype n = 0;
  qsizetype i = 0;
  // Output files are written through here line by line and are mostly
  // ASCII: four characters at a time while none of them is above 0x7F.
  for (; i + 4 <= text.size(); i += 4, n += 4) {
    std::uint64_t four;
    std::memcpy(&four, in + i, sizeof four);
    if (four & 0xFF80FF80FF80FF80u) break;
    for (int k = 0; k < 4; ++k) dest[n + k] = char(in[i + k].unicode());
  }
  for (; i < text.size(); ++i) {
    const char16_t u = in[i].unicode();
    if (u < 0x80) {
      dest[n++] = char(u);
      continue;
    }
    // A character outside the BMP is one '?', not one per UTF-16 unit.
    if (in[i].isHighSurrogate() && i + 1 < text.size() && in[i + 1].isLowSurrogate()) ++i;
    dest[n++] = encodeChar(in[i]);
  }
  return n;
}

QString decode(const char* data, qsizetype size) {
  // Only the bytes 0x80..0x9F differ from Latin-1, whose conversion is the
  // library's fast one.
  const auto* bytes = reinterpret_cast<const unsigned char*>(data);
  if (size > 0 && std::none_of(bytes, bytes + size, [](unsigned char b) { return b >= 0x80 && b < 0xA0; }))
    return QString::fromLatin1(data, size);
  QString out(size, Qt::Uninitialized);
  QChar* dest = out.data();
  for (qsizetype i = 0; i < size; ++i) dest[i] = decodeChar(static_cast<unsigned char>(data[i]));
  return out;
}

}  // namespace qy::cp1252
