#include "storage/isam/operation_frame.h"

#include "storage/isam/engine_state.h"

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
}

bool markModified(IsamFileBlock& fb) {
  if (fb.DataBuffered) return true;
  if (!fb.SaveFB) {
    const std::uint8_t changed = 1;
    if (!fb.DatF.write(offsetof(DataHeader, DataStatus), 1, &changed)) return false;
  }
  fb.DataBuffered = true;
  return true;
}

bool beginChange(IsamFileBlock& fb, ChangeKind) {
  fb.ChangedInOperation = false;
  return markModified(fb);
}

bool endChange(IsamFileBlock& fb, ChangeKind, bool succeeded) {
  if (!succeeded && fb.ChangedInOperation && !fb.SaveFB) fb.Unsound = true;
  return succeeded;
}

}  // namespace qy::isam
