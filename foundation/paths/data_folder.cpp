/*
 * Derives the data folder from a process-wide override or, while that is empty, from the
 * platform's data location.
 */
#include "foundation/paths/data_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace qy {
namespace {
QString& overridePath() {
  static QString path;
  return path;
}

QString withSlash(QString path) {
  if (!path.endsWith(u'/')) path += u'/';
  return path;
}
}  // namespace

QString dataFolder() {
  if (!overridePath().isEmpty()) return overridePath();
  return withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                   QStringLiteral("/quillory"));
}

void setDataFolder(const QString& path) {
  // cleanPath strips a trailing slash and withSlash restores it: "/tmp/x/" becomes "/tmp/x", then
  // "/tmp/x/".
  overridePath() = path.isEmpty() ? QString() : withSlash(QDir::cleanPath(path));
}

bool ensureDataFolder() { return QDir().mkpath(dataFolder()); }

}  // namespace qy
