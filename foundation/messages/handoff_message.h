#pragma once
// Tells the operator about an address the desktop could not open, so that
// a click on a web page, a help page or a mail address never ends in
// silence: the message names the address, which the operator can then open
// by hand.

#include "platform/desktop/desktop_handoff.h"

namespace qy {

class HandOffMessage : public DesktopFailureReport {
 public:
  void notOpened(const QUrl& url) const override;
};

}  // namespace qy
