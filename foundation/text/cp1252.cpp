#include "foundation/text/cp1252.h"

#include <array>

namespace qy::cp1252 {
namespace {

// Unicode code points of the bytes 0x80..0x9F; the undefined bytes map to
// the C1 control of the same value so that they round-trip.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QChar decodeChar(unsigned char b) {
  if (b >= 0x80 && b < 0xA0) return QChar(kHigh[b - 0x80]);
  return QChar(char16_t(b));
}

char encodeChar(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return char(u);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == u) return char(0x80 + i);
  return '?';
}

QByteArray encode(const QString& text) {
  QByteArray out(text.size(), Qt::Uninitialized);
  const QChar* in = text.constData();
  char* dest = out.data();
  qsizetype n = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t u = in[i].unicode();
    if (u < 0x80) {
      dest[n++] = char(u);
      continue;
    }
    // A character outside the BMP is one '?', not one per UTF-16 unit.
    if (in[i].isHighSurrogate() && i + 1 < text.size() && in[i + 1].isLowSurrogate()) ++i;
    dest[n++] = encodeChar(in[i]);
  }
  out.truncate(n);
  return out;
}

QString decode(const char* data, qsizetype size) {
  QString out(size, Qt::Uninitialized);
  QChar* dest = out.data();
  for (qsizetype i = 0; i < size; ++i) dest[i] = decodeChar(static_cast<unsigned char>(data[i]));
  return out;
}

}  // namespace qy::cp1252
