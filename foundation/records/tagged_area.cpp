#include "foundation/records/tagged_area.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/text/cp1252.h"

namespace qy::tagged {
namespace {

// Where the walk over the entries ended.
struct Walk {
  int pos = 0;     // start of the tag's entry when found
  int length = 0;  // its length byte
  bool found = false;
  bool broken = false;  // the run ended before the used length
};

// Walks the entries from the first byte. The run ends at the used length, at
// a length byte below 2 (0 is the regular end mark, 1 a damaged byte) or at
// an entry that would end beyond the used length. An entry may end exactly
// at the area's last byte.
Walk findEntry(std::uint8_t tag, int used, const unsigned char* area) {
  Walk w;
  int p = 0;
  while (p < used) {
    const int length = area[p];
    if (length < 2 || p + length > used) {
      w.broken = true;
      break;
    }
    if (area[p + 1] == tag) {
      w.pos = p;
      w.length = length;
      w.found = true;
      break;
    }
    p += length;
  }
  return w;
}

// The text as it is stored: Windows-1252, trimmed where the shape asks, ";"
// as ",", at most 253 bytes.
QByteArray preparedText(const QString& text, bool trim) {
  QByteArray bytes = cp1252::encode(text);
  if (trim) bytes = trimmed(bytes);
  bytes.replace(';', ',');
  bytes.truncate(kMaxTextBytes);
  return bytes;
}

}  // namespace

int usedLength(std::int32_t stored, Shape shape) {
  return std::clamp<std::int32_t>(stored, 0, shape.bytes);
}

QByteArray trimmed(QByteArrayView bytes) {
  qsizetype begin = 0;
  qsizetype end = bytes.size();
  while (begin < end && static_cast<unsigned char>(bytes[begin]) <= ' ') ++begin;
  while (end > begin && static_cast<unsigned char>(bytes[end - 1]) <= ' ') --end;
  return bytes.sliced(begin, end - begin).toByteArray();
}

QString field(std::uint8_t tag, std::int32_t used, const Area& area) {
  return field(tag, used, area, Shape{});
}

QString field(std::uint8_t tag, std::int32_t used, const unsigned char* area, Shape shape) {
  const Walk w = findEntry(tag, usedLength(used, shape), area);
  if (!w.found) return {};
  const QByteArrayView text(reinterpret_cast<const char*>(area + w.pos + 2), w.length - 2);
  return cp1252::decode(shape.trim ? trimmed(text) : text.toByteArray());
}

Stored setField(std::uint8_t tag, const QString& text, std::int32_t used, Area& area) {
  return setField(tag, text, used, area, Shape{});
}

Stored setField(std::uint8_t tag, const QString& text, std::int32_t used, unsigned char* area,
                Shape shape) {
  if (used > shape.bytes) used = shape.bytes;
  const Stored refused{false, used};
  const int oldUsed = usedLength(used, shape);
  const QByteArray entryText = preparedText(text, shape.trim);
  const int n = int(entryText.size());

  const Walk w = findEntry(tag, oldUsed, area);
  if (!w.found && n == 0) return {true, used};
  // Past a broken run the tag may still be stored where field() never
  // looks: appending it after the used length would lose the text.
  if (!w.found && w.broken) return refused;

  // Entries before the changed one stay, the changed one is replaced,
  // removed or appended, the entries after it follow directly.
  const int head = w.found ? w.pos : oldUsed;
  const int tailStart = w.found ? w.pos + w.length : oldUsed;
  const int newEntry = n > 0 ? n + 2 : 0;
  const int newUsed = head + newEntry + (oldUsed - tailStart);
  if (newUsed > shape.bytes) return refused;

  std::vector<unsigned char> work(std::size_t(shape.bytes), 0);
  std::memcpy(work.data(), area, std::size_t(head));
  if (n > 0) {
    work[head] = static_cast<unsigned char>(newEntry);
    work[head + 1] = tag;
    std::memcpy(work.data() + head + 2, entryText.constData(), std::size_t(n));
  }
  std::memcpy(work.data() + head + newEntry, area + tailStart, std::size_t(oldUsed - tailStart));
  std::memcpy(area, work.data(), work.size());
  return {true, newUsed};
}

}  // namespace qy::tagged
