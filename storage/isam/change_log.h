#pragma once
// What the engine notes before it changes a page or a header within an
// operation: the page is marked changed (and, in save mode, its
// before-image goes into the journal first, once per operation).

#include "storage/isam/isam_block.h"

namespace qy::isam {

// Before page (cached, of key keyNr) is changed.
bool beforePageChange(IsamFileBlock& fb, int keyNr, const IsamPage& page);
// A page that did not belong to the tree before was filled.
void newPageFilled(IsamFileBlock& fb, const IsamPage& page);
// Before a header field of key keyNr (0: the data header) changes.
bool beforeHeaderChange(IsamFileBlock& fb, int keyNr);

}  // namespace qy::isam
