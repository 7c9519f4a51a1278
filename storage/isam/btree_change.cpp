// Adding and deleting the entries of a key: insertion with redistribution
// to a sibling or a split, deletion with borrowing from a sibling or a
// merge, and emptying a key.

#include <vector>

#include "storage/isam/btree.h"
#include "storage/isam/btree_page.h"
#include "storage/isam/change_log.h"
#include "storage/isam/isam_error.h"
#include "storage/isam/page_cache.h"

namespace qy::isam {
namespace {

// A page names one child twice.
template <class Result>
Result damagedTree(Result result) {
  fail(10070);
  return result;
}

// The items of a page (or of a page to be) with its leftmost child.
struct ItemRun {
  std::int32_t leftmost = 0;
  std::vector<IsamItem> items;
};

ItemRun runOf(const IsamPage& p) {
  return {p.LeftmostRef, std::vector<IsamItem>(p.Items, p.Items + p.ItemCount)};
}

void storeRun(IsamPage& p, std::int32_t leftmost, const IsamItem* first, int count) {
  p.LeftmostRef = leftmost;
  p.ItemCount = std::uint16_t(count);
  std::copy(first, first + count, p.Items);
}

// Spreads left, the separator at sepIndex of parent and right over the pages
// L and R (left keeps leftCount items); the item after them moves up as the
// new separator.
bool rebalance(IsamFileBlock& fb, int keyNr, IsamPage& L, IsamPage& R, IsamPage& parent,
               int sepIndex, const ItemRun& left, const ItemRun& right, int leftCount) {
  if (!beforePageChange(fb, keyNr, L) || !beforePageChange(fb, keyNr, R) ||
      !beforePageChange(fb, keyNr, parent))
    return false;
  std::vector<IsamItem> seq = left.items;
  IsamItem separator = parent.item(sepIndex);
  const std::int32_t rightPage = separator.ChildRef;
  separator.ChildRef = right.leftmost;
  seq.push_back(separator);
  seq.insert(seq.end(), right.items.begin(), right.items.end());
  storeRun(L, left.leftmost, seq.data(), leftCount);
  IsamItem up = seq[std::size_t(leftCount)];
  storeRun(R, up.ChildRef, seq.data() + leftCount + 1, int(seq.size()) - leftCount - 1);
  up.ChildRef = rightPage;
  parent.item(sepIndex) = up;
  return true;
}

// The sibling that the child at pos of a parent shares items with: the
// right one when there is one, else the left one; sepIndex is the item
// between the two.
struct Sibling {
  bool right = false;
  int sepIndex = 0;
  std::int32_t pageNr = 0;
};

// False when the parent has no sibling for pos: an inner page without items
// or a position off the page, which only a damaged tree gives (pages are
// read with at least one item, and a root that gives its last one away is
// replaced at once).
bool siblingOf(const IsamPage& parent, int pos, Sibling& s) {
  if (parent.ItemCount == 0 || pos < 0 || pos > parent.ItemCount) return damagedTree(false);
  s.right = pos < parent.ItemCount;
  s.sepIndex = s.right ? pos + 1 : pos;
  s.pageNr = parent.child(s.right ? pos + 1 : pos - 1);
  return true;
}

enum class Insert { Done, Carry, Duplicate, NoRoom, Error };

// A full page whose items (with the new one) do not fit: a sibling with
// room takes some of them.
Insert redistribute(IsamFileBlock& fb, int keyNr, std::int32_t pageNr, std::int32_t parentNr,
                    int pos, const ItemRun& page) {
  const IsamIndexDescr& d = fb.descr(keyNr);
  const IsamPage* parent = fetchPage(fb, keyNr, parentNr);
  if (!parent) return Insert::Error;
  Sibling s;
  if (!siblingOf(*parent, pos, s)) return Insert::Error;
  if (s.pageNr == pageNr) return damagedTree<Insert>(Insert::Error);
  IsamPage* sibling = fetchPage(fb, keyNr, s.pageNr);
  if (!sibling) return Insert::Error;
  if (sibling->ItemCount >= d.PageItems) return Insert::NoRoom;
  IsamPage* p = fetchPage(fb, keyNr, pageNr);
  IsamPage* P = fetchPage(fb, keyNr, parentNr);
  if (!p || !P) return Insert::Error;
  // The page that overflowed keeps the larger half.
  const int n = int(page.items.size()) + sibling->ItemCount;
  const bool ok =
      s.right
          ? rebalance(fb, keyNr, *p, *sibling, *P, s.sepIndex, page, runOf(*sibling), (n + 1) / 2)
          : rebalance(fb, keyNr, *sibling, *p, *P, s.sepIndex, runOf(*sibling), page, n / 2);
  return ok ? Insert::Done : Insert::Error;
}

// A full page splits: it keeps the first half, the next item is carried up
// and a new page takes the rest.
Insert split(IsamFileBlock& fb, int keyNr, std::int32_t pageNr, const ItemRun& page,
             IsamItem& carried) {
  const int half = fb.descr(keyNr).PageItems / 2;
  std::int32_t newNr = 0;
  IsamPage* np = newPage(fb, keyNr, newNr);
  if (!np) return Insert::Error;
  IsamPage* p = fetchPage(fb, keyNr, pageNr);
  if (!p || !beforePageChange(fb, keyNr, *p)) return Insert::Error;
  storeRun(*p, page.leftmost, page.items.data(), half);
  carried = page.items[std::size_t(half)];
  storeRun(*np, carried.ChildRef, page.items.data() + half + 1, int(page.items.size()) - half - 1);
  newPageFilled(fb, *np);
  carried.ChildRef = newNr;
  return Insert::Carry;
}

// Puts item after item hi of the page.
Insert placeItem(IsamFileBlock& fb, int keyNr, std::int32_t pageNr, std::int32_t parentNr, int pos,
                 int hi, IsamItem& item) {
  IsamPage* p = fetchPage(fb, keyNr, pageNr);
  if (!p) return Insert::Error;
  if (p->ItemCount < fb.descr(keyNr).PageItems) {
    if (!beforePageChange(fb, keyNr, *p)) return Insert::Error;
    std::copy_backward(p->Items + hi, p->Items + p->ItemCount, p->Items + p->ItemCount + 1);
    p->Items[hi] = item;
    ++p->ItemCount;
    return Insert::Done;
  }
  ItemRun run = runOf(*p);
  run.items.insert(run.items.begin() + hi, item);
  if (parentNr != 0) {
    const Insert r = redistribute(fb, keyNr, pageNr, parentNr, pos, run);
    if (r != Insert::NoRoom) return r;
  }
  return split(fb, keyNr, pageNr, run, item);
}

// Inserts below pageNr (which lies at pos of parentNr); item is the entry
// and, on Carry, the item that goes up to the parent.
Insert insertInto(IsamFileBlock& fb, int keyNr, std::int32_t pageNr, std::int32_t parentNr, int pos,
                  int level, const QByteArray& key, std::int32_t ref, IsamItem& item) {
  if (pageNr == 0) return Insert::Carry;
  if (level > kMaxLevels) {
    fail(10070);
    return Insert::Error;
  }
  const IsamPage* p = fetchPage(fb, keyNr, pageNr);
  if (!p) return Insert::Error;
  const PageSearch r = searchPage(*p, key, ref, fb.descr(keyNr).AllowDups);
  if (r.found) return Insert::Duplicate;
  const Insert below =
      insertInto(fb, keyNr, p->child(r.hi), pageNr, r.hi, level + 1, key, ref, item);
  if (below != Insert::Carry) return below;
  return placeItem(fb, keyNr, pageNr, parentNr, pos, r.hi, item);
}

enum class Removal { Removed, NotFound, Error };

// The child at pos of parentNr holds too few items: it borrows from a
// sibling, or the two merge and the parent loses the separator.
bool repair(IsamFileBlock& fb, int keyNr, std::int32_t parentNr, int pos, bool& parentUnder) {
  const int half = fb.descr(keyNr).PageItems / 2;
  const IsamPage* parent = fetchPage(fb, keyNr, parentNr);
  if (!parent) return false;
  Sibling s;
  if (!siblingOf(*parent, pos, s)) return false;
  const bool fromRight = s.right;
  const int sepIndex = s.sepIndex;
  const std::int32_t childNr = parent->child(pos);
  if (s.pageNr == childNr) return damagedTree(false);
  IsamPage* sibling = fetchPage(fb, keyNr, s.pageNr);
  IsamPage* child = sibling ? fetchPage(fb, keyNr, childNr) : nullptr;
  IsamPage* P = child ? fetchPage(fb, keyNr, parentNr) : nullptr;
  if (!P) return false;
  IsamPage& L = fromRight ? *child : *sibling;
  IsamPage& R = fromRight ? *sibling : *child;
  const int m = (sibling->ItemCount - half + 1) / 2;
  parentUnder = false;
  if (m > 0) {
    const int leftCount = fromRight ? child->ItemCount + m : sibling->ItemCount - m;
    return rebalance(fb, keyNr, L, R, *P, sepIndex, runOf(L), runOf(R), leftCount);
  }
  if (!beforePageChange(fb, keyNr, L) || !beforePageChange(fb, keyNr, *P)) return false;
  IsamItem separator = P->item(sepIndex);
  const std::int32_t rightNr = separator.ChildRef;
  separator.ChildRef = R.LeftmostRef;
  L.Items[L.ItemCount] = separator;
  std::copy(R.Items, R.Items + R.ItemCount, L.Items + L.ItemCount + 1);
  L.ItemCount = std::uint16_t(L.ItemCount + 1 + R.ItemCount);
  std::copy(P->Items + sepIndex, P->Items + P->ItemCount, P->Items + sepIndex - 1);
  --P->ItemCount;
  parentUnder = P->ItemCount < half;
  return freePage(fb, keyNr, rightNr);
}

// Takes the last entry of the subtree at pageNr into out.
bool removeLast(IsamFileBlock& fb, int keyNr, std::int32_t pageNr, int level, IsamItem& out,
                bool& underflow) {
  if (level > kMaxLevels) {
    fail(10070);
    return false;
  }
  IsamPage* p = fetchPage(fb, keyNr, pageNr);
  if (!p) return false;
  underflow = false;
  if (p->isLeaf()) {
    if (!beforePageChange(fb, keyNr, *p)) return false;
    out = p->item(p->ItemCount);
    --p->ItemCount;
    underflow = p->ItemCount < fb.descr(keyNr).PageItems / 2;
    return true;
  }
  const int last = p->ItemCount;
  bool childUnder = false;
  if (!removeLast(fb, keyNr, p->child(last), level + 1, out, childUnder)) return false;
  return !childUnder || repair(fb, keyNr, pageNr, last, underflow);
}

Removal removeFrom(IsamFileBlock& fb, int keyNr, std::int32_t pageNr, int level,
                   const QByteArray& key, std::int32_t ref, bool& underflow) {
  if (pageNr == 0) return Removal::NotFound;
  if (level > kMaxLevels) {
    fail(10070);
    return Removal::Error;
  }
  IsamPage* p = fetchPage(fb, keyNr, pageNr);
  if (!p) return Removal::Error;
  const PageSearch r = searchPage(*p, key, ref, fb.descr(keyNr).AllowDups);
  underflow = false;
  bool childUnder = false;
  int childPos = r.hi;
  if (!r.found) {
    const Removal below = removeFrom(fb, keyNr, p->child(r.hi), level + 1, key, ref, childUnder);
    if (below != Removal::Removed) return below;
  } else if (p->isLeaf()) {
    if (!beforePageChange(fb, keyNr, *p)) return Removal::Error;
    std::copy(p->Items + r.mid, p->Items + p->ItemCount, p->Items + r.mid - 1);
    --p->ItemCount;
    underflow = p->ItemCount < fb.descr(keyNr).PageItems / 2;
    return Removal::Removed;
  } else {
    // An inner entry is replaced by its predecessor, the last entry of the
    // subtree left of it.
    IsamItem predecessor;
    childPos = r.mid - 1;
    if (!removeLast(fb, keyNr, p->child(childPos), level + 1, predecessor, childUnder))
      return Removal::Error;
    p = fetchPage(fb, keyNr, pageNr);
    if (!p || !beforePageChange(fb, keyNr, *p)) return Removal::Error;
    predecessor.ChildRef = p->item(r.mid).ChildRef;
    p->item(r.mid) = predecessor;
  }
  if (childUnder && !repair(fb, keyNr, pageNr, childPos, underflow)) return Removal::Error;
  return Removal::Removed;
}

bool countChange(IsamFileBlock& fb, int keyNr, int delta) {
  IsamIndexDescr& d = fb.descr(keyNr);
  if (!beforeHeaderChange(fb, keyNr)) return false;
  d.KeyCount += delta;
  d.HeaderDirty = true;
  return true;
}

}  // namespace

bool addKey(IsamFileBlock& fb, int keyNr, std::int32_t ref, const QByteArray& key) {
  IsamIndexDescr& d = fb.descr(keyNr);
  if (key.size() > d.KeyLen) {
    fail(10125);
    return false;
  }
  d.PathValid = false;
  IsamItem item;
  setKey(item, key);
  item.DataRef = ref;
  const Insert r = insertInto(fb, keyNr, d.RootPage, 0, 0, 1, key, ref, item);
  if (r == Insert::Error) return false;
  if (r == Insert::Duplicate) {
    fail(10230);
    return false;
  }
  if (r == Insert::Carry) {
    std::int32_t rootNr = 0;
    IsamPage* root = newPage(fb, keyNr, rootNr);
    if (!root || !beforeHeaderChange(fb, keyNr)) return false;
    root->ItemCount = 1;
    root->LeftmostRef = d.RootPage;
    root->item(1) = item;
    newPageFilled(fb, *root);
    d.RootPage = rootNr;
  }
  return countChange(fb, keyNr, 1);
}

bool deleteKey(IsamFileBlock& fb, int keyNr, std::int32_t ref, const QByteArray& key) {
  IsamIndexDescr& d = fb.descr(keyNr);
  d.PathValid = false;
  bool underflow = false;
  const Removal r = removeFrom(fb, keyNr, d.RootPage, 1, key, ref, underflow);
  if (r == Removal::Error) return false;
  if (r == Removal::NotFound) {
    fail(10220);
    return false;
  }
  const IsamPage* root = fetchPage(fb, keyNr, d.RootPage);
  if (!root) return false;
  if (root->ItemCount == 0) {
    // The root gave its last item away: its only child is the new root.
    const std::int32_t oldRoot = d.RootPage;
    if (!beforeHeaderChange(fb, keyNr)) return false;
    d.RootPage = root->LeftmostRef;
    if (!freePage(fb, keyNr, oldRoot)) return false;
  }
  return countChange(fb, keyNr, -1);
}

bool deleteAllKeys(IsamFileBlock& fb, int keyNr) {
  IsamIndexDescr& d = fb.descr(keyNr);
  if (!beforeHeaderChange(fb, keyNr)) return false;
  dropPages(fb, keyNr);
  d.KeyCount = 0;
  d.FirstFree = -1;
  d.FreeCount = 0;
  d.HighestNr = 0;
  d.RootPage = 0;
  d.PathDepth = 0;
  d.HeaderDirty = true;
  return true;
}

}  // namespace qy::isam
