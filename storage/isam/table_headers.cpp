/*
 * Copies the headers found on disk into the descriptors the engine works with, and refuses those
 * whose numbers contradict each other. readKeyHeaders walks the index file key by key and depends
 * on loadKeyHeader for the slot length that leads to the next section.
 */
#include "storage/isam/table_headers.h"

#include <algorithm>

#include "storage/isam/isam_error.h"

namespace qy::isam {

void loadDataHeader(IsamIndexDescr& d, const DataHeader& h) {
  d.FirstFree = h.FirstFree;
  d.FreeCount = h.FreeCount;
  d.HighestNr = h.HighestNr;
  d.SlotLen = h.SlotLen;
  d.ChainChecked = false;
}

bool dataHeaderFits(const DataHeader& h, std::int64_t fileSize) {
  if (h.SlotLen < kMinSlotLen || h.HighestNr < 0) return false;
  if (h.FreeCount < 0 || h.FreeCount > h.HighestNr) return false;
  // The 1 added stands for slot 0, the header: HighestNr 9 with slots of 100 bytes needs 1000
  // bytes.
  return fileSize >= (std::int64_t(h.HighestNr) + 1) * h.SlotLen;
}

bool loadKeyHeader(IsamIndexDescr& d, const KeyHeader& h) {
  const int pageItems = h.PageItems == 0 ? kMaxPageItems : h.PageItems;
  // A page of one item cannot be split into two pages.
  if (pageItems > kMaxPageItems || pageItems < 2) {
    fail(10122);
    return false;
  }
  // Solves SlotLen = 6 + PageItems * (KeyLen + 9) for KeyLen, scaled by 10000 so that a remainder
  // shows. With 62 items, 1184 gives 100000, a key length of 10; 1185 gives 100161 and fails with
  // 10120.
  const std::int64_t scaled = (std::int64_t(h.SlotLen) * 10000 - 60000) / pageItems - 90000;
  if (scaled % 10000 != 0) {
    fail(10120);
    return false;
  }
  if (scaled < 10000 || scaled > kMaxKeyLen * 10000) {
    fail(10121);
    return false;
  }
  d.FirstFree = h.FirstFree;
  d.FreeCount = h.FreeCount;
  d.HighestNr = h.HighestNr;
  d.SlotLen = h.SlotLen;
  d.RootPage = h.RootPage;
  d.AllowDups = h.AllowDups ? 1 : 0;
  d.KeyCount = h.KeyCount;
  d.PageItems = std::uint16_t(pageItems);
  d.KeyLen = std::uint8_t(scaled / 10000);
  d.ChainChecked = false;
  return true;
}

bool readKeyHeaders(IsamFileBlock& fb) {
  fb.BlockLen = 0;
  fb.MaxPages = 0;
  for (int k = 1; k <= fb.NrOfKeys; ++k) {
    IsamIndexDescr& d = fb.descr(k);
    d.SectionOffset = fb.BlockLen;
    KeyHeader h;
    if (!fb.IndF.read(d.SectionOffset, sizeof h, &h) || !loadKeyHeader(d, h)) return false;
    fb.BlockLen += d.SlotLen;
    fb.MaxPages = std::max(fb.MaxPages, d.HighestNr);
    d.PathDepth = 0;
    d.HeaderDirty = false;
    d.FreeReused = false;
    d.PathValid = false;
  }
  return true;
}

}  // namespace qy::isam
