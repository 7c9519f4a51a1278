#pragma once
// Holds the redraw lock of a list panel's window for a scope, unless an
// outer scope holds it already; released also when the scope is left by
// an exception.

#include "browser/panel/vqbrow_panel.h"
#include "foundation/screen/screenoop.h"

class TBrowWindowLock {
 public:
  TBrowWindowLock(TvqBrowPanel* panel, const QString& wo) : panel_(panel), wo_(wo) {
    if (panel_->holds().BrowWindowLocked || !oScreenSS) return;
    locked_ = oScreenSS->Lockwindow(panel_, wo_);
    panel_->holds().BrowWindowLocked = locked_;
  }
  ~TBrowWindowLock() {
    if (!locked_) return;
    oScreenSS->Unlockwindow(panel_, wo_);
    panel_->holds().BrowWindowLocked = false;
  }
  TBrowWindowLock(const TBrowWindowLock&) = delete;
  TBrowWindowLock& operator=(const TBrowWindowLock&) = delete;

 private:
  TvqBrowPanel* panel_;
  QString wo_;
  bool locked_ = false;
};
