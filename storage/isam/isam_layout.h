#pragma once
// The byte layout of legacy ISAM tables: the data file (a header in slot 0,
// then fixed-length record slots), the index file (one section per key in
// every block: the key headers in block 0, page b of each key in block b)
// and the dialog file (change sets of the stations and the save-mode
// journal). All integers are little-endian.
//
// These records are what other programs wrote and read; their sizes and
// offsets are pinned below and must never change.

#include <bit>
#include <cstddef>
#include <cstdint>

#include "foundation/records/record_types.h"

static_assert(std::endian::native == std::endian::little,
              "the ISAM records are read and written as little-endian memory images");

namespace qy::isam {

// Largest number of keys of a table, items of a page and characters of a key.
inline constexpr int kMaxKeys = 110;
inline constexpr int kMaxPageItems = 62;
inline constexpr int kMaxKeyLen = 50;
// Tree levels a key may have (eight levels of at least 31 items hold more
// entries than there are record numbers).
inline constexpr int kMaxLevels = 8;
// Smallest slot length of a data file: the header must fit into slot 0.
inline constexpr int kMinSlotLen = 21;
// Bytes of one item behind its key characters: DataRef, ChildRef, length.
inline constexpr int kItemOverhead = 9;
// Bytes in front of the first item of a page: ItemCount and LeftmostRef.
inline constexpr int kPageHeadLen = 6;
// Offsets from here upward hold lock bytes and never data.
inline constexpr std::int64_t kFirstLockByte = 0x7FFF0001;
// The highest offset a file may have at all.
inline constexpr std::int64_t kLastFileByte = 2147483647;

// Tags of the dialog file: 2000 marks a valid dialog area (no journal),
// 1000 a header before-image; 1..62 the item count of a page before-image.
inline constexpr std::uint16_t kDialogTag = 2000;
inline constexpr std::uint16_t kHeaderImageTag = 1000;
// Free hint of a header before-image that records no reused number.
inline constexpr std::int32_t kNoFreeHint = -2;

// Slot length of a key's page slot for a number of items and a key length.
constexpr std::int32_t pageSlotLen(int pageItems, int keyLen) {
  return pageItems * (keyLen + kItemOverhead) + kPageHeadLen;
}

#pragma pack(push, 1)

// Offset 0 of the data file.
struct DataHeader {
  std::int32_t FirstFree;   // first free slot, -1 when none
  std::int32_t FreeCount;   // slots on the free chain
  std::int32_t HighestNr;   // highest record number allocated
  std::int32_t SlotLen;     // record length
  std::int32_t NrOfKeys;    // readers take the low byte; the rest is written as 0
  std::uint8_t DataStatus;  // 1 while changed since the last flush
};
static_assert(sizeof(DataHeader) == 21);
QY_PIN_OFFSET(DataHeader, NrOfKeys, 16);
QY_PIN_OFFSET(DataHeader, DataStatus, 20);

// Block 0 of the index file at the key's section offset.
struct KeyHeader {
  std::int32_t FirstFree;
  std::int32_t FreeCount;
  std::int32_t HighestNr;
  std::int32_t SlotLen;
  std::int32_t RootPage;
  std::uint8_t AllowDups;
  std::uint8_t reserved;
  std::int32_t KeyCount;
  std::uint16_t PageItems;  // 0 reads as 62
};
static_assert(sizeof(KeyHeader) == 28);
QY_PIN_OFFSET(KeyHeader, RootPage, 16);
QY_PIN_OFFSET(KeyHeader, AllowDups, 20);
QY_PIN_OFFSET(KeyHeader, KeyCount, 22);
QY_PIN_OFFSET(KeyHeader, PageItems, 26);

// The start of a page slot; the items follow at a stride of KeyLen + 9.
struct PageHead {
  std::uint16_t ItemCount;
  std::int32_t LeftmostRef;  // 0 on a leaf
};
static_assert(sizeof(PageHead) == kPageHeadLen);

// The fixed part of an item; its KeyLen key characters follow.
struct ItemHead {
  std::int32_t DataRef;
  std::int32_t ChildRef;  // child right of this item, 0 on a leaf
  std::uint8_t KeyLength;
};
static_assert(sizeof(ItemHead) == kItemOverhead);

// A header before-image of the journal. For key 0 the header holds the
// data header's fields at offsets 0 to 16 and 0 at offset 20.
struct HeaderImage {
  std::uint16_t Tag;  // kHeaderImageTag
  std::uint16_t KeyNr;
  KeyHeader Header;
  std::int32_t FreeHint;  // kNoFreeHint, or the FirstFree a reuse left behind
};
static_assert(sizeof(HeaderImage) == 36);
QY_PIN_OFFSET(HeaderImage, Header, 4);
QY_PIN_OFFSET(HeaderImage, FreeHint, 32);

// The front of a page before-image: the page's ItemCount as the tag, the
// key number where the page head has LeftmostRef, two filler bytes; then the
// items as on disk, then PageImageTail.
struct PageImageHead {
  std::uint16_t ItemCount;
  std::uint16_t KeyNr;
  std::uint16_t filler;
};
static_assert(sizeof(PageImageHead) == kPageHeadLen);

struct PageImageTail {
  std::int32_t PageNr;
  std::int32_t LeftmostRef;
};
static_assert(sizeof(PageImageTail) == 8);

// Offset 0 of the dialog file; the change sets follow at offset 3.
struct DialogHead {
  std::uint8_t reserved;
  std::uint16_t Tag;
};
static_assert(sizeof(DialogHead) == 3);
QY_PIN_OFFSET(DialogHead, Tag, 1);

#pragma pack(pop)

}  // namespace qy::isam
