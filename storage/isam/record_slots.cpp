/*
 * Reads, writes, adds and frees the slots of a data file by number. A slot starts at its number
 * times the slot length, slot 3 of 100 bytes at 300, and slot 0 holds the header. Adding and
 * freeing run inside runChange, while plain reads and writes go straight to the file.
 */
#include "storage/isam/record_slots.h"

#include "storage/isam/free_chain.h"
#include "storage/isam/isam_error.h"
#include "storage/isam/operation_frame.h"

namespace qy::isam {

bool readSlot(IsamFileBlock& fb, std::int32_t ref, void* record) {
  return fb.DatF.read(std::int64_t(ref) * slotLength(fb), slotLength(fb), record);
}

bool writeSlot(IsamFileBlock& fb, std::int32_t ref, const void* record) {
  return fb.DatF.write(std::int64_t(ref) * slotLength(fb), slotLength(fb), record);
}

bool addSlot(IsamFileBlock& fb, std::int32_t& ref, const void* record) {
  return runChange(fb, ChangeKind::AddRecord, 0, [&] {
    IsamIndexDescr& d = fb.descr(0);
    // This copy must be taken before allocateNumber, which changes the counters restored below.
    const IsamIndexDescr before = d;
    std::int32_t nr = 0;
    if (!allocateNumber(fb, 0, nr)) return false;
    if (!writeSlot(fb, nr, record)) {
      // The number goes back where it came from; nothing else changed.
      d.FirstFree = before.FirstFree;
      d.FreeCount = before.FreeCount;
      d.HighestNr = before.HighestNr;
      fb.ChangedInOperation = false;
      return false;
    }
    ref = nr;
    return true;
  });
}

bool freeSlot(IsamFileBlock& fb, std::int32_t ref) {
  // Slot 0 is the header and must not reach the free chain.
  if (ref < 1 || ref > fb.descr(0).HighestNr) {
    fail(10135);
    return false;
  }
  return runChange(fb, ChangeKind::DeleteRecord, 0, [&] { return releaseNumber(fb, 0, ref); });
}

bool writeDataHeader(IsamFileBlock& fb, std::uint8_t status) {
  IsamIndexDescr& d = fb.descr(0);
  const DataHeader h = d.dataHeader(fb.NrOfKeys, status);
  if (!fb.DatF.write(0, sizeof h, &h)) return false;
  // Cleared only after the write succeeds, so a failed header write stays due.
  d.HeaderDirty = false;
  d.HeaderWritten = true;
  return true;
}

void convertRecord(IsamFileBlock& fb, void* record, int length, bool after) {
  if (fb.CharConvProc) fb.CharConvProc(record, length, after, fb.CCHookPtr);
}

}  // namespace qy::isam
