#pragma once
// The page cache that all open tables share: a fixed ring of buffers, each
// holding one page of one key of one table, replaced strictly by least
// recent use (buffers that hold no page first). Changed pages are written
// only when their buffer is reused, when the table is flushed, or at the end
// of a save-mode operation, and only their used part.
//
// A page pointer stays valid until its buffer is reused: callers hold at
// most a few pages at a time and fetch a page again after any call that may
// fetch others.

#include <cstdint>
#include <vector>

#include "storage/isam/isam_block.h"

namespace qy::isam {

// Builds the cache with up to count buffers; the number built.
int buildPageCache(int count);
void freePageCache();

// Page pageNr of key keyNr, read from the index file when not cached. A
// page that is not sound (item count, key lengths, child numbers) fails
// with 10070. nullptr after a failure.
IsamPage* fetchPage(IsamFileBlock& fb, int keyNr, std::int32_t pageNr);
// A page for a new number of key keyNr (pageNr receives it); the caller
// sets its contents. nullptr after a failure.
IsamPage* newPage(IsamFileBlock& fb, int keyNr, std::int32_t& pageNr);
void markDirty(const IsamPage& page);
// Puts the page on the key's free chain and gives its buffer up.
bool freePage(IsamFileBlock& fb, int keyNr, std::int32_t pageNr);
// Writes the changed pages of the table, then the changed key headers;
// with release the buffers are given up as well.
bool flushPages(IsamFileBlock& fb, bool release);
// Gives up the buffers of the table (or of one key of it) unwritten.
void dropPages(IsamFileBlock& fb, int keyNr = -1);
// Clears the journaled mark of every buffer.
void clearJournaledMarks();
void markJournaled(const IsamPage& page);
// The page number a cached page holds.
std::int32_t pageNumberOf(const IsamPage& page);

// The page slot image: the used part of the slot (6 + ItemCount × (KeyLen
// + 9) bytes) in the disk layout.
std::vector<char> packPage(const IsamPage& page, const IsamIndexDescr& d);
// Reads a slot image into page; false when it is not a sound page of d.
bool spreadPage(const char* slot, const IsamIndexDescr& d, IsamPage& page);

// What a buffer holds, for inspection.
struct CachedPage {
  const IsamFileBlock* owner;
  int keyNr;
  std::int32_t pageNr;
  bool dirty;
};
// The buffers from the least to the most recently used.
std::vector<CachedPage> cachedPages();

}  // namespace qy::isam
