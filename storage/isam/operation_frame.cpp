/*
 * Guards engine operations and brackets table changes. The Frame constructor checks the engine,
 * the table, its write permission, lock and key number in that order, and sets ok_ only when all
 * of it holds. It keeps the table pointer only once the table is known to be open, so the
 * destructor never touches a rejected one. Within a frame, beginChange starts the journal and
 * marks the table before the body runs, and endChange settles the outcome.
 */
#include "storage/isam/operation_frame.h"

#include "storage/isam/dialog_area.h"
#include "storage/isam/engine_state.h"
#include "storage/isam/journal.h"

namespace qy::isam {

Frame::Frame(IsamFileBlock* fb, unsigned flags, int keyNr) {
  clearError();
  if (!engine().started) {
    fail(10455);
    return;
  }
  // Only a table on the open list is looked at.
  if (!isOpenBlock(fb) || fb->ValidSign != IsamFileBlock::kValidSign) {
    fail(10445);
    return;
  }
  fb_ = fb;
  if ((flags & kWrites) && fb->ReadOnlyFB) {
    fail(10065);
    return;
  }
  if ((flags & kNeedsLock) && !fb->DatF.mitmem_ && fb->NSP && !fb->NSP->Locked) {
    fail(10398);
    return;
  }
  if ((flags & kKeyNumber) && (keyNr < 1 || keyNr > fb->NrOfKeys)) {
    fail(10164);
    return;
  }
  IsamNetSupport* n = fb->NSP.get();
  if (n && !fb->DatF.mitmem_) {
    // A read of a shared table holds a read lock for the operation at least.
    n->FlagSetReadLocked = false;
    if ((flags & kReadLock) && !n->Locked && !n->ReadLocked && !n->AllStationsReadOnly) {
      if (!takeReadLock(*fb)) {
        // Renumbered here because the destructor would otherwise turn a 10140 into 10397.
        if (IsamErrorNr == 10140) fail(10399);
        return;
      }
      n->FlagSetReadLocked = true;
    }
  }
  ok_ = true;
}

Frame::Frame() {
  clearError();
  if (!engine().started) {
    fail(10455);
    return;
  }
  ok_ = true;
}

Frame::~Frame() {
  if (!fb_ || !engine().started) return;
  if (IsamErrorNr == 10140 && (fb_->ReadOnlyFB || fb_->NSP)) IsamErrorNr = 10397;
  IsamNetSupport* n = fb_->NSP.get();
  if (n && n->FlagSetReadLocked) {
    n->FlagSetReadLocked = false;
    if (!releaseReadLock(*fb_)) fail(10341);
  }
}

bool markModified(IsamFileBlock& fb) {
  if (fb.DataBuffered) return true;
  if (!fb.SaveFB) {
    const std::uint8_t changed = 1;
    // DataBuffered is set only after this write succeeds, so after a failure the next change tries
    // again.
    if (!fb.DatF.write(offsetof(DataHeader, DataStatus), 1, &changed)) return false;
  }
  fb.DataBuffered = true;
  return true;
}

bool beginChange(IsamFileBlock& fb) {
  fb.ChangedInOperation = false;
  startJournal(fb);
  return markModified(fb);
}

bool endChange(IsamFileBlock& fb, ChangeKind kind, int keyNr, bool succeeded) {
  if (fb.SaveFB) return endSavedChange(fb, kind, keyNr, succeeded);
  if (!succeeded && fb.ChangedInOperation) fb.Unsound = true;
  return succeeded;
}

}  // namespace qy::isam
