/*
 * Replaces the clipboard's content with absolute file URLs, even when no path is left and the list
 * is empty.
 */
#include "platform/desktop/file_clipboard.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

namespace qy {
bool copyFilesToClipboard(const QStringList& paths) {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  QList<QUrl> urls;
  for (const QString& path : paths)
    if (!path.isEmpty()) urls.append(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
  auto* data = new QMimeData;
  data->setUrls(urls);
  // The clipboard takes ownership of data, so nothing deletes it here.
  QGuiApplication::clipboard()->setMimeData(data);
  return true;
}

}  // namespace qy
