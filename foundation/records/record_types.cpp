/*
 * Converts six-byte reals and length-prefixed strings between record bytes and program values.
 * value() and set() share one form, a mantissa in [1, 2) and a biased exponent; the text functions
 * add the Windows-1252 conversion to the byte functions.
 */
#include "foundation/records/record_types.h"

#include <cmath>

double Real48::value() const {
  if (bytes[0] == 0) return 0.0;
  // Fraction: bytes 1..5 little-endian, 39 bits below the sign bit.
  std::uint64_t fraction = 0;
  for (int i = 5; i >= 1; --i) fraction = (fraction << 8) | bytes[i];
  const bool negative = (fraction >> 39) & 1;
  fraction &= (std::uint64_t(1) << 39) - 1;
  const double mantissa = 1.0 + double(fraction) / double(std::uint64_t(1) << 39);
  // Example: bytes 132, 0, 0, 0, 0, 160 hold a set sign bit and fraction 0.25, so 1.25 * 2^3
  // negated gives -10.
  const double v = std::ldexp(mantissa, int(bytes[0]) - 129);
  return negative ? -v : v;
}

void Real48::set(double v) {
  std::memset(bytes, 0, sizeof bytes);
  // NaN and infinity have no encoding here and stay zero, as the cleared bytes read.
  if (v == 0.0 || !std::isfinite(v)) return;
  const bool negative = v < 0;
  int exponent = 0;
  // frexp gives m in [0.5, 1): v = m * 2^exponent = (2m) * 2^(exponent-1).
  const double m = std::frexp(std::fabs(v), &exponent) * 2.0;
  int biased = exponent - 1 + 129;
  std::uint64_t fraction =
      std::uint64_t(std::llround((m - 1.0) * double(std::uint64_t(1) << 39)));
  // Must come before the range checks, because the carry can lift the exponent from 255 to 256.
  if (fraction >> 39) {  // rounding carried into the hidden bit
    fraction = 0;
    ++biased;
  }
  if (biased <= 0) return;  // below the smallest Real48: zero
  if (biased > 255) {       // above the largest: the largest value
    biased = 255;
    fraction = (std::uint64_t(1) << 39) - 1;
  }
  bytes[0] = std::uint8_t(biased);
  if (negative) fraction |= std::uint64_t(1) << 39;
  for (int i = 1; i <= 5; ++i) {
    bytes[i] = std::uint8_t(fraction & 0xFF);
    fraction >>= 8;
  }
}

namespace qy {

QByteArray shortBytesAt(const std::uint8_t* field, int capacity) {
  return QByteArray(reinterpret_cast<const char*>(field + 1), std::min<int>(field[0], capacity));
}

QString shortTextAt(const std::uint8_t* field, int capacity) {
  return cp1252::decode(shortBytesAt(field, capacity));
}

void setShortBytesAt(std::uint8_t* field, int capacity, const QByteArray& bytes) {
  const int n = int(std::min<qsizetype>(bytes.size(), capacity));
  // Bytes behind the new text keep their old content.
  std::memcpy(field + 1, bytes.constData(), std::size_t(n));
  field[0] = std::uint8_t(n);
}

void setShortTextAt(std::uint8_t* field, int capacity, const QString& text) {
  // Cuts the characters first; setShortBytesAt then bounds the encoded bytes.
  setShortBytesAt(field, capacity, cp1252::encode(text.left(capacity)));
}

}  // namespace qy
