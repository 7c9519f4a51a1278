#pragma once
// The slots of the data file inside an operation: records added, freed,
// read and written without the frame and the conversion hook, and the data
// header written back.

#include <cstdint>

#include "storage/isam/isam_block.h"

namespace qy::isam {

// The record length (the slot length of the data file).
inline std::int32_t slotLength(const IsamFileBlock& fb) { return fb.DIDPtr[0].SlotLen; }

bool readSlot(IsamFileBlock& fb, std::int32_t ref, void* record);
bool writeSlot(IsamFileBlock& fb, std::int32_t ref, const void* record);
// A new slot holding record (a number from the free chain or appended).
bool addSlot(IsamFileBlock& fb, std::int32_t& ref, const void* record);
// Puts slot ref (1..HighestNr, else 10135) on the free chain.
bool freeSlot(IsamFileBlock& fb, std::int32_t ref);
// Writes element 0 as the data header with status (1: not closed properly).
bool writeDataHeader(IsamFileBlock& fb, std::uint8_t status);
// The record conversion hook of the table, when it has one.
void convertRecord(IsamFileBlock& fb, void* record, int length, bool after);

}  // namespace qy::isam
