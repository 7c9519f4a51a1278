// Creating, opening, flushing, closing and deleting the files of a table.

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include "storage/isam/dialog_area.h"
#include "storage/isam/engine_state.h"
#include "storage/isam/isam_engine.h"
#include "storage/isam/isam_locks.h"
#include "storage/isam/isam_names.h"
#include "storage/isam/journal.h"
#include "storage/isam/operation_frame.h"
#include "storage/isam/page_cache.h"
#include "storage/isam/record_slots.h"
#include "storage/isam/table_files.h"
#include "storage/isam/table_headers.h"

using namespace qy::isam;

namespace {

// The failure that ends an operation after its own error: the files made
// are closed and deleted again.
bool discardFile(IsamFile& f) {
  // Name and error state are saved first because closing and deleting may change them. The result
  // is false in each case, so callers can return it directly.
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
  // The header lies at the start of a zeroed first slot of recordLength bytes: with a length of
  // 100, bytes 0 to 99 are set aside.
  if (!f.writeZeros(0, recordLength) || !f.write(0, sizeof h, &h)) return discardFile(f);
  return f.close();
}

bool failOpen(std::int32_t nr) {
  fail(nr);
  return false;
}

// Opens the data file and, with keys, the index file, and reads their
// headers.
bool openDataAndIndex(IsamFileBlock& fb, const TableFileNames& names, bool readOnly,
                      bool inMemory) {
  fb.DatF.assignName(names.data);
  if (!fb.DatF.open(readOnly, inMemory)) return false;
  DataHeader h;
  if (!fb.DatF.read(0, sizeof h, &h)) return failOpen(IsamErrorNr);
  const int keys = h.NrOfKeys & 0xFF;
  if (keys > kMaxKeys) return failOpen(10060);
  // A header that does not fit its file is not trusted: the next record
  // would go far behind the end of the file, and a count of it would
  // overflow. The table must be rebuilt.
  const std::int64_t size = fb.DatF.size();
  if (size < 0) return failOpen(IsamErrorNr);
  if (!dataHeaderFits(h, size)) return failOpen(10010);
  fb.NrOfKeys = std::uint8_t(keys);
  // Descriptor 0 belongs to the data file and 1 to NrOfKeys to the keys, hence one more than there
  // are keys.
  fb.DIDPtr.assign(std::size_t(keys) + 1, IsamIndexDescr{});
  loadDataHeader(fb.descr(0), h);
  if (keys > 0) {
    fb.IndF.assignName(names.index);
    // Errors 9901 and 10110 reach the caller as they are; any other failure to open the index,
    // 9903 included, is reported as 10010 like a damaged table.
    if (!fb.IndF.open(readOnly, inMemory))
      return failOpen(IsamErrorNr == 9901 || IsamErrorNr == 10110 ? IsamErrorNr : 10010);
    if (!readKeyHeaders(fb)) return failOpen(IsamErrorNr);
  }
  // The status is 1 when writeBack() could not write all pages or the table was unsound, and such
  // a table is refused.
  if (h.DataStatus != 0) return failOpen(10010);
  fb.DataBuffered = false;
  fb.CharConvProc = nullptr;
  fb.CCHookPtr = nullptr;
  fb.CCDestrWrite = true;
  return true;
}

// What an open was asked for, as the open's steps see it.
struct OpenRequest {
  bool readOnly = false;
  bool allStationsReadOnly = false;
  bool save = false;
  bool net = false;
  bool netActive = false;  // net use in net mode 2
  bool takesPart = false;  // a station with a number and locks
  bool dialogNeeded = false;
};

// How far an open came, for undoing it.
struct OpenProgress {
  // Each flag is set once its step has succeeded, so that abandonOpen() knows whether to delete
  // the dialog file, free the gate or drop pages.
  bool dialogMade = false;
  bool gateHeld = false;
  bool filesOpen = false;
};

bool openDialogFile(IsamFileBlock& fb, const QString& name, const OpenRequest& request,
                    OpenProgress& progress, bool& existed) {
  fb.DiaF.assignName(name);
  // A station locks in the dialog file, which needs it open for writing.
  existed = fb.DiaF.open(request.readOnly && !request.takesPart);
  if (existed) return true;
  // Error 9903 stands for a missing file here, which is fine unless this open needs one.
  if (IsamErrorNr != 9903) return false;
  clearError();
  if (!request.dialogNeeded) return true;
  // A read-only open may not create the file it depends on.
  if (request.readOnly) {
    fail(10440);
    return false;
  }
  // A single reserved byte is what checkDialogFile() recognises as Fresh; the area follows once
  // the number of keys is known.
  const char reserved = 0;
  if (!fb.DiaF.create() || !fb.DiaF.write(0, 1, &reserved) || !fb.DiaF.close()) return false;
  progress.dialogMade = true;
  return fb.DiaF.open(false);
}

bool openSteps(IsamFileBlock& fb, const TableFileNames& names, const OpenRequest& request,
               bool inMemory, OpenProgress& progress) {
  bool dialogExisted = false;
  if (!openDialogFile(fb, names.dialog, request, progress, dialogExisted)) return false;
  if (request.takesPart) {
    // The gate is taken before any header is read, so stations that take part open the table one
    // after another.
    if (!lockOpenGate(fb.DiaF)) {
      fail(10355);
      return false;
    }
    progress.gateHeld = true;
  }
  if (!openDataAndIndex(fb, names, request.readOnly, inMemory)) return false;
  progress.filesOpen = true;
  const std::uint16_t setLen = setLengthFor(fb.NrOfKeys);
  // This is the size for a new area, with one set more than stations because set 0 is unused: 50
  // stations with sets of 1 byte give 3 + 51 = 54.
  std::int64_t dialogLength = 3 + std::int64_t(setLen) * (stationsOfNetMode() + 1);
  DialogState state = progress.dialogMade ? DialogState::Fresh : DialogState::Valid;
  if (dialogExisted) {
    std::int64_t actual = 0;
    state = checkDialogFile(fb.DiaF, setLen, request.netActive, actual);
    // An existing valid area keeps its own size, and with it the number of stations it was made
    // for.
    if (state == DialogState::Valid) dialogLength = actual;
    // A read-only open can neither roll back nor write an area. It accepts just the one-byte file,
    // and that only when it needs no dialog file.
    if (state != DialogState::Valid && request.readOnly && (request.dialogNeeded || actual != 1)) {
      fail(10440);
      return false;
    }
  }
  // Rolling back and writing the area anew would pull the file from under a working station, so a
  // station that takes part must be alone for it.
  if (state != DialogState::Valid && request.takesPart && !noOtherStation(fb.DiaF)) {
    fail(10360);
    return false;
  }
  fb.ReadOnlyFB = request.readOnly;
  fb.SaveFB = request.save;
  fb.JournalPos = 1;
  startJournal(fb);
  if (request.net) {
    fb.NSP = std::make_unique<IsamNetSupport>();
    IsamNetSupport& n = *fb.NSP;
    n.AllStationsReadOnly = request.allStationsReadOnly;
    n.DiaLenM3 = std::int32_t(dialogLength - 3);
    n.SetLen = setLen;
    // Set 0 is taken off again: 51 bytes of sets of 1 byte give 50 stations.
    n.SupNrOfWS = std::uint16_t(n.DiaLenM3 / setLen - 1);
    if (request.takesPart && !takeStationNumber(fb)) return false;
  }
  // The journal has to be rolled back before writeDialogArea() overwrites the file that holds it.
  if (state == DialogState::Damaged) {
    if (!rollbackJournal(fb)) return false;
    state = DialogState::Fresh;
  }
  if (request.net && state == DialogState::Fresh) {
    // All bits are set, so each other station that takes a number later reads all headers again at
    // its first lock.
    if (!writeDialogArea(fb, allChanged(fb))) return false;
    if (request.save && engine().netMode == 0 && !fb.DiaF.flush()) return false;
  }
  if (request.takesPart) {
    // The flag falls before the unlock, so that a failure here does not make abandonOpen() unlock
    // the gate a second time.
    progress.gateHeld = false;
    if (!unlockOpenGate(fb.DiaF)) {
      fail(10342);
      return false;
    }
  }
  // Any journal in the file was rolled back above, so a file that is not needed can go. Failing to
  // close or delete it does not fail the open.
  if (!request.dialogNeeded) {
    fb.DiaF.close();
    if (dialogExisted && !request.readOnly) deleteFile(names.dialog);
    clearError();
  }
  return true;
}

// Undoes what an open did, in reverse order.
void abandonOpen(IsamFileBlock& fb, const OpenProgress& progress) {
  // The station number is a lock on the dialog file's handle and must be given back before that
  // file is closed.
  if (fb.NSP) releaseStationNumber(fb);
  fb.NSP.reset();
  if (progress.filesOpen) dropPages(fb);
  fb.IndF.close();
  fb.DatF.close();
  if (progress.gateHeld) unlockOpenGate(fb.DiaF);
  // The name is copied while the file is still open, for the deletion after the close.
  const QString dialog = fb.DiaF.name();
  fb.DiaF.close();
  if (progress.dialogMade) deleteFile(dialog);
}

// Writes the pending pages and headers and the data header. A table whose
// pages could not all be written, or that was left unsound, stays marked
// as not closed properly.
bool writeBack(IsamFileBlock& fb, bool release) {
  const bool pagesWritten = fb.NrOfKeys == 0 || flushPages(fb, release);
  const bool sound = pagesWritten && !fb.Unsound;
  // The header is written even when the pages failed, because its status of 1 is what marks the
  // table for the next open.
  return writeDataHeader(fb, sound ? 0 : 1) && pagesWritten;
}

}  // namespace

