/*
 * Hands out and takes back slot numbers through a last-in, first-out chain threaded through the
 * free slots. Allocation takes the front of the chain, after one check of the whole chain, or
 * raises HighestNr when the chain is empty; release writes the old front into the freed slot. Both
 * record the header change before they mark the header dirty.
 */
#include "storage/isam/free_chain.h"

#include "storage/isam/change_log.h"
#include "storage/isam/isam_error.h"
#include "storage/isam/journal.h"

namespace qy::isam {
namespace {

bool readLink(IsamFileBlock& fb, int keyNr, std::int32_t nr, std::int32_t& link) {
  return fb.slotFile(keyNr).read(fb.slotOffset(keyNr, nr), sizeof link, &link);
}

bool chainFailure() {
  fail(10170);
  return false;
}

// The chain holds FreeCount distinct numbers in 1..HighestNr and ends with
// -1. A loop never reaches -1 within FreeCount links.
bool checkChain(IsamFileBlock& fb, int keyNr) {
  IsamIndexDescr& d = fb.descr(keyNr);
  if (d.ChainChecked) return true;
  if (d.FreeCount < 0 || d.FreeCount > d.HighestNr) return chainFailure();
  std::int32_t link = d.FirstFree;
  // With FreeCount 2, FirstFree 5 and slot 5 pointing to 3, link runs 5, 3, -1 and the chain
  // passes.
  for (std::int32_t i = 0; i < d.FreeCount; ++i) {
    if (link < 1 || link > d.HighestNr) return chainFailure();
    if (!readLink(fb, keyNr, link, link)) return false;
  }
  if (link != -1) return chainFailure();
  d.ChainChecked = true;
  return true;
}

}  // namespace

bool allocateNumber(IsamFileBlock& fb, int keyNr, std::int32_t& nr) {
  IsamIndexDescr& d = fb.descr(keyNr);
  const IsamIndexDescr before = d;
  if (d.FirstFree == -1) {
    const std::int32_t next = d.HighestNr + 1;
    // With HighestNr and MaxPages both 4, page 5 is needed: a zero block is written at 5 *
    // BlockLen and MaxPages becomes 5.
    if (keyNr > 0 && next > fb.MaxPages) {
      if (!fb.IndF.writeZeros(std::int64_t(fb.MaxPages + 1) * fb.BlockLen, fb.BlockLen))
        return false;
      ++fb.MaxPages;
    }
    d.HighestNr = nr = next;
    d.FreeReused = false;
  } else {
    if (!checkChain(fb, keyNr)) return false;
    std::int32_t link = 0;
    // The link is read and checked before the header changes, so a failure leaves the chain as it
    // was.
    if (!readLink(fb, keyNr, d.FirstFree, link)) return false;
    if (link != -1 && (link < 1 || link > d.HighestNr)) return chainFailure();
    nr = d.FirstFree;
    d.FirstFree = link;
    --d.FreeCount;
    d.FreeReused = true;
  }
  // The header as it was, with the chain's new start when a free number
  // was reused.
  if (!journalHeader(fb, keyNr, before, d.FreeReused ? d.FirstFree : kNoFreeHint)) {
    d.FirstFree = before.FirstFree;
    d.FreeCount = before.FreeCount;
    d.HighestNr = before.HighestNr;
    return false;
  }
  d.HeaderDirty = true;
  fb.ChangedInOperation = true;
  return true;
}

bool releaseNumber(IsamFileBlock& fb, int keyNr, std::int32_t nr) {
  IsamIndexDescr& d = fb.descr(keyNr);
  if (!beforeHeaderChange(fb, keyNr)) return false;
  // The link goes to the file before FirstFree moves; a failed write leaves the chain without nr.
  if (!fb.slotFile(keyNr).write(fb.slotOffset(keyNr, nr), sizeof d.FirstFree, &d.FirstFree))
    return false;
  d.FirstFree = nr;
  ++d.FreeCount;
  d.HeaderDirty = true;
  fb.ChangedInOperation = true;
  return true;
}

}  // namespace qy::isam
