#pragma once
// Records longer than a slot: a record is a chain of sections in the slots
// of the data file. With L the slot length, the head section (the slot of
// the record's number) holds the first L - 6 bytes, each continuation
// section begins with the byte 1 and holds the next L - 7 bytes; every
// section keeps its byte count as a uint16 at L - 6 and the number of the
// next section as an int32 at L - 4 (0 ends the chain). A record holds at
// most 65535 bytes.
//
// Add, put and delete are changes of the table; get reads under a read
// lock unless the station holds the record's own lock. A chain whose byte
// counts exceed their sections, or that is longer than any record can be,
// is refused with 10415 (a delete then frees nothing).

#include <cstdint>
#include <memory>

#include "storage/isam/isam_block.h"

// The section buffer that all tables share, and its size (0: none).
extern std::unique_ptr<char[]> VRecBuffer;
extern std::uint16_t VRecBufferSize;

// Allocates the buffer with exactly size bytes; false when memory is short
// (the buffer stays as it was).
bool IsamAllocVRecBuffer(std::uint16_t size);
void IsamFreeVRecBuffer();
// Makes sure the buffer holds at least size bytes.
bool IsamEnsureVRecBuffer(std::uint16_t size);

bool IsamAddVarRec(IsamFileBlockPtr fb, std::int32_t& ref, void* record, std::uint16_t length);
// Replaces record ref; the head keeps its number.
bool IsamPutVarRec(IsamFileBlockPtr fb, std::int32_t ref, void* record, std::uint16_t length);
// length: in, the most bytes wanted; out, the bytes read. Only the sections
// needed for them are read. tolerant: a head whose first four bytes
// another station locks is read without them (10205).
bool IsamGetVarRec(IsamFileBlockPtr fb, std::int32_t ref, void* record, std::uint16_t& length,
                   bool tolerant);
bool IsamDeleteVarRec(IsamFileBlockPtr fb, std::int32_t ref);

namespace qy::isam {

// The most sections a chain of slot length slotLen may have.
constexpr int maxSections(int slotLen) { return (65525 - slotLen) / (slotLen - 6) + 2; }

}  // namespace qy::isam
