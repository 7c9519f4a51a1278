/*
 * Stores records of varying length in a table of fixed slots, as a head section and as many linked
 * continuation sections as the rest needs. Each section ends with its byte count and the slot
 * number of its successor, 0 at the end. Writing goes from the tail to the head, because a section
 * must know its successor's number; reading and freeing follow the links forwards. Every section
 * passes through the one shared VRecBuffer, so its content is good only until the next section is
 * read or built.
 */
#include "storage/isam/var_records.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "storage/isam/isam_error.h"
#include "storage/isam/isam_locks.h"
#include "storage/isam/operation_frame.h"
#include "storage/isam/record_slots.h"

// Shared by all tables and grown on demand; it must hold at least one whole slot of the table
// being worked on.
std::unique_ptr<char[]> VRecBuffer;
std::uint16_t VRecBufferSize = 0;

using namespace qy::isam;

namespace {

struct Section {
  std::uint16_t length = 0;
  std::int32_t link = 0;
};

// The last six bytes of a slot are the trailer: two for the count of record bytes, four for the
// link.
Section sectionIn(const char* slot, int slotLen) {
  Section s;
  std::memcpy(&s.length, slot + slotLen - 6, sizeof s.length);
  std::memcpy(&s.link, slot + slotLen - 4, sizeof s.link);
  return s;
}

// Clears the buffer for a section and sets its byte count and link.
char* newSection(int slotLen, std::uint16_t length, std::int32_t link) {
  char* buffer = VRecBuffer.get();
  std::memset(buffer, 0, std::size_t(slotLen));
  std::memcpy(buffer + slotLen - 6, &length, sizeof length);
  std::memcpy(buffer + slotLen - 4, &link, sizeof link);
  return buffer;
}

// A continuation loses one more byte to the mark in front of its data. Slots of 100 bytes hold 94
// bytes in a head and 93 in a continuation.
int capacity(int slotLen, bool head) { return head ? slotLen - 6 : slotLen - 7; }

bool brokenChain() {
  fail(10415);
  return false;
}

bool haveBuffer(int slotLen) {
  if (IsamEnsureVRecBuffer(std::uint16_t(slotLen))) return true;
  fail(10040);
  return false;
}

// Writes the bytes [from, n) of record as continuation sections, the last
// part first, so that each section can name its successor; first receives
// the chain's first section (0 when there are no bytes).
bool writeContinuations(IsamFileBlock& fb, const char* record, int from, int n,
                        std::int32_t& first) {
  const int slotLen = slotLength(fb);
  const int c = capacity(slotLen, false);
  const int m = n - from;
  first = 0;
  if (m <= 0) return true;
  // Rounded up. With slots of 100 bytes and a record of 300, 206 bytes follow the head and take 3
  // sections: first the 20 bytes at offset 186, then 93 at offset 93 and 93 at offset 0.
  const int k = (m + c - 1) / c;
  for (int i = 0, offset = (k - 1) * c; i < k; ++i, offset -= c) {
    const int length = i == 0 ? m - offset : c;
    char* section = newSection(slotLen, std::uint16_t(length), first);
    section[0] = 1;
    std::memcpy(section + 1, record + from + offset, std::size_t(length));
    // The old value of first is already in the section's link; the call replaces it with the
    // number of the slot just written.
    if (!addSlot(fb, first, section)) return false;
  }
  return true;
}

// The head section of record: its first bytes and the link to the rest.
bool writeRecord(IsamFileBlock& fb, const char* record, int n, std::int32_t& link,
                 std::uint16_t& headLength) {
  // Passed on as the start of the rest. A record that fits the head leaves nothing to write, and
  // link becomes 0.
  const int head = capacity(slotLength(fb), true);
  headLength = std::uint16_t(std::min(n, head));
  return writeContinuations(fb, record, head, n, link);
}

// The slots of the chain from start after it was checked (start is a head
// when head is set).
bool chainSlots(IsamFileBlock& fb, std::int32_t start, bool head,
                std::vector<std::int32_t>& slots) {
  const int slotLen = slotLength(fb);
  // Bounds the walk, so that links running in a circle end with 10415 instead of looping forever.
  // A chain without its head may have one section fewer.
  const std::size_t limit = std::size_t(maxSections(slotLen) - (head ? 0 : 1));
  for (std::int32_t s = start; s != 0; head = false) {
    if (slots.size() == limit) return brokenChain();
    if (!readSlot(fb, s, VRecBuffer.get())) return false;
    const Section section = sectionIn(VRecBuffer.get(), slotLen);
    if (section.length > capacity(slotLen, head)) return brokenChain();
    slots.push_back(s);
    s = section.link;
  }
  return true;
}

// The slot numbers are collected before the first slot is freed, so a chain found broken or
// unreadable on the way loses none of its slots.
bool freeChain(IsamFileBlock& fb, std::int32_t start, bool head) {
  std::vector<std::int32_t> slots;
  if (!chainSlots(fb, start, head, slots)) return false;
  return std::all_of(slots.begin(), slots.end(), [&](std::int32_t s) { return freeSlot(fb, s); });
}

// Reads the head's slot; a tolerant read takes a head whose first four
// bytes another station locks without them (lockedHead).
bool readHead(IsamFileBlock& fb, std::int32_t ref, bool tolerant, bool& lockedHead) {
  lockedHead = false;
  if (readSlot(fb, ref, VRecBuffer.get())) return true;
  if (!tolerant || IsamErrorNr != 10140) return false;
  clearError();
  const int slotLen = slotLength(fb);
  // Skips the four bytes that a record lock covers and keeps the others at their usual places, so
  // the trailer can be read as normal. The first four bytes in the buffer are then not those of
  // the record.
  if (!fb.DatF.read(std::int64_t(ref) * slotLen + 4, slotLen - 4, VRecBuffer.get() + 4))
    return false;
  lockedHead = true;
  return true;
}

}  // namespace

