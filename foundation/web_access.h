#pragma once
// What the foundation uses of the web service of the main-window folder:
// opening a web or mail address. That folder sits above the foundation and
// may install its own object at start-up; until then the default below
// answers.

#include <QString>

#include "platform/hook.h"

namespace qy {

class WebAccess {
 public:
  virtual ~WebAccess() = default;
  // Opens a web or mail address on the desktop. A text with an at sign and
  // no scheme becomes a mail link when it is a plain mail address, and is
  // dropped otherwise; a text without a scheme is a web address. Failures
  // are swallowed.
  virtual void Go2Internet(const QString& s) const;
};

}  // namespace qy