namespace qy::isam {

bool createIndexFile(const QString& name, int keyCount, std::span<const IsamKeyDef> keys) {
  // All definitions are checked before the file is created, so a bad key length leaves no index
  // file behind.
  std::vector<IsamIndexDescr> descrs(static_cast<std::size_t>(keyCount));
  std::int32_t blockLen = 0;
  for (int i = 0; i < keyCount; ++i) {
    // A key without a definition gets the default one and has to pass the same length check.
    const IsamKeyDef def = std::size_t(i) < keys.size() ? keys[std::size_t(i)] : IsamKeyDef{};
    if (def.KeyLen == 0 || def.KeyLen > kMaxKeyLen) {
      fail(10055);
      return false;
    }
    IsamIndexDescr& d = descrs[std::size_t(i)];
    d.KeyLen = def.KeyLen;
    d.AllowDups = def.AllowDups ? 1 : 0;
    d.PageItems = kMaxPageItems;
    d.SlotLen = pageSlotLen(kMaxPageItems, def.KeyLen);
    // The sections lie one behind the other, each one page slot long: slots of 1000 and 1500 bytes
    // start at 0 and 1000, and blockLen ends at 2500.
    d.SectionOffset = blockLen;
    blockLen += d.SlotLen;
  }
  IsamFile f;
  f.assignName(name);
  if (!f.create()) return false;
  if (!f.writeZeros(0, blockLen)) return discardFile(f);
  for (const IsamIndexDescr& d : descrs) {
    const KeyHeader h = d.keyHeader();
    if (!f.write(d.SectionOffset, sizeof h, &h)) return discardFile(f);
  }
  return f.close();
}

}  // namespace qy::isam

