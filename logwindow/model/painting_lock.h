#pragma once
// The painting of the log window's client panel suspended for a guard's
// life, unless it was suspended already; release() resumes it earlier.

#include "logwindow/model/contest_log_model.h"

namespace qy {

class PaintingLock {
 public:
  explicit PaintingLock(ContestLogModel& m) : m_(m), locked_(m.lockPainting()) {}
  ~PaintingLock() { release(); }
  PaintingLock(const PaintingLock&) = delete;
  PaintingLock& operator=(const PaintingLock&) = delete;
  void release() {
    m_.unlockPainting(locked_);
    locked_ = false;
  }

 private:
  ContestLogModel& m_;
  bool locked_;
};

}  // namespace qy
