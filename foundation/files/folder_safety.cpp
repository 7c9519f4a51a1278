#include "foundation/files/folder_safety.h"

#include <QDir>
#include <QFileInfo>

#include "foundation/paths/data_folder.h"

namespace qy {
namespace {

// The folder with links resolved, or empty when it does not exist.
QString canonical(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

// inner is outer or lies below it.
bool within(const QString& inner, const QString& outer) {
  if (inner.isEmpty() || outer.isEmpty()) return false;
  if (inner == outer) return true;
  const QString prefix = outer.endsWith(QLatin1Char('/')) ? outer : outer + QLatin1Char('/');
  return inner.startsWith(prefix);
}

}  // namespace

bool mayDeleteFolderTree(const QString& dir, const QStringList& chosenFolders) {
  if (dir.trimmed().isEmpty()) return false;
  const QString target = canonical(dir);
  if (target.isEmpty() || !QFileInfo(target).isDir()) return false;
  const QString data = canonical(dataFolder());
  for (const QString& kept : {QDir::rootPath(), canonical(QDir::homePath()), data})
    if (within(kept, target)) return false;
  if (within(target, data)) return true;
  for (const QString& chosen : chosenFolders)
    if (within(target, canonical(chosen))) return true;
  return false;
}

}  // namespace qy
