// Creating, opening, flushing, closing and deleting the files of a table.

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include "storage/isam/engine_state.h"
#include "storage/isam/isam_engine.h"
#include "storage/isam/isam_names.h"
#include "storage/isam/operation_frame.h"
#include "storage/isam/page_cache.h"
#include "storage/isam/record_slots.h"
#include "storage/isam/table_headers.h"

using namespace qy::isam;

namespace {

constexpr int kCreatedPageItems = kMaxPageItems;

// The failure that ends an operation after its own error: the files made
// are closed and deleted again.
bool discardFile(IsamFile& f) {
  const QString name = f.name();
  const bool success = IsamSuccess;
  const std::int32_t nr = IsamErrorNr;
  f.close();
  deleteFile(name);
  IsamSuccess = success;
  IsamErrorNr = nr;
  return false;
}

bool createDataFile(const QString& name, std::int32_t recordLength, std::uint8_t keyCount) {
  IsamFile f;
  f.assignName(name);
  if (!f.create()) return false;
  IsamIndexDescr d;
  d.SlotLen = recordLength;
  const DataHeader h = d.dataHeader(keyCount, 0);
  if (!f.writeZeros(0, recordLength) || !f.write(0, sizeof h, &h)) return discardFile(f);
  return f.close();
}

bool createIndexFile(const QString& name, const std::vector<IsamIndexDescr>& keys) {
  std::int32_t blockLen = 0;
  for (const IsamIndexDescr& d : keys) blockLen += d.SlotLen;
  IsamFile f;
  f.assignName(name);
  if (!f.create()) return false;
  if (!f.writeZeros(0, blockLen)) return discardFile(f);
  for (const IsamIndexDescr& d : keys) {
    const KeyHeader h = d.keyHeader();
    if (!f.write(d.SectionOffset, sizeof h, &h)) return discardFile(f);
  }
  return f.close();
}

// Closes the files of a block that could not be opened, keeping the error.
void closeFiles(IsamFileBlock& fb) {
  const bool success = IsamSuccess;
  const std::int32_t nr = IsamErrorNr;
  fb.IndF.close();
  fb.DatF.close();
  fb.DiaF.close();
  IsamSuccess = success;
  IsamErrorNr = nr;
}

bool failOpen(IsamFileBlock& fb, std::int32_t nr) {
  fail(nr);
  closeFiles(fb);
  return false;
}

// Opens the data file and, with keys, the index file, and reads their
// headers.
bool openDataAndIndex(IsamFileBlock& fb, const TableFileNames& names, bool readOnly,
                      bool inMemory) {
  fb.DatF.assignName(names.data);
  if (!fb.DatF.open(readOnly, inMemory)) return false;
  DataHeader h;
  if (!fb.DatF.read(0, sizeof h, &h)) return failOpen(fb, IsamErrorNr);
  const int keys = h.NrOfKeys & 0xFF;
  if (keys > kMaxKeys) return failOpen(fb, 10060);
  // A slot too short for the header breaks every record position: the
  // table must be rebuilt.
  if (h.SlotLen < kMinSlotLen) return failOpen(fb, 10010);
  fb.NrOfKeys = std::uint8_t(keys);
  fb.DIDPtr.assign(std::size_t(keys) + 1, IsamIndexDescr{});
  loadDataHeader(fb.descr(0), h);
  if (keys > 0) {
    fb.IndF.assignName(names.index);
    if (!fb.IndF.open(readOnly, inMemory))
      return failOpen(fb, IsamErrorNr == 9901 || IsamErrorNr == 10110 ? IsamErrorNr : 10010);
    if (!readKeyHeaders(fb)) return failOpen(fb, IsamErrorNr);
  }
  if (h.DataStatus != 0) return failOpen(fb, 10010);
  fb.DataBuffered = false;
  fb.CharConvProc = nullptr;
  fb.CCHookPtr = nullptr;
  fb.CCDestrWrite = true;
  return true;
}

// Writes the pending pages and headers and the data header. A table whose
// pages could not all be written, or that was left unsound, stays marked
// as not closed properly.
bool writeBack(IsamFileBlock& fb, bool release) {
  const bool pagesWritten = fb.NrOfKeys == 0 || flushPages(fb, release);
  const bool sound = pagesWritten && !fb.Unsound;
  return writeDataHeader(fb, sound ? 0 : 1) && pagesWritten;
}

}  // namespace