bool IsamAllocVRecBuffer(std::uint16_t size) {
  std::unique_ptr<char[]> buffer(new (std::nothrow) char[size]);
  if (!buffer) return false;
  // Replaced only once the new memory exists; when the allocation fails, the old buffer and its
  // size stay valid.
  VRecBuffer = std::move(buffer);
  VRecBufferSize = size;
  return true;
}

void IsamFreeVRecBuffer() {
  VRecBuffer.reset();
  VRecBufferSize = 0;
}

bool IsamEnsureVRecBuffer(std::uint16_t size) {
  return (VRecBuffer && VRecBufferSize >= size) || IsamAllocVRecBuffer(size);
}

bool IsamAddVarRec(IsamFileBlockPtr fbp, std::int32_t& ref, void* record, std::uint16_t length) {
  return framed(fbp, kRecordChange, 0, [&] {
    IsamFileBlock& fb = *fbp;
    if (!haveBuffer(slotLength(fb))) return;
    // Converts in the caller's own memory. The call at the end turns it back, after a failure too,
    // unless CCDestrWrite lets the caller's copy stay converted.
    convertRecord(fb, record, length, false);
    std::int32_t link = 0;
    std::uint16_t headLength = 0;
    if (writeRecord(fb, static_cast<const char*>(record), length, link, headLength)) {
      // Built only now, because writing the continuations used the same buffer and has just
      // supplied the link.
      char* head = newSection(slotLength(fb), headLength, link);
      std::memcpy(head, record, headLength);
      addSlot(fb, ref, head);
    }
    if (!fb.CCDestrWrite) convertRecord(fb, record, length, true);
  });
}

bool IsamPutVarRec(IsamFileBlockPtr fbp, std::int32_t ref, void* record, std::uint16_t length) {
  return framed(fbp, kRecordChange, 0, [&] {
    IsamFileBlock& fb = *fbp;
    const int slotLen = slotLength(fb);
    // Slot 0 holds the data header.
    if (ref == 0) {
      fail(10130);
      return;
    }
    if (!haveBuffer(slotLen)) return;
    convertRecord(fb, record, length, false);
    std::int32_t link = 0;
    std::uint16_t headLength = 0;
    std::int32_t oldLink = 0;
    // The new continuations are written before the old chain is touched, so a failure while
    // writing them leaves the old record whole. The old link has to be read before the head is
    // overwritten, as nothing else leads to the old sections.
    if (writeRecord(fb, static_cast<const char*>(record), length, link, headLength) &&
        fb.DatF.read(std::int64_t(ref) * slotLen + slotLen - 4, sizeof oldLink, &oldLink) &&
        (oldLink == 0 || freeChain(fb, oldLink, false))) {
      // Has to follow freeChain, which reads the old sections into the same buffer.
      char* head = newSection(slotLen, headLength, link);
      std::memcpy(head, record, headLength);
      writeSlot(fb, ref, head);
    }
    if (!fb.CCDestrWrite) convertRecord(fb, record, length, true);
  });
}

bool IsamGetVarRec(IsamFileBlockPtr fbp, std::int32_t ref, void* record, std::uint16_t& length,
                   bool tolerant) {
  // A record this station locks needs no read lock of the table.
  const unsigned flags = IsamRecIsLocked(fbp, ref, true) ? kNoChecks : kReadLock;
  return framed(fbp, flags, 0, [&] {
    IsamFileBlock& fb = *fbp;
    const int slotLen = slotLength(fb);
    if (!haveBuffer(slotLen)) return;
    // On entry length is the room in record, on return the bytes delivered. Set to 0 here, it
    // stays 0 when a section cannot be read, even if earlier ones were already copied.
    int want = length;
    length = 0;
    auto* out = static_cast<char*>(record);
    int copied = 0;
    bool lockedHead = false;
    std::int32_t s = ref;
    for (int n = 1;; ++n) {
      const bool head = n == 1;
      if (n > maxSections(slotLen)) {
        brokenChain();
        return;
      }
      if (head ? !readHead(fb, s, tolerant, lockedHead) : !readSlot(fb, s, VRecBuffer.get()))
        return;
      const Section section = sectionIn(VRecBuffer.get(), slotLen);
      if (section.length > capacity(slotLen, head)) {
        brokenChain();
        return;
      }
      const int f = std::min<int>(section.length, want);
      std::memcpy(out + copied, VRecBuffer.get() + (head ? 0 : 1), std::size_t(f));
      copied += f;
      // Ends at the chain's end or when the caller's room is full. With slots of 100 bytes and
      // room for 150, the head gives 94 and the next section 56; later sections are not read.
      if (section.link == 0 || f == want) break;
      want -= f;
      s = section.link;
    }
    length = std::uint16_t(copied);
    // The data is still delivered and converted; the error tells the caller that the first four
    // bytes are missing.
    if (lockedHead) fail(10205);
    convertRecord(fb, record, copied, true);
  });
}

bool IsamDeleteVarRec(IsamFileBlockPtr fbp, std::int32_t ref) {
  return framed(fbp, kRecordChange, 0, [&] {
    // Starting at the head, the walk frees the record's own slot together with its continuations.
    if (haveBuffer(slotLength(*fbp))) freeChain(*fbp, ref, true);
  });
}
