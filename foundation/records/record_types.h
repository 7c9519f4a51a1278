#pragma once
// Building blocks of the stored records. Every stored record is a packed
// struct whose field order and sizes follow the stored layout exactly, pinned
// with static_assert on its size and field offsets (QY_PIN_OFFSET). Records
// are copied as bytes into and out of the database blobs.
//
//   vqstringN   a short string: one length byte and N bytes of Windows-1252
//               text (bytes beyond the length are undefined and not compared)
//   TKeyStr     the 204-byte key string of record searches
//   Bool8       a one-byte flag, true for any non-zero byte
//   Real48      the six-byte real of older records

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "foundation/text/cp1252.h"

#define QY_PIN_OFFSET(Type, field, offset) \
  static_assert(offsetof(Type, field) == (offset), #Type "." #field " must lie at offset " #offset)

#pragma pack(push, 1)

template <int N>
struct vqstring {
  static_assert(N >= 1 && N <= 255);
  static constexpr int capacity = N;
  std::uint8_t len;
  unsigned char s[N];
};

using vqstring1 = vqstring<1>;
using vqstring2 = vqstring<2>;
using vqstring3 = vqstring<3>;
using vqstring4 = vqstring<4>;
using vqstring5 = vqstring<5>;
using vqstring6 = vqstring<6>;
using vqstring7 = vqstring<7>;
using vqstring8 = vqstring<8>;
using vqstring9 = vqstring<9>;
using vqstring10 = vqstring<10>;
using vqstring11 = vqstring<11>;
using vqstring12 = vqstring<12>;
using vqstring14 = vqstring<14>;
using vqstring15 = vqstring<15>;
using vqstring19 = vqstring<19>;
using vqstring20 = vqstring<20>;
using vqstring23 = vqstring<23>;
using vqstring24 = vqstring<24>;
using vqstring25 = vqstring<25>;
using vqstring30 = vqstring<30>;
using vqstring49 = vqstring<49>;
using vqstring50 = vqstring<50>;
using vqstring60 = vqstring<60>;
using vqstring70 = vqstring<70>;
using vqstring100 = vqstring<100>;
using vqstring120 = vqstring<120>;
using vqstring200 = vqstring<200>;
using vqstring255 = vqstring<255>;

// Key string: a 32-bit length and 200 characters in byte coding (the low
// byte of each UTF-16 unit); every byte after the text is zero.
struct TKeyStr {
  std::int32_t laenge;
  unsigned char s[200];
};

// One-byte flag. Reads true for any non-zero byte; set(true) writes 1,
// setRaw writes a byte of the caller's choice (255 where a layout asks).
struct Bool8 {
  std::uint8_t b;
  constexpr operator bool() const { return b != 0; }
  constexpr void set(bool v) { b = v ? 1 : 0; }
  constexpr void setRaw(std::uint8_t v) { b = v; }
};

// The six-byte real: byte 0 the exponent (bias 129, 0 = zero), bytes 1..5
// the 39-bit fraction with the sign in the top bit of byte 5.
struct Real48 {
  std::uint8_t bytes[6];
  double value() const;
  void set(double v);
};

#pragma pack(pop)

static_assert(sizeof(vqstring1) == 2 && sizeof(vqstring255) == 256);
static_assert(sizeof(TKeyStr) == 204);
static_assert(sizeof(Bool8) == 1 && sizeof(Real48) == 6);

namespace qy {

// Short-string field access on raw record bytes: `field` points at the
// length byte, `capacity` is the number of characters the field holds. A
// length byte above the capacity (a damaged record) reads as the full
// capacity; stored text is converted to Windows-1252 and cut at the capacity.
QString shortTextAt(const std::uint8_t* field, int capacity);
QByteArray shortBytesAt(const std::uint8_t* field, int capacity);
void setShortBytesAt(std::uint8_t* field, int capacity, const QByteArray& bytes);
void setShortTextAt(std::uint8_t* field, int capacity, const QString& text);

// Text of a short-string field.
template <int N>
QString shortText(const vqstring<N>& field) {
  return shortTextAt(&field.len, N);
}

// Raw bytes of a short-string field.
template <int N>
QByteArray shortBytes(const vqstring<N>& field) {
  return shortBytesAt(&field.len, N);
}

// Stores Windows-1252 bytes into a short-string field, cut at its capacity.
template <int N>
void setShortBytes(vqstring<N>& field, const QByteArray& bytes) {
  setShortBytesAt(&field.len, N, bytes);
}

// Stores text into a short-string field.
template <int N>
void setShortText(vqstring<N>& field, const QString& text) {
  setShortTextAt(&field.len, N, text);
}

}  // namespace qy

// Sets every byte of a record to zero.
template <class Record>
inline void zeroRecord(Record& r) {
  std::memset(static_cast<void*>(&r), 0, sizeof r);
}
