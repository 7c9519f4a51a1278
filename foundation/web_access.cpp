#include "foundation/web_access.h"

#include <QRegularExpression>
#include <QUrl>

#include "platform/desktop/desktop_handoff.h"

namespace qy {
void WebAccess::Go2Internet(const QString& s) const {
  const QString address = s.trimmed();
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
  // One "@" between a local part and a dotted domain, nothing that could
  // add headers or a body to the mail link.
  static const QRegularExpression mailAddress(
      QStringLiteral("^[^\\s@?&#/:<>\"]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+$"));
  QUrl url;
  if (address.startsWith(QLatin1Char('/'))) {
    // A local file or folder, as the program names one beside a mail.
    url = QUrl::fromLocalFile(address);
  } else if (scheme.match(address).hasMatch()) {
    url = QUrl(address);
  } else if (address.contains(QLatin1Char('@'))) {
    if (!mailAddress.match(address).hasMatch()) return;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address, QUrl::DecodedMode);
  } else {
    url = QUrl(QStringLiteral("https://") + address);
  }
  openWithDesktop(url);
}

bool WebAccess::SendMail(const QString&, const QString&, const QString&, const QString&, const QString&,
                         const QString&, const QString&, const QString&, const QString&, const QString&, bool, bool) {
  return false;
}

}  // namespace qy
