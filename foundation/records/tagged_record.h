#pragma once
// The records that end in a tagged area (call list, call book, tagged
// contest QSO) share one layout of 2023 bytes:
//
//   bytes 0..3     deletion mark of the storage engine
//   bytes 4..18    a short string of 14 characters (call sign or reserved)
//   bytes 19..22   used length of the area, 32-bit little-endian
//   bytes 23..2022 the tagged area (foundation/records/tagged_area.h)
//
// Such a record is stored with its used part only: the 23 bytes of the head
// and the used bytes of the area. These helpers make that stored form and
// read it back; stored bytes are not trusted.

#include <QByteArray>
#include <QByteArrayView>
#include <cstring>
#include <optional>
#include <type_traits>

#include "foundation/records/tagged_area.h"

namespace qy::tagged {

inline constexpr int kHeadBytes = 23;
inline constexpr int kUsedLengthOffset = 19;
inline constexpr int kRecordBytes = kHeadBytes + kAreaBytes;

template <class Rec>
concept TaggedRecord = sizeof(Rec) == kRecordBytes&& std::is_trivially_copyable_v<Rec>;

// The stored length of a record's bytes: the head plus the used length of
// its area (a length outside 0..2000 is taken as the nearest bound).
int storedSizeOf(const unsigned char* record);

// Fills a record's 2023 bytes from its stored bytes; every byte after them
// is zero. Refused (false, the record untouched) when the bytes are fewer
// than the head or more than the whole record, or when the used length is
// negative or claims more of the area than was stored.
bool readStoredBytes(QByteArrayView bytes, unsigned char* record);

template <TaggedRecord Rec>
int storedSize(const Rec& rec) {
  return storedSizeOf(reinterpret_cast<const unsigned char*>(&rec));
}

// The bytes a record is stored as.
template <TaggedRecord Rec>
QByteArray storedBytes(const Rec& rec) {
  return QByteArray(reinterpret_cast<const char*>(&rec), storedSize(rec));
}

// A record from its stored bytes; nullopt when they are refused (see
// readStoredBytes).
template <TaggedRecord Rec>
std::optional<Rec> fromStoredBytes(QByteArrayView bytes) {
  Rec rec;
  if (!readStoredBytes(bytes, reinterpret_cast<unsigned char*>(&rec))) return std::nullopt;
  return rec;
}

}  // namespace qy::tagged
