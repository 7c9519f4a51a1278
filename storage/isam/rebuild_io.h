#pragma once
// The rebuild reads and writes data files directly, bypassing the page
// cache: a read-ahead buffer over the slots of a data file, a write-behind
// buffer onto the new data file, and the chains of variable records read
// straight from the slots.

#include <cstdint>
#include <vector>

#include "storage/isam/isam_block.h"

namespace qy::isam {

// Reads slots of a data file through a buffer of up to 32 KB.
class SlotReader {
 public:
  SlotReader(IsamFile& file, int slotLen);
  // count bytes at pos, from the buffer where it holds them.
  bool read(std::int64_t pos, std::int64_t count, char* out);
  // Starts again at slot 1.
  void rewind();
  // A record deleted meanwhile reads as deleted from the buffer, too.
  void markDeleted(std::int32_t slot);
  int slotLen() const { return slotLen_; }

 private:
  IsamFile& file_;
  int slotLen_;
  std::vector<char> buffer_;
  std::int32_t first_ = 1;  // the first slot held
  std::int32_t held_ = 0;
};

// Appends slots to a new, empty table through a buffer of up to 32 KB.
class SlotWriter {
 public:
  explicit SlotWriter(IsamFileBlock& fb);
  bool append(const char* slot);
  // The number the next slot appended gets.
  std::int32_t nextNumber() const;
  // Writes what the buffer holds.
  bool flush();

 private:
  IsamFileBlock& fb_;
  int slotLen_;
  std::vector<char> buffer_;
  std::int32_t next_;  // the slot the buffer's first slot goes to
  std::int32_t held_ = 0;
};

// What reading the next record found: a record, the end of the file, a
// broken chain to skip, or an error that ends the reading.
enum class NextRecord { Found, End, Broken, Failed };

// The next record after slot at: a fixed record in use (its first four
// bytes 0), or with variable the next chain of sections. at becomes the
// record's number (past a broken chain, whose error is cleared).
NextRecord readNextRecord(SlotReader& reader, bool variable, bool inUseOnly, std::int32_t& at,
                          std::vector<char>& record);
// Appends a record as consecutive slots: the head, then its continuations.
bool appendRecord(SlotWriter& writer, int slotLen, bool variable, const std::vector<char>& record);

}  // namespace qy::isam
