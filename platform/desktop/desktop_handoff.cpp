#include "platform/desktop/desktop_handoff.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace qy {
namespace {
const DesktopOpener kDesktop;
const DesktopOpener* installed = nullptr;
}  // namespace

bool DesktopOpener::open(const QUrl& url) const { return QDesktopServices::openUrl(url); }

void installDesktopOpener(const DesktopOpener* opener) { installed = opener; }

bool mayHandToDesktop(const QUrl& url) {
  if (!url.isValid()) return false;
  if (url.isLocalFile()) {
    const QFileInfo file(url.toLocalFile());
    return file.isAbsolute() && file.isFile();
  }
  const QString scheme = url.scheme().toLower();
  if (scheme == QStringLiteral("mailto")) return !url.path().isEmpty();
  return (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) && !url.host().isEmpty();
}

bool openWithDesktop(const QUrl& url) {
  if (!mayHandToDesktop(url)) return false;
  return (installed ? installed : &kDesktop)->open(url);
}

}  // namespace qy
