/*
 * Moves slots between data files and memory in large blocks, and joins or splits variable records
 * that span several slots. Slot 0 is the data header, so records start at slot 1. A reader keeps a
 * window of consecutive slots and goes to the file for requests outside it. A writer collects
 * slots and raises HighestNr only when it flushes, so the caller must flush after the last append.
 */
#include "storage/isam/rebuild_io.h"

#include <algorithm>
#include <cstring>

#include "storage/isam/isam_error.h"
#include "storage/isam/record_slots.h"
#include "storage/isam/var_records.h"

namespace qy::isam {
namespace {

constexpr int kBufferBytes = 32768;
constexpr int kMaxBufferedSlot = 16384;

// Slots a buffer holds for a slot length (0: no buffer).
std::size_t bufferedSlots(int slotLen) {
  // With 100-byte slots the buffer holds 32768 / 100 = 327 slots; at the limit of 16384 bytes it
  // still holds two.
  if (slotLen < 1 || slotLen > kMaxBufferedSlot) return 0;
  return std::size_t(std::max(kBufferBytes / slotLen, 2));
}

bool endOfFile() {
  // Only 10070 counts as the end and is cleared; any other error stays set for the caller.
  if (IsamErrorNr != 10070) return false;
  clearError();
  return true;
}

// The chain whose head is slot head, checked as the engine checks chains.
NextRecord readChain(SlotReader& reader, std::int32_t head, std::vector<char>& record) {
  // The last six bytes of a section are its data length (two) and the number of the next section
  // (four, 0 at the end). A continuation also gives up its first byte, which marks it as no head.
  const int slotLen = reader.slotLen();
  std::vector<char> section(std::size_t(slotLen), '\0');
  record.clear();
  std::int32_t at = head;
  for (int n = 1; at != 0; ++n) {
    const bool isHead = n == 1;
    // The limit on sections ends a chain that links back to itself. A failed read counts as a
    // broken chain too, not as an error.
    if (n > maxSections(slotLen) ||
        !reader.read(std::int64_t(at) * slotLen, slotLen, section.data())) {
      clearError();
      return NextRecord::Broken;
    }
    std::uint16_t length = 0;
    std::memcpy(&length, section.data() + slotLen - 6, sizeof length);
    if (length > slotLen - (isHead ? 6 : 7)) return NextRecord::Broken;
    const char* bytes = section.data() + (isHead ? 0 : 1);
    record.insert(record.end(), bytes, bytes + length);
    std::memcpy(&at, section.data() + slotLen - 4, sizeof at);
  }
  // A chain without any data is reported as broken, so callers pass over it.
  return record.empty() ? NextRecord::Broken : NextRecord::Found;
}

}  // namespace

SlotReader::SlotReader(IsamFile& file, int slotLen)
    : file_(file), slotLen_(slotLen), buffer_(bufferedSlots(slotLen) * std::size_t(slotLen)) {}

bool SlotReader::read(std::int64_t pos, std::int64_t count, char* out) {
  const std::int64_t start = std::int64_t(first_) * slotLen_;
  // A chain may link backwards; such a read goes to the file and leaves the window where it is.
  if (buffer_.empty() || pos < start) return file_.read(pos, count, out);
  std::int64_t end = start + std::int64_t(held_) * slotLen_;
  if (pos + count > end && pos < end + std::int64_t(buffer_.size())) {
    // The request lies in the next buffer-full: read it.
    const std::int64_t got = file_.readSome(end, std::int64_t(buffer_.size()), buffer_.data());
    if (got < 0) return false;
    // first_ must move on by the old count before held_ is replaced. A partial slot at the end is
    // not counted: 1050 bytes of 100-byte slots give 10.
    first_ += held_;
    held_ = std::int32_t(got / slotLen_);
    end = std::int64_t(first_ + held_) * slotLen_;
  }
  const std::int64_t from = std::int64_t(first_) * slotLen_;
  if (pos >= from && pos + count <= end) {
    std::memcpy(out, buffer_.data() + (pos - from), std::size_t(count));
    return true;
  }
  // Requests past the window end up here, so the end of the file appears as the file's own error,
  // which endOfFile recognises.
  return file_.read(pos, count, out);
}

void SlotReader::rewind() {
  // Holding nothing forces a fresh read, so the next pass sees what was changed in the file
  // meanwhile.
  first_ = 1;
  held_ = 0;
}

void SlotReader::markDeleted(std::int32_t slot) {
  // One non-zero byte is enough, because a record in use needs all of its first four bytes to be
  // 0.
  if (slot >= first_ && slot < first_ + held_)
    buffer_[std::size_t(slot - first_) * std::size_t(slotLen_)] = 1;
}

SlotWriter::SlotWriter(IsamFileBlock& fb)
    : fb_(fb), slotLen_(slotLength(fb)), next_(fb.descr(0).HighestNr + 1) {
  // Only a table that holds no record yet is written past the engine.
  if (fb.descr(0).HighestNr == 0) buffer_.resize(bufferedSlots(slotLen_) * std::size_t(slotLen_));
}

bool SlotWriter::append(const char* slot) {
  if (buffer_.empty()) {
    std::int32_t ref = 0;
    return addSlot(fb_, ref, slot);
  }
  if (std::size_t(held_ + 1) * std::size_t(slotLen_) > buffer_.size() && !flush()) return false;
  std::memcpy(buffer_.data() + std::size_t(held_) * std::size_t(slotLen_), slot,
              std::size_t(slotLen_));
  ++held_;
  return true;
}

std::int32_t SlotWriter::nextNumber() const {
  return buffer_.empty() ? fb_.descr(0).HighestNr + 1 : next_ + held_;
}

bool SlotWriter::flush() {
  if (held_ == 0) return true;
  if (!fb_.DatF.write(std::int64_t(next_) * slotLen_, std::int64_t(held_) * slotLen_,
                      buffer_.data()))
    return false;
  // The count rises only after a successful write, so HighestNr does not cover slots that failed
  // to reach the file.
  fb_.descr(0).HighestNr += held_;
  fb_.descr(0).HeaderDirty = true;
  next_ += held_;
  held_ = 0;
  return true;
}

NextRecord readNextRecord(SlotReader& reader, bool variable, bool inUseOnly, std::int32_t& at,
                          std::vector<char>& record) {
  const int slotLen = reader.slotLen();
  record.resize(std::size_t(slotLen));
  for (;;) {
    ++at;
    const std::int64_t pos = std::int64_t(at) * slotLen;
    std::int32_t head = 0;
    if (!reader.read(pos, sizeof head, reinterpret_cast<char*>(&head)))
      return endOfFile() ? NextRecord::End : NextRecord::Failed;
    // Continuations begin with a 1, so this also keeps a variable read from starting in the middle
    // of a chain.
    if (head != 0 && (variable || inUseOnly)) continue;
    if (variable) return readChain(reader, at, record);
    if (!reader.read(pos, slotLen, record.data()))
      return endOfFile() ? NextRecord::End : NextRecord::Failed;
    return NextRecord::Found;
  }
}

bool appendRecord(SlotWriter& writer, int slotLen, bool variable, const std::vector<char>& record) {
  if (!variable) return writer.append(record.data());
  std::vector<char> section(static_cast<std::size_t>(slotLen));
  std::size_t done = 0;
  // The head is written even for an empty record. With 100-byte slots, 200 bytes become sections
  // of 94, 93 and 13.
  for (bool head = true; head || done < record.size(); head = false) {
    const std::size_t room = std::size_t(slotLen - (head ? 6 : 7));
    const std::uint16_t length = std::uint16_t(std::min(room, record.size() - done));
    std::fill(section.begin(), section.end(), '\0');
    if (!head) section[0] = 1;
    std::memcpy(section.data() + (head ? 0 : 1), record.data() + done, length);
    done += length;
    // This section takes nextNumber() and its continuation the one after: if this is slot 5, the
    // link is 6. Nothing else may be appended in between.
    const std::int32_t link = done < record.size() ? writer.nextNumber() + 1 : 0;
    std::memcpy(section.data() + slotLen - 6, &length, sizeof length);
    std::memcpy(section.data() + slotLen - 4, &link, sizeof link);
    if (!writer.append(section.data())) return false;
  }
  return true;
}

}  // namespace qy::isam
