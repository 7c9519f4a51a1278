#pragma once
// The undo journal of a table opened in save mode. Before a page or a
// header first changes within an operation, its before-image goes into the
// dialog file (from offset 1); the journal reaches the disk before any
// changed page does; every operation writes its changes through at its end
// and then empties the journal. A failed operation, or an open or lock that
// finds a journal left behind, puts the before-images back.
//
// Record contents are not journaled; the journal protects the headers (free
// chains, counts, roots) and the B-tree pages.

#include <cstdint>

#include "storage/isam/isam_block.h"
#include "storage/isam/operation_frame.h"

namespace qy::isam {

// A new operation journals each page and header once again.
void startJournal(IsamFileBlock& fb);
// The before-image of a cached page of key keyNr.
bool journalPage(IsamFileBlock& fb, int keyNr, const IsamPage& page);
// The before-image of header keyNr (0: the data header) as image holds it,
// with the FirstFree a reuse of a free number left behind (else
// kNoFreeHint).
bool journalHeader(IsamFileBlock& fb, int keyNr, const IsamIndexDescr& image,
                   std::int32_t freeHint);
// Makes the journal durable before a changed page reaches the disk.
bool flushJournal(IsamFileBlock& fb);
// Empties the journal: the dialog file ends at offset 1.
bool resetJournal(IsamFileBlock& fb);
// Puts the before-images back and empties the journal. A read-only table
// refuses (10430); a journal that cannot be read, or that names keys or
// pages the table does not have, stops with 10180.
bool rollbackJournal(IsamFileBlock& fb);
// Ends a change in save mode: written through and the journal emptied, or
// rolled back (reported as the change's own number when the rollback
// succeeded).
bool endSavedChange(IsamFileBlock& fb, ChangeKind kind, int keyNr, bool succeeded);

}  // namespace qy::isam
