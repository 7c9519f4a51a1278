#pragma once
// What the lower folders use of the web service of the main-window folder:
// opening a web or mail address and handing a mail to the mail program.
// That folder sits above the foundation and
// may install its own object at start-up; until then the default below
// answers.

#include <QString>

#include "platform/hook.h"

namespace qy {

class WebAccess {
 public:
  virtual ~WebAccess() = default;
  // Opens a web or mail address, or a local file or folder, on the
  // desktop. An absolute path (or a file URL) names a file or folder; a
  // text with an at sign and no scheme becomes a mail link when it is a
  // plain mail address, and is dropped otherwise; any other text without a
  // scheme is a web address. Failures are swallowed.
  virtual void Go2Internet(const QString& s) const;
  // Hands a mail with an attached file to the mail program; true when it
  // was started. Default: no mail program, false.
  virtual bool SendMail(const QString& Subject, const QString& Mailtext, const QString& FromName,
                        const QString& FromAdress, const QString& ToName, const QString& ToAdress,
                        const QString& AttachedFileName, const QString& DisplayFileName,
                        const QString& AttachedFileName2, const QString& DisplayFileName2, bool ShowDialog,
                        bool Ordneroffen);
};

}  // namespace qy
