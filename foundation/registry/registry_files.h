#pragma once
// The registry of the suite, kept in two INI files: the user's, read and
// written, in the user's configuration folder, and the machine's, only ever
// read, in the system's. A key path ("Software\Kelmar\Quillory\6") names a
// group inside these files, its "\" separating the groups, so no key can
// reach anything outside them. Values are text.

#include <QString>

namespace qy {

// $XDG_CONFIG_HOME/Kelmar/registry.ini (usually ~/.config/...).
QString userRegistryFile();
// The same below the first system configuration folder (usually /etc/xdg).
QString machineRegistryFile();
// Points both files elsewhere (tests); empty texts restore the defaults.
void setRegistryFiles(const QString& user, const QString& machine);

// Reads value `name` under key path `key` of one file. False when the file
// holds nothing under the key (the key does not exist); otherwise value
// receives the text, empty when the key lacks the value.
bool readRegistryValue(const QString& file, const QString& key, const QString& name,
                       QString& value);
// Writes value `name` under key path `key` of the user's file, creating
// the key; false when the file cannot be written.
bool writeRegistryValue(const QString& key, const QString& name, const QString& value);

}  // namespace qy
