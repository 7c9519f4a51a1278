#pragma once
// Record and page numbers of a table: new numbers come from the free chain
// of the data file (key 0) or of a key, or are appended after the highest
// one; freed numbers go onto the front of the chain. A free slot holds the
// number of the next free slot in its first four bytes (-1 at the end).

#include <cstdint>

#include "storage/isam/isam_block.h"

namespace qy::isam {

// A number for key keyNr (0: a record). Appending a page beyond the index
// file's end first appends a zero-filled block. Before the first number is
// taken from a chain of an open table, the whole chain is walked once: a
// damaged chain fails with 10170 and hands nothing out.
bool allocateNumber(IsamFileBlock& fb, int keyNr, std::int32_t& nr);
// Puts nr onto the front of the free chain of key keyNr (0: a record).
bool releaseNumber(IsamFileBlock& fb, int keyNr, std::int32_t nr);

}  // namespace qy::isam
