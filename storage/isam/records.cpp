// The record operations of the engine and the counts of a table.

#include <algorithm>

#include "storage/isam/engine_state.h"
#include "storage/isam/isam_engine.h"
#include "storage/isam/operation_frame.h"
#include "storage/isam/record_slots.h"

using namespace qy::isam;

namespace {

// Counts answer 0 after a failure.
template <class Count>
std::int32_t countOf(IsamFileBlockPtr fb, unsigned flags, int keyNr, Count c) {
  return framedQuery<std::int32_t>(fb, flags, keyNr, 0, [&] { return c(*fb); });
}

}  // namespace

bool IsamAddRec(IsamFileBlockPtr fbp, std::int32_t& ref, void* record) {
  return framed(fbp, kRecordChange, 0, [&] {
    IsamFileBlock& fb = *fbp;
    // The conversion works in the caller's buffer. It is turned back after the write, whether that
    // succeeded or not, unless CCDestrWrite leaves the converted bytes there.
    convertRecord(fb, record, slotLength(fb), false);
    addSlot(fb, ref, record);
    if (!fb.CCDestrWrite) convertRecord(fb, record, slotLength(fb), true);
  });
}

bool IsamGetRec(IsamFileBlockPtr fbp, std::int32_t ref, void* record, bool noReadLock) {
  return framed(fbp, noReadLock ? kNoChecks : kReadLock, 0, [&] {
    if (readSlot(*fbp, ref, record)) convertRecord(*fbp, record, slotLength(*fbp), true);
  });
}

// A locked head still gives a readable record: with ref 3 and slots of 100 bytes, 96 bytes are
// read from offset 304. The call then fails with 10205, which tells the caller that the rest is
// there but the first four bytes are not.
bool IsamGetRecLockedHead(IsamFileBlockPtr fbp, std::int32_t ref, void* record) {
  return framed(fbp, kNoChecks, 0, [&] {
    IsamFileBlock& fb = *fbp;
    if (!readSlot(fb, ref, record)) {
      if (IsamErrorNr != 10140) return;
      // Another station locks the first four bytes: the rest is read.
      clearError();
      const std::int32_t length = slotLength(fb);
      if (!fb.DatF.read(std::int64_t(ref) * length + 4, length - 4, static_cast<char*>(record) + 4))
        return;
      fail(10205);
    }
    // Reached after 10205 too, so the part that was read is converted.
    convertRecord(fb, record, slotLength(fb), true);
  });
}

// The head is read without conversion. ref is widened before the product, so a large file does not
// overflow 32 bits.
bool IsamGetRecHead(IsamFileBlockPtr fbp, std::int32_t ref, std::int32_t& head) {
  return framed(fbp, kNoChecks, 0,
                [&] { fbp->DatF.read(std::int64_t(ref) * slotLength(*fbp), sizeof head, &head); });
}

bool IsamPutRec(IsamFileBlockPtr fbp, std::int32_t ref, void* record, bool noExclusiveLock) {
  return framed(fbp, noExclusiveLock ? unsigned(kWrites) : unsigned(kRecordChange), 0, [&] {
    IsamFileBlock& fb = *fbp;
    convertRecord(fb, record, slotLength(fb), false);
    // Slot 0 holds no record and is refused before the write.
    if (ref == 0)
      fail(10130);
    else if (writeSlot(fb, ref, record) && journalsLocally(fb))
      fb.DatF.flush();
    if (!fb.CCDestrWrite) convertRecord(fb, record, slotLength(fb), true);
  });
}

// Frees the slot only; keys that point to it are the caller's task, and DeletePrim removes them
// first.
bool IsamDeleteRec(IsamFileBlockPtr fbp, std::int32_t ref) {
  return framed(fbp, kRecordChange, 0, [&] { freeSlot(*fbp, ref); });
}

// With HighestNr 10 and FreeCount 3 there are 7 used records, while IsamFileLen gives 11 because
// it counts slot 0.
std::int32_t IsamUsedRecs(IsamFileBlockPtr fb) {
  return countOf(fb, kReadLock, 0,
                 [](IsamFileBlock& b) { return b.descr(0).HighestNr - b.descr(0).FreeCount; });
}

std::int32_t IsamFreeRecs(IsamFileBlockPtr fb) {
  return countOf(fb, kReadLock, 0, [](IsamFileBlock& b) { return b.descr(0).FreeCount; });
}

std::int32_t IsamFileLen(IsamFileBlockPtr fb) {
  return countOf(fb, kReadLock, 0, [](IsamFileBlock& b) { return b.descr(0).HighestNr + 1; });
}

std::int32_t IsamUsedKeys(IsamFileBlockPtr fb, int keyNr) {
  return countOf(fb, kKeyRead, keyNr,
                 [keyNr](IsamFileBlock& b) { return b.descr(keyNr).KeyCount; });
}

std::int32_t IsamDatRecordSize(IsamFileBlockPtr fb, bool peek) {
  return peeked<std::int32_t>(peek, [&] { return countOf(fb, kNoChecks, 0, slotLength); });
}

std::int32_t IsamKeyRecordSize(IsamFileBlockPtr fb, bool peek) {
  return peeked<std::int32_t>(
      peek, [&] { return countOf(fb, kNoChecks, 0, [](IsamFileBlock& b) { return b.BlockLen; }); });
}

// Sets two index blocks and one slot aside, then charges each record its slot and its share of a
// half-full page. For 1000000 bytes, slots of 100, blocks of 1024 and 62 items a page, 997852 /
// (100 + 33) gives 7502.
std::int32_t IsamMinimumDatKeys(IsamFileBlockPtr fb, std::int32_t space, bool peek) {
  return peeked<std::int32_t>(peek, [&] {
    return countOf(fb, kNoChecks, 0, [space](IsamFileBlock& b) {
      const std::int64_t slot = slotLength(b);
      const std::int64_t pageItems = b.NrOfKeys > 0 ? b.descr(1).PageItems : kMaxPageItems;
      const std::int64_t n = (std::int64_t(space) - 2 * std::int64_t(b.BlockLen) - slot) /
                             (slot + b.BlockLen / (pageItems / 2));
      // Too little space makes n negative; the answer is then 0.
      return std::int32_t(std::max<std::int64_t>(n, 0));
    });
  });
}

// Points at the live count inside the file block, so it shows later changes and must not outlive
// the block; nullptr after a failure.
std::int32_t* IsamRecCountPtr(IsamFileBlockPtr fb) {
  return framedQuery<std::int32_t*>(fb, kNoChecks, 0, nullptr,
                                    [&] { return &fb->descr(0).HighestNr; });
}
