#pragma once
// Reading the headers of a table into its descriptors: the data header
// (element 0) and the key headers of the index file, which lie in key
// order, each key's section starting where the previous one ends.

#include "storage/isam/isam_block.h"

namespace qy::isam {

// Takes a data header into element 0.
void loadDataHeader(IsamIndexDescr& d, const DataHeader& h);
// The data header fits a data file of fileSize bytes: its slot length holds
// the header, the file holds every slot up to HighestNr, and no more slots
// are free than there are. A file may be longer: a record written before
// its header (in save mode, or by another station holding the table) lies
// behind HighestNr until the header follows.
bool dataHeaderFits(const DataHeader& h, std::int64_t fileSize);
// Takes a key header into d; the key length follows from SlotLen and
// PageItems. Fails with 10122 (PageItems outside 2..62; 0 reads as 62),
// 10120 (no whole key length) or 10121 (a key length outside 1..50).
bool loadKeyHeader(IsamIndexDescr& d, const KeyHeader& h);
// Reads the headers of keys 1..NrOfKeys from the index file, setting each
// key's SectionOffset, the table's BlockLen and MaxPages.
bool readKeyHeaders(IsamFileBlock& fb);

}  // namespace qy::isam
