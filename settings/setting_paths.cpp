/*
 * Turns stored folder values into usable paths by text rules.
 */
#include "settings/setting_paths.h"

#include <QStringList>

#include "foundation/paths/data_folder.h"

namespace qy {

QString withForwardSlashes(const QString& path) {
  QString result = path;
  result.replace(u'\\', u'/');
  return result;
}

bool climbsOut(const QString& path) {
  return withForwardSlashes(path).split(u'/').contains(QStringLiteral(".."));
}

QString settingDirectory(const QString& value) {
  QString folder = withForwardSlashes(value);
  if (folder.isEmpty() || climbsOut(folder)) return dataFolder();
  // Joined without a separator, so this relies on dataFolder() ending in "/"; "log" becomes the
  // data folder plus "log/".
  if (!folder.startsWith(u'/')) folder.prepend(dataFolder());
  if (!folder.endsWith(u'/')) folder += u'/';
  return folder;
}

}  // namespace qy
