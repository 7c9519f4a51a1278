#pragma once
// The engine's state of one open table (IsamFileBlock): its three files, one
// descriptor per key (element 0 describes the data file), the multi-user
// state and the record conversion hook; and the in-memory form of a B-tree
// page (IsamPage).

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "storage/isam/isam_file.h"
#include "storage/isam/isam_layout.h"

// One level of a key's position: a page and the index of an item in it.
struct IsamPathLevel {
  std::int32_t PageNr = 0;
  std::uint8_t ItemIndex = 0;
};

struct IsamIndexDescr {
  std::int32_t KeyCount = 0;
  std::int32_t FirstFree = -1;
  std::int32_t FreeCount = 0;
  std::int32_t HighestNr = 0;
  std::int32_t SlotLen = 0;
  std::int32_t RootPage = 0;
  std::uint16_t PageItems = qy::isam::kMaxPageItems;
  std::uint8_t AllowDups = 0;
  bool HeaderDirty = false;
  bool HeaderWritten = false;  // written since the last change notification
  bool FreeReused = false;     // the last allocation came from the free chain
  bool PathValid = false;
  std::uint8_t KeyLen = 0;
  std::int32_t SectionOffset = 0;
  std::array<IsamPathLevel, qy::isam::kMaxLevels> Path{};
  std::uint8_t PathDepth = 0;
  // The free chain was walked and found sound since the header was read.
  bool ChainChecked = false;

  qy::isam::KeyHeader keyHeader() const;
  qy::isam::DataHeader dataHeader(std::uint8_t nrOfKeys, std::uint8_t status) const;
};

// An item of a page in memory.
struct IsamItem {
  std::int32_t DataRef = 0;
  std::int32_t ChildRef = 0;
  std::uint8_t KeyLength = 0;
  unsigned char Key[qy::isam::kMaxKeyLen] = {};
};

struct IsamPage {
  std::uint16_t ItemCount = 0;
  std::int32_t LeftmostRef = 0;
  IsamItem Items[qy::isam::kMaxPageItems];
  int Buffer = -1;  // the cache buffer holding the page

  // Item i, 1-based.
  IsamItem& item(int i) { return Items[i - 1]; }
  const IsamItem& item(int i) const { return Items[i - 1]; }
  // The child left of item i + 1 (LeftmostRef for 0).
  std::int32_t child(int i) const { return i == 0 ? LeftmostRef : Items[i - 1].ChildRef; }
  bool isLeaf() const { return LeftmostRef == 0; }
};

// The record conversion hook: called before a record is written (after =
// false) and after it was read or written (after = true).
using ProcBTCharConvert = void (*)(void* record, int length, bool after, void* hookPtr);

// A station's list of record locks: links of four record numbers.
struct IsamLockEntryRec {
  std::array<std::int32_t, 4> EntryArr{};
  std::uint8_t Count = 0;
  std::unique_ptr<IsamLockEntryRec> Next;
};

// The multi-user state of a table opened for net use.
struct IsamNetSupport {
  bool Locked = false;             // this station holds the exclusive lock
  bool ReadLocked = false;         // this station holds its read lock
  bool FlagSetReadLocked = false;  // the read lock was taken for one operation
  bool AllStationsReadOnly = false;
  bool ReloadAll = false;              // the next refresh reloads every header
  bool SaveFileBlockRepaired = false;  // the next notification marks everything
  std::int32_t DiaLenM3 = 0;           // dialog area behind its first 3 bytes
  std::uint16_t SetLen = 0;
  std::uint16_t LocalWSNr = 0;  // this station's number, 0 for none
  std::uint16_t SupNrOfWS = 0;  // highest station number
  IsamLockEntryRec LockEntryRec;
};

struct IsamFileBlock {
  static constexpr std::int32_t kValidSign = 0x11195851;

  std::int32_t ValidSign = 0;
  IsamFile DatF;
  IsamFile IndF;
  IsamFile DiaF;
  std::uint8_t NrOfKeys = 0;
  std::int32_t BlockLen = 0;
  std::int32_t MaxPages = 0;
  std::vector<IsamIndexDescr> DIDPtr;  // 0: the data file, 1..NrOfKeys: the keys
  bool DataBuffered = false;
  bool ReadOnlyFB = false;
  bool SaveFB = false;
  std::unique_ptr<IsamNetSupport> NSP;
  ProcBTCharConvert CharConvProc = nullptr;
  void* CCHookPtr = nullptr;
  bool CCDestrWrite = true;

  // An operation outside save mode failed after it had changed a page or a
  // header: the table may be inconsistent, so it is never marked clean
  // again (the next open asks for the rebuild).
  bool Unsound = false;
  // A page or header was changed since the current operation began.
  bool ChangedInOperation = false;
  // Save mode: where the next journal record goes, and what the current
  // operation has journaled already (pages as key and page number).
  std::int64_t JournalPos = 1;
  std::vector<std::pair<int, std::int32_t>> JournaledPages;
  std::vector<bool> JournaledHeaders;

  IsamIndexDescr& descr(int keyNr) { return DIDPtr[std::size_t(keyNr)]; }
  // Offset of page pageNr of key keyNr in the index file.
  std::int64_t pageOffset(int keyNr, std::int32_t pageNr) const {
    return std::int64_t(pageNr) * BlockLen + DIDPtr[std::size_t(keyNr)].SectionOffset;
  }
  // Offset of the slot of number nr: a record (key 0) or a page.
  std::int64_t slotOffset(int keyNr, std::int32_t nr) const {
    return keyNr == 0 ? std::int64_t(nr) * DIDPtr[0].SlotLen : pageOffset(keyNr, nr);
  }
  IsamFile& slotFile(int keyNr) { return keyNr == 0 ? DatF : IndF; }
};

using IsamFileBlockPtr = IsamFileBlock*;
