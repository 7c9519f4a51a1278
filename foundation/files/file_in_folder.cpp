/*
 * Looks up a file by name in one folder, trying the exact name before a search that ignores case.
 */
#include "foundation/files/file_in_folder.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace qy {

QString fileInFolder(const QString& folder, const QString& name) {
  // A separator or a dot name could lead out of folder, so these count as not found.
  if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == u"." || name == u"..")
    return {};
  const QDir dir(folder);
  if (QFileInfo(dir.filePath(name)).isFile()) return dir.filePath(name);
  const QStringList files = dir.entryList(QDir::Files);
  const auto hit = std::find_if(files.begin(), files.end(), [&](const QString& file) {
    return file.compare(name, Qt::CaseInsensitive) == 0;
  });
  return hit == files.end() ? QString() : dir.filePath(*hit);
}

}  // namespace qy
