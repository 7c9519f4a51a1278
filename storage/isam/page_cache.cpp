/*
 * Keeps index pages in memory in one ring of buffers shared by the tables. A fetch looks for the
 * page in the ring, and otherwise takes the buffer at head, writes its old page if changed, and
 * unpacks the new one from the index file. Pages used move to the end just before head. Callers
 * change a page in place and must call markDirty, since only dirty buffers are written. In save
 * mode a journaled page's before-image is flushed ahead of the page itself.
 */
#include "storage/isam/page_cache.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "storage/isam/engine_state.h"
#include "storage/isam/free_chain.h"
#include "storage/isam/isam_error.h"
#include "storage/isam/journal.h"

namespace qy::isam {
namespace {

struct CacheBuffer {
  int prev = 0;
  int next = 0;
  IsamFileBlock* owner = nullptr;
  std::int32_t pageRef = 0;
  std::uint16_t keyNr = 0;
  bool dirty = false;
  bool journaled = false;
  std::unique_ptr<IsamPage> page;
};

struct PageCache {
  std::vector<CacheBuffer> buffers;
  int head = 0;  // the least recently used buffer
};

// Never destroyed: the exit procedure may still write pages at the very end.
PageCache& cache() {
  static PageCache& instance = *new PageCache;
  return instance;
}

// Each page carries the index of its buffer, set when the cache is built, so no search is needed.
CacheBuffer& bufferOf(const IsamPage& page) { return cache().buffers[std::size_t(page.Buffer)]; }

// Leaves the links of buffer i itself stale; the caller has to set them again.
void unlink(int i) {
  PageCache& c = cache();
  CacheBuffer& b = c.buffers[std::size_t(i)];
  c.buffers[std::size_t(b.prev)].next = b.next;
  c.buffers[std::size_t(b.next)].prev = b.prev;
}

// Puts buffer i at the most recently used end (just before the head).
void makeMostRecent(int i) {
  PageCache& c = cache();
  // Advancing head makes the old first buffer the last one without relinking.
  if (i == c.head) {
    c.head = c.buffers[std::size_t(i)].next;
    return;
  }
  if (c.buffers[std::size_t(c.head)].prev == i) return;
  unlink(i);
  CacheBuffer& b = c.buffers[std::size_t(i)];
  const int last = c.buffers[std::size_t(c.head)].prev;
  b.prev = last;
  b.next = c.head;
  c.buffers[std::size_t(last)].next = i;
  c.buffers[std::size_t(c.head)].prev = i;
}

// Moves every buffer that holds a page to the most recently used end, in
// ring order, so that the buffers without a page are reused first.
void putDetachedFirst() {
  // The owned buffers are collected before the first move, because moving them would disturb the
  // walk. With A and C owned in the ring A B C D, the moves give B C D A and then B D A C, so the
  // empty B and D come up first.
  PageCache& c = cache();
  const int n = int(c.buffers.size());
  std::vector<int> owned;
  int i = c.head;
  for (int k = 0; k < n; ++k, i = c.buffers[std::size_t(i)].next)
    if (c.buffers[std::size_t(i)].owner) owned.push_back(i);
  for (int o : owned) makeMostRecent(o);
}

// Any unwritten change is dropped. keyNr and pageRef keep their old values, but the null owner
// stops them from matching a search.
void detach(CacheBuffer& b) {
  b.owner = nullptr;
  b.dirty = false;
  b.journaled = false;
}

// Writes the buffer's page: the used part of its slot.
bool writeBuffer(CacheBuffer& b) {
  IsamFileBlock& fb = *b.owner;
  // The before-image must be on disk before the page changes there.
  if (b.journaled && !flushJournal(fb)) return false;
  const std::vector<char> image = packPage(*b.page, fb.descr(b.keyNr));
  if (!fb.IndF.write(fb.pageOffset(b.keyNr, b.pageRef), std::int64_t(image.size()), image.data()))
    return false;
  // Cleared only after the write succeeded, so a failed page stays dirty and can be written later.
  b.dirty = false;
  return true;
}

// The least recently used buffer, written first when it holds a changed
// page; -1 when that write failed.
int takeLeastRecent() {
  // Only picks the buffer: it stays attached and at head until the caller detaches, fills and
  // moves it.
  PageCache& c = cache();
  CacheBuffer& b = c.buffers[std::size_t(c.head)];
  if (b.owner && b.dirty && !writeBuffer(b)) return -1;
  return c.head;
}

bool soundNumber(std::int32_t nr, const IsamIndexDescr& d) { return nr >= 1 && nr <= d.HighestNr; }

}  // namespace

int buildPageCache(int count) {
  PageCache& c = cache();
  c.buffers.clear();
  // Stops early when memory runs out.
  try {
    for (int i = 0; i < count; ++i) {
      auto page = std::unique_ptr<IsamPage>(new (std::nothrow) IsamPage);
      if (!page) break;
      // The index must equal the buffer's position in the vector, as bufferOf depends on it. The
      // pages are held by pointer, so they stay put while the vector grows.
      page->Buffer = i;
      c.buffers.push_back(CacheBuffer{});
      c.buffers.back().page = std::move(page);
    }
  } catch (const std::bad_alloc&) {
  }
  const int n = int(c.buffers.size());
  for (int i = 0; i < n; ++i) {
    // Closes the ring: with n = 4, buffer 0 gets prev 3 and next 1, and buffer 3 gets next 0.
    c.buffers[std::size_t(i)].prev = (i + n - 1) % n;
    c.buffers[std::size_t(i)].next = (i + 1) % n;
  }
  c.head = 0;
  return n;
}

void freePageCache() {
  cache().buffers.clear();
  cache().buffers.shrink_to_fit();
  cache().head = 0;
}

// With a KeyLen of 10 and 3 items the stride is 19 and the image is 6 + 3 × 19 = 63 bytes. Each
// key takes its full KeyLen on disk, whatever its KeyLength.
std::vector<char> packPage(const IsamPage& page, const IsamIndexDescr& d) {
  const int stride = d.KeyLen + kItemOverhead;
  std::vector<char> image(std::size_t(kPageHeadLen + page.ItemCount * stride), '\0');
  const PageHead head{page.ItemCount, page.LeftmostRef};
  std::memcpy(image.data(), &head, sizeof head);
  char* at = image.data() + kPageHeadLen;
  for (int i = 1; i <= page.ItemCount; ++i, at += stride) {
    const IsamItem& it = page.item(i);
    const ItemHead ih{it.DataRef, it.ChildRef, it.KeyLength};
    std::memcpy(at, &ih, sizeof ih);
    std::memcpy(at + kItemOverhead, it.Key, d.KeyLen);
  }
  return image;
}

// LeftmostRef decides the kind of page: 0 means a leaf, where no item may have a child; otherwise
// every child number must be valid. A false answer can leave page partly overwritten, so its
// contents must not be used.
bool spreadPage(const char* slot, const IsamIndexDescr& d, IsamPage& page) {
  PageHead head;
  std::memcpy(&head, slot, sizeof head);
  if (head.ItemCount < 1 || head.ItemCount > d.PageItems) return false;
  const bool leaf = head.LeftmostRef == 0;
  if (!leaf && !soundNumber(head.LeftmostRef, d)) return false;
  page.ItemCount = head.ItemCount;
  page.LeftmostRef = head.LeftmostRef;
  const int stride = d.KeyLen + kItemOverhead;
  const char* at = slot + kPageHeadLen;
  for (int i = 1; i <= page.ItemCount; ++i, at += stride) {
    ItemHead ih;
    std::memcpy(&ih, at, sizeof ih);
    if (ih.KeyLength > d.KeyLen) return false;
    if (leaf ? ih.ChildRef != 0 : !soundNumber(ih.ChildRef, d)) return false;
    IsamItem& it = page.item(i);
    it.DataRef = ih.DataRef;
    it.ChildRef = ih.ChildRef;
    it.KeyLength = ih.KeyLength;
    // packPage copies KeyLen bytes regardless of KeyLength, so without this, remains of the
    // buffer's previous page could reach the disk behind a shorter key.
    std::memset(it.Key, 0, sizeof it.Key);
    std::memcpy(it.Key, at + kItemOverhead, ih.KeyLength);
  }
  return true;
}

IsamPage* fetchPage(IsamFileBlock& fb, int keyNr, std::int32_t pageNr) {
  PageCache& c = cache();
  const IsamIndexDescr& d = fb.descr(keyNr);
  if (!soundNumber(pageNr, d)) {
    fail(10070);
    return nullptr;
  }
  // Search from the most recently used buffer backwards.
  const int n = int(c.buffers.size());
  for (int k = 0, i = c.buffers[std::size_t(c.head)].prev; k < n;
       ++k, i = c.buffers[std::size_t(i)].prev) {
    CacheBuffer& b = c.buffers[std::size_t(i)];
    if (b.owner == &fb && b.keyNr == keyNr && b.pageRef == pageNr) {
      makeMostRecent(i);
      return b.page.get();
    }
  }
  const int i = takeLeastRecent();
  if (i < 0) return nullptr;
  CacheBuffer& b = c.buffers[std::size_t(i)];
  // Detached before the read, so if the read or the unpacking fails, the buffer belongs to no page
  // instead of passing for its old one.
  detach(b);
  std::vector<char> slot(std::size_t(d.SlotLen));
  if (!fb.IndF.read(fb.pageOffset(keyNr, pageNr), d.SlotLen, slot.data())) return nullptr;
  if (!spreadPage(slot.data(), d, *b.page)) {
    fail(10070);
    return nullptr;
  }
  b.owner = &fb;
  b.keyNr = std::uint16_t(keyNr);
  b.pageRef = pageNr;
  makeMostRecent(i);
  return b.page.get();
}

IsamPage* newPage(IsamFileBlock& fb, int keyNr, std::int32_t& pageNr) {
  const int i = takeLeastRecent();
  // The buffer is secured first, so a failed write of its old page does not use up a page number.
  if (i < 0 || !allocateNumber(fb, keyNr, pageNr)) return nullptr;
  CacheBuffer& b = cache().buffers[std::size_t(i)];
  detach(b);
  b.owner = &fb;
  b.keyNr = std::uint16_t(keyNr);
  b.pageRef = pageNr;
  // The page starts empty and not dirty. The caller must add items and mark it dirty, since
  // spreadPage rejects a page with no items.
  b.page->ItemCount = 0;
  b.page->LeftmostRef = 0;
  makeMostRecent(i);
  return b.page.get();
}

void markDirty(const IsamPage& page) { bufferOf(page).dirty = true; }

void markJournaled(const IsamPage& page) { bufferOf(page).journaled = true; }

std::int32_t pageNumberOf(const IsamPage& page) { return bufferOf(page).pageRef; }

void clearJournaledMarks() {
  for (CacheBuffer& b : cache().buffers) b.journaled = false;
}

bool freePage(IsamFileBlock& fb, int keyNr, std::int32_t pageNr) {
  if (fb.SaveFB) {
    // The chain's link overwrites the page's slot: its before-image must be
    // on disk first.
    const IsamPage* page = fetchPage(fb, keyNr, pageNr);
    if (!page || !journalPage(fb, keyNr, *page) || !flushJournal(fb)) return false;
  }
  if (!releaseNumber(fb, keyNr, pageNr)) return false;
  // The cached copy goes unwritten: writing it later would overwrite the chain link now in its
  // slot.
  for (CacheBuffer& b : cache().buffers)
    if (b.owner == &fb && b.keyNr == keyNr && b.pageRef == pageNr) detach(b);
  putDetachedFirst();
  return true;
}

bool flushPages(IsamFileBlock& fb, bool release) {
  PageCache& c = cache();
  bool ok = true;
  const int n = int(c.buffers.size());
  for (int k = 0, i = c.head; k < n && ok; ++k, i = c.buffers[std::size_t(i)].next) {
    CacheBuffer& b = c.buffers[std::size_t(i)];
    if (b.owner == &fb && b.dirty) ok = writeBuffer(b);
  }
  // Buffers are released and headers written only after every changed page went out, so a failure
  // here loses no cached change.
  if (!ok) return false;
  if (release) {
    dropPages(fb);
    putDetachedFirst();
  }
  for (int k = 1; k <= fb.NrOfKeys; ++k) {
    IsamIndexDescr& d = fb.descr(k);
    if (!d.HeaderDirty) continue;
    const KeyHeader h = d.keyHeader();
    // HeaderDirty stays set when this fails, so the next flush tries this header again.
    if (!fb.IndF.write(d.SectionOffset, sizeof h, &h)) return false;
    d.HeaderDirty = false;
    d.HeaderWritten = true;
  }
  return true;
}

// A negative keyNr matches all keys. The ring order is left alone; callers that want the emptied
// buffers reused first call putDetachedFirst.
void dropPages(IsamFileBlock& fb, int keyNr) {
  for (CacheBuffer& b : cache().buffers)
    if (b.owner == &fb && (keyNr < 0 || b.keyNr == keyNr)) detach(b);
}

// Empty buffers are listed too, with a null owner and whatever key and page number they last held.
std::vector<CachedPage> cachedPages() {
  const PageCache& c = cache();
  std::vector<CachedPage> pages;
  const int n = int(c.buffers.size());
  for (int k = 0, i = c.head; k < n; ++k, i = c.buffers[std::size_t(i)].next) {
    const CacheBuffer& b = c.buffers[std::size_t(i)];
    pages.push_back({b.owner, b.keyNr, b.pageRef, b.dirty});
  }
  return pages;
}

}  // namespace qy::isam
