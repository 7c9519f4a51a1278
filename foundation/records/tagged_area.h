#pragma once
// The tagged area of the variable-length records (call list, call book,
// tagged contest QSOs): a 32-bit used length followed by 2000 bytes that hold
// a run of entries from the first byte on, without gaps:
//
//   byte 1      length L of the whole entry (text length + 2)
//   byte 2      tag
//   bytes 3..L  the text, Windows-1252, without terminator
//
// A tag occurs at most once, an empty text has no entry, texts hold at most
// 253 bytes and never a ";" (stored as ","). Every byte after the used length
// is zero. Entries keep the order in which their tags were first stored.
//
// The stored bytes are not trusted: the used length is clamped to 0..2000,
// a length byte below 2 ends the run, and an entry that would end beyond the
// used length ends it too, so nothing is read outside the area.
//
// The log book keeps its fields in an area of the same item code with 8000
// bytes, whose texts are stored and read as given (not trimmed): every
// function takes the area's shape as well.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <cstdint>

namespace qy::tagged {

inline constexpr int kAreaBytes = 2000;
inline constexpr int kMaxTextBytes = 253;

using Area = unsigned char[kAreaBytes];

// The size of an area and whether its texts are trimmed on the way in and
// out; the records of the call data and the contests use the default.
struct Shape {
  int bytes = kAreaBytes;
  bool trim = true;
};

// The used length a stored length field stands for: clamped to 0..2000 (to
// the shape's size). Inline: every read and write of a field asks for it.
inline int usedLength(std::int32_t stored, Shape shape = {}) {
  return std::clamp<std::int32_t>(stored, 0, shape.bytes);
}

// Bytes 0..32 (controls and the blank) removed at both ends.
QByteArray trimmed(QByteArrayView bytes);

// The trimmed text stored under the tag; empty when the tag has no entry.
QString field(std::uint8_t tag, std::int32_t used, const Area& area);
// The same as stored bytes (Windows-1252), for readers that compare or parse
// them without a decoded copy. The view points into the area; it is null
// when the tag has no entry.
QByteArrayView fieldBytes(std::uint8_t tag, std::int32_t used, const Area& area);
// The same over an area of the given shape (area points at its first byte).
QString field(std::uint8_t tag, std::int32_t used, const unsigned char* area, Shape shape);

// Stores the text under the tag: trimmed, ";" turned into ",", cut to 253
// bytes. Replaces the tag's entry in its place, appends a new entry, or
// removes the entry when the prepared text is empty. A used length above 2000
// is first set to 2000. The write is refused, leaving the area unchanged,
// when the text does not fit into the 2000 bytes or the run of entries is
// broken before the tag is found (a length byte below 2 or an entry ending
// past the used length before the used length is reached).
// The caller stores the answered used length back into its record (a packed
// record's length field cannot be passed by reference).
struct Stored {
  bool stored;        // false when the write was refused
  std::int32_t used;  // the used length after the write
};
Stored setField(std::uint8_t tag, const QString& text, std::int32_t used, Area& area);
Stored setField(std::uint8_t tag, const QString& text, std::int32_t used, unsigned char* area,
                Shape shape);

}  // namespace qy::tagged