bool IsamCreateFileBlock(const QString& name, std::int32_t recordLength, std::int16_t keyCount,
                         std::span<const IsamKeyDef> keys) {
  Frame frame;
  if (!frame.ok()) return false;
  // Both arguments are checked before the old files of that name are deleted.
  if (recordLength < kMinSlotLen) fail(10020);
  if (keyCount > kMaxKeys || keyCount < 0) fail(10050);
  if (!IsamSuccess) return false;
  const TableFileNames names = tableFileNames(name);
  deleteFile(names.index);
  deleteFile(names.dialog);
  deleteFile(names.data);
  // Files that did not exist are no failure of the creation.
  clearError();
  if (!createDataFile(names.data, recordLength, std::uint8_t(keyCount))) return false;
  if (keyCount == 0 || createIndexFile(names.index, keyCount, keys)) return true;
  // A data file without its index must not remain. The number is saved because the deletion may
  // replace it.
  const std::int32_t nr = IsamErrorNr;
  deleteFile(names.data);
  fail(nr);
  return false;
}

bool IsamOpenFileBlock(IsamFileBlockPtr& out, const QString& name, bool readOnly,
                       bool allStationsReadOnly, bool saveMode, bool net, bool keepInMemory) {
  Frame frame;
  if (!frame.ok()) return false;
  std::unique_ptr<IsamFileBlock> block(new (std::nothrow) IsamFileBlock);
  if (!block) {
    fail(10100);
    return false;
  }
  IsamFileBlock& fb = *block;
  OpenRequest request;
  request.readOnly = readOnly || allStationsReadOnly;
  request.allStationsReadOnly = allStationsReadOnly;
  // A read-only open changes nothing and so drops save mode.
  request.save = saveMode && !request.readOnly;
  request.net = net;
  request.netActive = engine().netMode == 2 && net;
  // Only net mode 2 with a station that may write somewhere needs numbers and locks; when all
  // stations only read, there is nothing to coordinate.
  request.takesPart = request.netActive && !allStationsReadOnly;
  // A shared table needs the file for its change sets, an unshared one just for the journal of
  // save mode.
  request.dialogNeeded = net ? !allStationsReadOnly : request.save;
  OpenProgress progress;
  if (!openSteps(fb, tableFileNames(name), request, keepInMemory, progress)) {
    // A lock that timed out during a shared open is reported as 10355. The number is taken before
    // the cleanup, which may change it.
    const std::int32_t nr = IsamErrorNr == 10140 && net ? 10355 : IsamErrorNr;
    abandonOpen(fb, progress);
    fail(nr);
    return false;
  }
  // The block joins the list only when it is complete. From the release on the list and the caller
  // hold a plain pointer, and IsamCloseFileBlock() deletes the block.
  fb.ValidSign = IsamFileBlock::kValidSign;
  engine().openBlocks.push_back(&fb);
  out = block.release();
  return true;
}

