#pragma once
// Handing things to the desktop to open: web pages, mail addresses and
// local files and folders. Only http, https and mailto addresses and
// existing local files and folders (a folder opens in the file manager)
// are handed on; everything else (other schemes, missing files) is
// refused, so that no text from outside can make the desktop run
// something.
//
// The hand-off goes to the installed opener: the desktop's
// (QDesktopServices) unless a test installs one that records instead.
// When the opener cannot open an address (no browser, no mail program),
// the installed failure report tells the operator which address it was.

#include <QUrl>

#include "platform/hook.h"

namespace qy {

class DesktopOpener {
 public:
  virtual ~DesktopOpener() = default;
  // Opens an address that passed the checks; true when the desktop took it.
  virtual bool open(const QUrl& url) const;
};

// Told about every address the opener could not open. Default: nothing;
// the message service installs one that tells the operator.
class DesktopFailureReport {
 public:
  virtual ~DesktopFailureReport() = default;
  virtual void notOpened(const QUrl& url) const;
};

// Whether url may be handed to the desktop.
bool mayHandToDesktop(const QUrl& url);

// Hands url to the opener when it may; false when refused or not opened.
// An address the opener could not open goes to the failure report.
bool openWithDesktop(const QUrl& url);

}  // namespace qy
