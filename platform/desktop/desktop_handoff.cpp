/*
 * Checks an address, then passes it through two hooks: the opener and, if that returns false, the
 * failure report; a refused address reaches neither.
 */
#include "platform/desktop/desktop_handoff.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace qy {
bool DesktopOpener::open(const QUrl& url) const { return QDesktopServices::openUrl(url); }

void DesktopFailureReport::notOpened(const QUrl&) const {}

bool mayHandToDesktop(const QUrl& url) {
  if (!url.isValid()) return false;
  if (url.isLocalFile()) {
    const QFileInfo file(url.toLocalFile());
    // A relative path is refused, since its meaning would depend on the working directory.
    return file.isAbsolute() && (file.isFile() || file.isDir());
  }
  const QString scheme = url.scheme().toLower();
  // The recipient is the path, so mailto:?subject=x is refused.
  if (scheme == QStringLiteral("mailto")) return !url.path().isEmpty();
  return (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) && !url.host().isEmpty();
}

bool openWithDesktop(const QUrl& url) {
  if (!mayHandToDesktop(url)) return false;
  if (Hook<DesktopOpener>::get().open(url)) return true;
  Hook<DesktopFailureReport>::get().notOpened(url);
  return false;
}

}  // namespace qy