bool IsamFlushFileBlock(IsamFileBlockPtr fbp) {
  return framed(fbp, kNoChecks, 0, [&] {
    IsamFileBlock& fb = *fbp;
    if (fb.SaveFB || fb.ReadOnlyFB) return true;
    if (fb.NSP) {
      // A shared table is written while this station holds its lock.
      if (!fb.NSP->Locked) return true;
      // This is noted before the write; without changes no sets were written and the dialog file
      // needs no flush.
      const bool changed = fb.DataBuffered;
      if (!writeChangesWithNotice(fb) || !fb.DatF.flush()) return false;
      if (changed && !fb.DiaF.flush()) return false;
    } else if (fb.DataBuffered && (!writeBack(fb, false) || !fb.DatF.flush())) {
      return false;
    }
    if (fb.NrOfKeys > 0 && fb.DataBuffered && !fb.IndF.flush()) return false;
    // The flag is cleared last, so after a failed flush the next one tries again.
    fb.DataBuffered = false;
    return true;
  });
}

bool IsamCloseFileBlock(IsamFileBlockPtr& fbp) {
  {
    // The frame ends with this inner block, before the unlock calls below are made.
    Frame frame;
    if (!frame.ok()) return false;
  }
  // The pointer is looked up in the list before anything is read through it, so a block already
  // closed is refused with 10080.
  if (!isOpenBlock(fbp)) {
    fail(10080);
    return false;
  }
  // The caller's pointer is null from here on, even when closing reports an error.
  IsamFileBlock* fb = std::exchange(fbp, nullptr);
  bool ok = true;
  IsamNetSupport* n = fb->NSP.get();
  if (n) {
    // Each step stands in front of "&& ok" so that it runs even after an earlier one failed.
    ok = IsamUnLockAllRecs(fb) && ok;
    if (n->Locked || n->ReadLocked) ok = IsamUnLockFileBlock(fb) && ok;
  }
  // With an active net, giving up the exclusive lock has already written the changes, so the write
  // here is for unshared tables and net mode 0.
  if ((!n || engine().netMode == 0) && !fb->SaveFB && !fb->ReadOnlyFB)
    ok = writeBack(*fb, true) && !fb->Unsound && ok;
  if (n) {
    // This needs the dialog file open and the net support alive, so it precedes both the reset and
    // the close.
    ok = releaseStationNumber(*fb) && ok;
    fb->NSP.reset();
  }
  dropPages(*fb);
  ok = fb->DiaF.close() && ok;
  if (fb->NrOfKeys > 0) ok = fb->IndF.close() && ok;
  ok = fb->DatF.close() && ok;
  auto& blocks = engine().openBlocks;
  blocks.erase(std::find(blocks.begin(), blocks.end(), fb));
  fb->ValidSign = 0;
  delete fb;
  // Whatever step failed, the caller sees 10160, and the block is gone all the same.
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
  // A missing index or dialog file does not matter; the result depends on the data file alone.
  clearError();
  return deleteFile(names.data);
}
