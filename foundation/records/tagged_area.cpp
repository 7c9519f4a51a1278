#include "foundation/records/tagged_area.h"

#include <algorithm>
#include <cstring>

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

// The bytes without the control characters and blanks at either end.
QByteArrayView trimmedView(QByteArrayView bytes) {
  qsizetype begin = 0;
  qsizetype end = bytes.size();
  while (begin < end && static_cast<unsigned char>(bytes[begin]) <= ' ') ++begin;
  while (end > begin && static_cast<unsigned char>(bytes[end - 1]) <= ' ') --end;
  return bytes.sliced(begin, end - begin);
}

// The text as it is stored: Windows-1252, trimmed where the shape asks, ";"
// as ",", at most 253 bytes. Every field of a contact is set this way, often
// several times: a usual text is encoded on the stack, a long one on the
// heap.
class PreparedText {
 public:
  PreparedText(const QString& text, bool trim) {
    char* bytes = local_;
    if (text.size() > qsizetype(sizeof local_)) {
      heap_.resize(text.size());
      bytes = heap_.data();
    }
    qsizetype begin = 0;
    qsizetype end = cp1252::encodeInto(text, bytes);
    if (trim) {
      const QByteArrayView kept = trimmedView(QByteArrayView(bytes, end));
      begin = kept.data() - bytes;
      end = begin + kept.size();
    }
    end = std::min<qsizetype>(end, begin + kMaxTextBytes);
    std::replace(bytes + begin, bytes + end, ';', ',');
    data_ = bytes + begin;
    size_ = int(end - begin);
  }
  PreparedText(const PreparedText&) = delete;
  PreparedText& operator=(const PreparedText&) = delete;

  const char* data() const { return data_; }
  int size() const { return size_; }

 private:
  char local_[512];
  QByteArray heap_;
  const char* data_ = nullptr;
  int size_ = 0;
};

}  // namespace

QByteArray trimmed(QByteArrayView bytes) { return trimmedView(bytes).toByteArray(); }

QString field(std::uint8_t tag, std::int32_t used, const Area& area) {
  const QByteArrayView text = fieldBytes(tag, used, area);
  // A tag without entry reads as a null text, an entry as a text.
  if (text.isNull()) return {};
  return cp1252::decode(text.data(), text.size());
}

QByteArrayView fieldBytes(std::uint8_t tag, std::int32_t used, const Area& area) {
  const Walk w = findEntry(tag, usedLength(used), area);
  if (!w.found) return {};
  return trimmedView(QByteArrayView(reinterpret_cast<const char*>(area + w.pos + 2), w.length - 2));
}

QString field(std::uint8_t tag, std::int32_t used, const unsigned char* area, Shape shape) {
  const Walk w = findEntry(tag, usedLength(used, shape), area);
  if (!w.found) return {};
  QByteArrayView text(reinterpret_cast<const char*>(area + w.pos + 2), w.length - 2);
  if (shape.trim) text = trimmedView(text);
  return cp1252::decode(text.data(), text.size());
}

Stored setField(std::uint8_t tag, const QString& text, std::int32_t used, Area& area) {
  return setField(tag, text, used, area, Shape{});
}

Stored setField(std::uint8_t tag, const QString& text, std::int32_t used, unsigned char* area,
                Shape shape) {
  if (used > shape.bytes) used = shape.bytes;
  const Stored refused{false, used};
  const int oldUsed = usedLength(used, shape);
  const PreparedText entryText(text, shape.trim);
  const int n = entryText.size();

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

  // Rewritten in place: the entries after the changed one move to their new
  // start, the new entry goes before them, and the bytes past the new used
  // length are cleared.
  std::memmove(area + head + newEntry, area + tailStart, std::size_t(oldUsed - tailStart));
  if (n > 0) {
    area[head] = static_cast<unsigned char>(newEntry);
    area[head + 1] = tag;
    std::memcpy(area + head + 2, entryText.data(), std::size_t(n));
  }
  std::memset(area + newUsed, 0, std::size_t(shape.bytes - newUsed));
  return {true, newUsed};
}

}  // namespace qy::tagged
