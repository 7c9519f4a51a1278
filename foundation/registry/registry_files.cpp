/*
 * Keeps text values in INI files through QSettings, with a key path turned into a group name. A
 * read takes whichever file the caller names, while a write goes to the user's file. Both path
 * functions look at their override first, so setRegistryFiles must run before the calls it is
 * meant to redirect.
 */
#include "foundation/registry/registry_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace qy {
namespace {

const QString kFileBelowConfig = QStringLiteral("/Kelmar/registry.ini");

QString userOverride;
QString machineOverride;

// The group of a key path: "\" (and "/") separate groups; empty parts fall
// away.
QString groupOf(const QString& key) {
  QString path = key;
  // Both separators end up as "/", which QSettings uses between groups: "\Software\\Kelmar\"
  // becomes "Software/Kelmar".
  path.replace(u'\\', u'/');
  return path.split(u'/', Qt::SkipEmptyParts).join(u'/');
}

}  // namespace

QString userRegistryFile() {
  if (!userOverride.isEmpty()) return userOverride;
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + kFileBelowConfig;
}

QString machineRegistryFile() {
  if (!machineOverride.isEmpty()) return machineOverride;
  // The configuration folders begin with the user's own.
  const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
  return (folders.size() > 1 ? folders.at(1) : QStringLiteral("/etc/xdg")) + kFileBelowConfig;
}

void setRegistryFiles(const QString& user, const QString& machine) {
  userOverride = user;
  machineOverride = machine;
}

bool readRegistryValue(const QString& file, const QString& key, const QString& name,
                       QString& value) {
  if (!QFileInfo::exists(file)) return false;
  QSettings settings(file, QSettings::IniFormat);
  settings.beginGroup(groupOf(key));
  // A key exists here once its group holds a value or a subgroup; on false the caller's value
  // keeps its old content.
  if (settings.childKeys().isEmpty() && settings.childGroups().isEmpty()) return false;
  const QVariant v = settings.value(name);
  // An unquoted value with commas reads as a list.
  value = v.typeId() == QMetaType::QStringList ? v.toStringList().join(u',') : v.toString();
  return true;
}

bool writeRegistryValue(const QString& key, const QString& name, const QString& value) {
  const QString file = userRegistryFile();
  if (!QDir().mkpath(QFileInfo(file).absolutePath())) return false;
  QSettings settings(file, QSettings::IniFormat);
  if (!settings.isWritable()) return false;
  settings.beginGroup(groupOf(key));
  settings.setValue(name, value);
  settings.endGroup();
  // setValue alone may stay in memory; sync writes the file now, so status can report a failed
  // write.
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace qy
