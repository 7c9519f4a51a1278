#pragma once
// Key comparison and the search inside one page, shared by the B-tree
// operations.

#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "storage/isam/isam_block.h"

namespace qy::isam {

// Key strings compare byte by byte as unsigned values, a shorter string
// before every longer one it begins; equal strings compare by record number
// when refs count.
inline int compareItem(const QByteArray& s, std::int32_t ref, bool refsCount, const IsamItem& it) {
  const int n = std::min<int>(int(s.size()), it.KeyLength);
  const int c = std::memcmp(s.constData(), it.Key, std::size_t(n));
  if (c != 0) return c < 0 ? -1 : 1;
  if (s.size() != it.KeyLength) return s.size() < it.KeyLength ? -1 : 1;
  if (!refsCount) return 0;
  const std::int64_t diff = std::int64_t(ref) - it.DataRef;
  return diff < 0 ? -1 : diff > 0 ? 1 : 0;
}

struct PageSearch {
  bool found = false;
  int mid = 0;  // the item found
  int hi = 0;   // items below the search value (the child to descend into)
};

// Binary search of a page for (s, ref).
inline PageSearch searchPage(const IsamPage& p, const QByteArray& s, std::int32_t ref,
                             bool refsCount) {
  PageSearch r;
  int lo = 1;
  int hi = p.ItemCount;
  int mid = 0;
  while (lo <= hi) {
    mid = (lo + hi) / 2;
    const int c = compareItem(s, ref, refsCount, p.item(mid));
    if (c <= 0) hi = mid - 1;
    if (c >= 0) lo = mid + 1;
  }
  r.found = lo - hi == 2;
  r.mid = mid;
  r.hi = hi;
  return r;
}

inline QByteArray keyOf(const IsamItem& it) {
  return QByteArray(reinterpret_cast<const char*>(it.Key), it.KeyLength);
}

inline void setKey(IsamItem& it, const QByteArray& key) {
  it.KeyLength = std::uint8_t(key.size());
  std::memset(it.Key, 0, sizeof it.Key);
  std::memcpy(it.Key, key.constData(), std::size_t(key.size()));
}

}  // namespace qy::isam