bool IsamCreateFileBlock(const QString& name, std::int32_t recordLength, std::int16_t keyCount,
                         std::span<const IsamKeyDef> keys) {
  Frame frame;
  if (!frame.ok()) return false;
  if (recordLength < kMinSlotLen) fail(10020);
  if (keyCount > kMaxKeys || keyCount < 0) fail(10050);
  if (!IsamSuccess) return false;
  const TableFileNames names = tableFileNames(name);
  deleteFile(names.index);
  deleteFile(names.dialog);
  deleteFile(names.data);
  clearError();
  if (!createDataFile(names.data, recordLength, std::uint8_t(keyCount))) return false;
  if (keyCount == 0) return true;
  std::vector<IsamIndexDescr> descrs(static_cast<std::size_t>(keyCount));
  std::int32_t blockLen = 0;
  for (int i = 0; i < keyCount; ++i) {
    const IsamKeyDef def = std::size_t(i) < keys.size() ? keys[std::size_t(i)] : IsamKeyDef{};
    if (def.KeyLen == 0 || def.KeyLen > kMaxKeyLen) {
      deleteFile(names.data);
      fail(10055);
      return false;
    }
    IsamIndexDescr& d = descrs[std::size_t(i)];
    d.KeyLen = def.KeyLen;
    d.AllowDups = def.AllowDups ? 1 : 0;
    d.PageItems = kCreatedPageItems;
    d.SlotLen = pageSlotLen(kCreatedPageItems, def.KeyLen);
    d.SectionOffset = blockLen;
    blockLen += d.SlotLen;
  }
  if (createIndexFile(names.index, descrs)) return true;
  const std::int32_t nr = IsamErrorNr;
  deleteFile(names.data);
  fail(nr);
  return false;
}

bool IsamOpenFileBlock(IsamFileBlockPtr& out, const QString& name, bool readOnly,
                       bool allStationsReadOnly, bool, bool, bool keepInMemory) {
  Frame frame;
  if (!frame.ok()) return false;
  readOnly = readOnly || allStationsReadOnly;
  const TableFileNames names = tableFileNames(name);
  std::unique_ptr<IsamFileBlock> fb(new (std::nothrow) IsamFileBlock);
  if (!fb) {
    fail(10100);
    return false;
  }
  if (!openDataAndIndex(*fb, names, readOnly, keepInMemory)) return false;
  // A dialog file that nothing needs is not kept.
  if (!readOnly && fileExists(names.dialog)) deleteFile(names.dialog);
  clearError();
  fb->ReadOnlyFB = readOnly;
  fb->ValidSign = IsamFileBlock::kValidSign;
  engine().openBlocks.push_back(fb.get());
  out = fb.release();
  return true;
}

bool IsamFlushFileBlock(IsamFileBlockPtr fbp) {
  return framed(fbp, kNoChecks, 0, [&] {
    IsamFileBlock& fb = *fbp;
    if (fb.SaveFB || fb.ReadOnlyFB || !fb.DataBuffered) return true;
    if (!writeBack(fb, false) || !fb.DatF.flush()) return false;
    if (fb.NrOfKeys > 0 && !fb.IndF.flush()) return false;
    fb.DataBuffered = false;
    return true;
  });
}

bool IsamCloseFileBlock(IsamFileBlockPtr& fbp) {
  {
    Frame frame;
    if (!frame.ok()) return false;
  }
  if (!isOpenBlock(fbp)) {
    fail(10080);
    return false;
  }
  IsamFileBlock* fb = std::exchange(fbp, nullptr);
  bool ok = true;
  if (!fb->SaveFB && !fb->ReadOnlyFB) ok = writeBack(*fb, true) && !fb->Unsound;
  dropPages(*fb);
  if (fb->NrOfKeys > 0) ok = fb->IndF.close() && ok;
  ok = fb->DatF.close() && ok;
  auto& blocks = engine().openBlocks;
  blocks.erase(std::find(blocks.begin(), blocks.end(), fb));
  fb->ValidSign = 0;
  delete fb;
  if (!ok) {
    fail(10160);
    return false;
  }
  return true;
}

bool IsamDeleteFileBlock(const QString& name) {
  Frame frame;
  if (!frame.ok()) return false;
  const TableFileNames names = tableFileNames(name);
  deleteFile(names.index);
  deleteFile(names.dialog);
  clearError();
  return deleteFile(names.data);
}
