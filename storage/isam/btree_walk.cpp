// Finding and stepping through the entries of a key, and the approximate
// positions of the scroll bars.

#include <algorithm>

#include "storage/isam/btree.h"
#include "storage/isam/btree_page.h"
#include "storage/isam/isam_error.h"
#include "storage/isam/page_cache.h"

namespace qy::isam {
namespace {

QByteArray searchString(const QByteArray& key) { return key.left(kMaxKeyLen); }

// 0 counts as well, since a search can miss without any error being recorded. 10070, a damaged
// tree, lies outside the range and is kept.
bool isTreeCondition(std::int32_t nr) { return nr == 0 || (nr >= 10200 && nr <= 10299); }

// A failure that is a condition of the tree becomes nr; I/O errors stay.
bool failTreeCondition(std::int32_t nr) {
  if (isTreeCondition(IsamErrorNr)) fail(nr);
  return false;
}

// The limit keeps Path within its bounds and ends a descent whose child references run in a
// circle, as each page visited takes one level.
bool pushLevel(IsamIndexDescr& d, std::int32_t page, int index) {
  if (d.PathDepth >= kMaxLevels) {
    fail(10070);
    return false;
  }
  d.Path[d.PathDepth++] = {page, std::uint8_t(index)};
  return true;
}

// The page of the deepest level; its item index must lie on the page.
IsamPage* deepestPage(IsamFileBlock& fb, int keyNr) {
  const IsamIndexDescr& d = fb.descr(keyNr);
  const IsamPathLevel& level = d.Path[d.PathDepth - 1];
  IsamPage* p = fetchPage(fb, keyNr, level.PageNr);
  if (p && level.ItemIndex > p->ItemCount) {
    fail(10070);
    return nullptr;
  }
  return p;
}

bool entryAtPath(IsamFileBlock& fb, int keyNr, QByteArray& key, std::int32_t& ref) {
  const IsamPage* p = deepestPage(fb, keyNr);
  if (!p) return false;
  const IsamItem& it = p->item(fb.descr(keyNr).Path[fb.descr(keyNr).PathDepth - 1].ItemIndex);
  key = keyOf(it);
  ref = it.DataRef;
  return true;
}

// Positions the key on (s, ref) when present (found), else on the greatest
// entry below it (an empty path when there is none).
bool locate(IsamFileBlock& fb, int keyNr, const QByteArray& s, std::int32_t ref, bool& found) {
  // PathValid turns true only at the end, so a partial path left by a failed read is not stepped
  // from.
  IsamIndexDescr& d = fb.descr(keyNr);
  d.PathDepth = 0;
  d.PathValid = false;
  found = false;
  std::int32_t page = d.RootPage;
  while (page != 0) {
    const IsamPage* p = fetchPage(fb, keyNr, page);
    if (!p) return false;
    const PageSearch r = searchPage(*p, s, ref, d.AllowDups);
    if (!pushLevel(d, page, r.found ? r.mid : r.hi)) return false;
    if (r.found) {
      found = true;
      break;
    }
    page = p->child(r.hi);
  }
  // Index 0 means that nothing on the page lies below the search value. With M in the root and a
  // leaf right of it starting at P, a search for N gives root 1, leaf 0; dropping the leaf leaves
  // the path on M.
  if (!found)
    while (d.PathDepth > 0 && d.Path[d.PathDepth - 1].ItemIndex == 0) --d.PathDepth;
  d.PathValid = true;
  return true;
}

// An empty but valid path makes nextKey start at the first entry and prevKey at the last,
// whichever end was hit.
bool endOfKey(IsamIndexDescr& d, std::int32_t nr) {
  d.PathDepth = 0;
  d.PathValid = true;
  fail(nr);
  return false;
}

// The entry after the position (the first one from an empty path).
bool stepNext(IsamFileBlock& fb, int keyNr, QByteArray& key, std::int32_t& ref) {
  // The successor is the leftmost entry of the child right of the item. Without such a child it is
  // the next item here or further up: after item 3 of 3 in a leaf, a parent at index 1 moves to
  // item 2.
  IsamIndexDescr& d = fb.descr(keyNr);
  std::int32_t child = d.RootPage;
  if (d.PathDepth > 0) {
    const IsamPage* p = deepestPage(fb, keyNr);
    if (!p) return false;
    child = p->child(d.Path[d.PathDepth - 1].ItemIndex);
  }
  while (child != 0) {
    const IsamPage* p = fetchPage(fb, keyNr, child);
    if (!p || !pushLevel(d, child, 0)) return false;
    child = p->LeftmostRef;
  }
  while (d.PathDepth > 0) {
    const IsamPage* p = deepestPage(fb, keyNr);
    if (!p) return false;
    IsamPathLevel& level = d.Path[d.PathDepth - 1];
    if (level.ItemIndex < p->ItemCount) {
      ++level.ItemIndex;
      key = keyOf(p->item(level.ItemIndex));
      ref = p->item(level.ItemIndex).DataRef;
      d.PathValid = true;
      return true;
    }
    if (d.PathDepth < 2) break;
    --d.PathDepth;
  }
  return endOfKey(d, 10250);
}

// The entry before the position (the last one from an empty path).
bool stepPrev(IsamFileBlock& fb, int keyNr, QByteArray& key, std::int32_t& ref) {
  // The predecessor of item i is the last entry under child i - 1. In a leaf, item 1 drops to
  // index 0, so the level goes, and the parent's index, if not 0, already names the entry before.
  IsamIndexDescr& d = fb.descr(keyNr);
  std::int32_t child = d.RootPage;
  if (d.PathDepth > 0) {
    const IsamPage* p = deepestPage(fb, keyNr);
    if (!p) return false;
    IsamPathLevel& level = d.Path[d.PathDepth - 1];
    if (level.ItemIndex == 0) return endOfKey(d, 10260);
    --level.ItemIndex;
    child = p->child(level.ItemIndex);
  }
  while (child != 0) {
    const IsamPage* p = fetchPage(fb, keyNr, child);
    if (!p || !pushLevel(d, child, p->ItemCount)) return false;
    child = p->child(p->ItemCount);
  }
  while (d.PathDepth >= 2 && d.Path[d.PathDepth - 1].ItemIndex == 0) --d.PathDepth;
  if (d.PathDepth > 0 && d.Path[d.PathDepth - 1].ItemIndex > 0) {
    d.PathValid = true;
    return entryAtPath(fb, keyNr, key, ref);
  }
  return endOfKey(d, 10260);
}

// A key without a current entry starts again from its first or last entry.
void startIfCleared(IsamFileBlock& fb, int keyNr) {
  // Making the empty path valid means that the caller's key and ref are not looked up. addKey and
  // deleteKey reset PathValid but keep PathDepth, so after them an existing position is located
  // again instead.
  if (fb.descr(keyNr).PathDepth == 0) clearKey(fb, keyNr);
}

}  // namespace

void clearKey(IsamFileBlock& fb, int keyNr) {
  IsamIndexDescr& d = fb.descr(keyNr);
  d.PathDepth = 0;
  d.PathValid = true;
}

bool nextKey(IsamFileBlock& fb, int keyNr, std::int32_t& ref, QByteArray& key) {
  startIfCleared(fb, keyNr);
  bool found = false;
  // After a change of the tree, key and ref must still hold the last entry read. If it is gone,
  // locate stops on the greatest entry below, and one step from there yields the entry that
  // followed it.
  if (!fb.descr(keyNr).PathValid && !locate(fb, keyNr, searchString(key), ref, found)) return false;
  return stepNext(fb, keyNr, key, ref);
}

bool prevKey(IsamFileBlock& fb, int keyNr, std::int32_t& ref, QByteArray& key) {
  startIfCleared(fb, keyNr);
  IsamIndexDescr& d = fb.descr(keyNr);
  if (!d.PathValid) {
    bool found = false;
    if (!locate(fb, keyNr, searchString(key), ref, found)) return false;
    // A lost entry: the greatest one below it is the previous one.
    if (!found) return d.PathDepth > 0 ? entryAtPath(fb, keyNr, key, ref) : endOfKey(d, 10260);
  }
  return stepPrev(fb, keyNr, key, ref);
}

bool findKey(IsamFileBlock& fb, int keyNr, std::int32_t& ref, const QByteArray& key) {
  const QByteArray s = searchString(key);
  bool found = false;
  if (!locate(fb, keyNr, s, 0, found)) return failTreeCondition(10200);
  if (found) {
    QByteArray k;
    return entryAtPath(fb, keyNr, k, ref);
  }
  if (fb.descr(keyNr).AllowDups) {
    // (s, 0) lies before the first duplicate of s.
    QByteArray k;
    std::int32_t r = 0;
    if (stepNext(fb, keyNr, k, r) && k == s) {
      ref = r;
      return true;
    }
  }
  // A miss may have recorded no error: stepNext can succeed on another key or not run at all. Its
  // 10250 becomes 10200 below.
  if (IsamSuccess) fail(10200);
  return failTreeCondition(10200);
}

bool searchKey(IsamFileBlock& fb, int keyNr, std::int32_t& ref, QByteArray& key) {
  bool found = false;
  if (!locate(fb, keyNr, searchString(key), 0, found)) return failTreeCondition(10210);
  // Without a match, locate stands on the greatest entry below the string, so one step forward
  // gives the smallest above it.
  const bool ok = found ? entryAtPath(fb, keyNr, key, ref) : stepNext(fb, keyNr, key, ref);
  return ok || failTreeCondition(10210);
}

// direction matters only when the exact entry is missing: above 0 takes the next entry, 0 fails
// with 10270, below 0 takes the previous one, where locate already stands.
bool findKeyAndRef(IsamFileBlock& fb, int keyNr, std::int32_t& ref, QByteArray& key,
                   int direction) {
  bool found = false;
  if (!locate(fb, keyNr, searchString(key), ref, found)) return false;
  if (found) return entryAtPath(fb, keyNr, key, ref);
  if (direction > 0) return stepNext(fb, keyNr, key, ref);
  if (direction == 0) {
    fail(10270);
    return false;
  }
  if (fb.descr(keyNr).PathDepth == 0) {
    fail(10260);
    return false;
  }
  return entryAtPath(fb, keyNr, key, ref);
}

bool searchKeyAndRef(IsamFileBlock& fb, int keyNr, std::int32_t& ref, QByteArray& key) {
  if (findKeyAndRef(fb, keyNr, ref, key, 1)) return true;
  if (IsamErrorNr != 10250) return false;
  clearError();
  clearKey(fb, keyNr);
  return stepPrev(fb, keyNr, key, ref);
}

bool nextDiffKey(IsamFileBlock& fb, int keyNr, std::int32_t& ref, QByteArray& key) {
  const IsamIndexDescr& d = fb.descr(keyNr);
  QByteArray s = searchString(key);
  if (s.size() < d.KeyLen) {
    // A string sorts before every longer one it begins, so s plus a zero byte is its direct
    // successor, and the search passes all duplicates of s.
    s.append('\0');
  } else {
    // The smallest string of the key's length above s.
    s.truncate(d.KeyLen);
    int i = d.KeyLen - 1;
    while (i >= 0 && static_cast<unsigned char>(s[i]) == 255) s[i--] = '\0';
    if (i < 0) {
      clearKey(fb, keyNr);
      fail(10240);
      return false;
    }
    s[i] = char(static_cast<unsigned char>(s[i]) + 1);
  }
  if (searchKey(fb, keyNr, ref, s)) {
    key = s;
    return true;
  }
  return failTreeCondition(10240);
}

// Goes to the first entry at or above key, ahead of its duplicates, and steps back once. If there
// is none, the failed search has emptied the path and the step gives the last entry of the tree.
bool prevDiffKey(IsamFileBlock& fb, int keyNr, std::int32_t& ref, QByteArray& key) {
  QByteArray s = key;
  std::int32_t r = 0;
  if (!searchKey(fb, keyNr, r, s) && !isTreeCondition(IsamErrorNr)) return false;
  clearError();
  if (stepPrev(fb, keyNr, key, ref)) return true;
  if (IsamErrorNr == 10260) fail(10245);
  return false;
}

// Descends on its own without touching the path, so the current position survives. Ref 0 matches
// any duplicate. false also covers a damaged tree, with 10070 set.
bool keyExists(IsamFileBlock& fb, int keyNr, std::int32_t ref, const QByteArray& key) {
  const IsamIndexDescr& d = fb.descr(keyNr);
  const QByteArray s = searchString(key);
  const bool refsCount = d.AllowDups && ref != 0;
  std::int32_t page = d.RootPage;
  for (int level = 1; page != 0; ++level) {
    if (level > kMaxLevels) {
      fail(10070);
      return false;
    }
    const IsamPage* p = fetchPage(fb, keyNr, page);
    if (!p) return false;
    const PageSearch r = searchPage(*p, s, ref, refsCount);
    if (r.found) return true;
    page = p->child(r.hi);
  }
  return false;
}

// Estimates from the root and one level below instead of counting entries: each root child is
// taken to hold e items, three quarters of a page. With PageItems 8, e is 6, and 3 root items give
// a total of 4 * 7 = 28.
bool getApprRelPos(IsamFileBlock& fb, int keyNr, std::uint16_t& relPos, std::uint16_t scale,
                   const QByteArray& key, std::int32_t ref) {
  const IsamIndexDescr& d = fb.descr(keyNr);
  if (scale == 0) {
    fail(10425);
    return false;
  }
  if (d.RootPage == 0) {
    fail(10285);
    return false;
  }
  const QByteArray s = searchString(key);
  const int e = d.PageItems - d.PageItems / 4;
  const IsamPage* root = fetchPage(fb, keyNr, d.RootPage);
  if (!root) return false;
  const PageSearch inRoot = searchPage(*root, s, ref, d.AllowDups);
  const int rootItems = root->ItemCount;
  const int r = inRoot.found ? inRoot.mid : inRoot.hi;
  int c = 0;
  int childItems = e;
  if (!root->isLeaf() && !inRoot.found) {
    const IsamPage* child = fetchPage(fb, keyNr, root->child(inRoot.hi));
    if (!child) return false;
    const PageSearch inChild = searchPage(*child, s, ref, d.AllowDups);
    c = inChild.found ? inChild.mid : inChild.hi;
    childItems = child->ItemCount;
  }
  const int total = (rootItems + 1) * (e + 1);
  int v = 1;
  if (c != 1 || r != 0) {
    // l holds twice the share, so l - l / 2 rounds it half up. With e = 6, item 2 of a child of 4
    // gives l = 7 and share 4; r = 1 makes v = 7 + 4 = 11.
    const int l = (2 * c * (e + 1)) / childItems;
    v = (e + 1) * r + l - l / 2;
  }
  // With total 28 and scale 100, v = 11 gives 1111 / 28 = 39. The last item of the last child has
  // v = total, which would give scale + 1, hence the cap.
  const std::int64_t position = std::int64_t(v) * (scale + 1) / total;
  relPos = std::uint16_t(std::min<std::int64_t>(position, scale));
  return true;
}

bool getApprKeyAndRef(IsamFileBlock& fb, int keyNr, std::uint16_t relPos, std::uint16_t scale,
                      QByteArray& key, std::int32_t& ref) {
  const IsamIndexDescr& d = fb.descr(keyNr);
  if (scale == 0 || relPos > scale) {
    fail(10420);
    return false;
  }
  if (d.RootPage == 0) {
    fail(10280);
    return false;
  }
  const IsamPage* root = fetchPage(fb, keyNr, d.RootPage);
  if (!root) return false;
  const int e = root->isLeaf() ? 0 : d.PageItems - d.PageItems / 4;
  const int total = (root->ItemCount + 1) * (e + 1);
  // q is the number of steps per scale unit; half of it, rounded up, moves n towards the middle of
  // the unit. With e = 6, total 28 and scale 4, relPos 1 gives 5 + 4 = 9, so g = 1 and h = 2.
  const int q = total / scale;
  int n = int(std::int64_t(total) * relPos / (std::int64_t(scale) + 1)) + q - q / 2;
  if (n >= total) n = total - 1;
  const int g = n / (e + 1);
  const int h = n % (e + 1);
  const IsamItem* it = nullptr;
  if (root->isLeaf() || h == 0) {
    // Step 0 lies before the first entry: the call succeeds with an empty key and ref 0.
    if (g == 0) {
      key.clear();
      ref = 0;
      return true;
    }
    it = &root->item(g);
  } else {
    const IsamPage* child = fetchPage(fb, keyNr, root->child(g));
    if (!child) return false;
    int m = 2;
    if (h != 2 || g != 0) {
      const int l = (2 * h * child->ItemCount) / e;
      m = l - l / 2;
    }
    // Rounding can give 0: with e = 6, h = 1 in a child of one item makes m 0. The preset 2 can
    // lie past such a child.
    it = &child->item(std::clamp(m, 1, int(child->ItemCount)));
  }
  key = keyOf(*it);
  ref = it->DataRef;
  return true;
}

}  // namespace qy::isam
