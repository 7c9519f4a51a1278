/*
 * Hands a page or header to the journal while its old content is still intact, and only then notes
 * the change; if the journal fails, nothing is marked and the caller must stop.
 */
#include "storage/isam/change_log.h"

#include "storage/isam/journal.h"
#include "storage/isam/page_cache.h"

namespace qy::isam {

bool beforePageChange(IsamFileBlock& fb, int keyNr, const IsamPage& page) {
  if (!journalPage(fb, keyNr, page)) return false;
  markDirty(page);
  fb.ChangedInOperation = true;
  return true;
}

void newPageFilled(IsamFileBlock& fb, const IsamPage& page) {
  markDirty(page);
  fb.ChangedInOperation = true;
}

bool beforeHeaderChange(IsamFileBlock& fb, int keyNr) {
  if (!journalHeader(fb, keyNr, fb.descr(keyNr), kNoFreeHint)) return false;
  fb.ChangedInOperation = true;
  return true;
}

}  // namespace qy::isam
