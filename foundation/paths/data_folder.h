#pragma once
// The suite's data folder. Every file that the program keeps (databases,
// trace, notes, member lists) lives here. It defaults to
// $XDG_DATA_HOME/quillory and is created on first use.

#include <QString>

namespace qy {

// The data folder with a trailing "/".
QString dataFolder();

// Points the data folder somewhere else (tests, or a folder the settings
// name). An empty path restores the default.
void setDataFolder(const QString& path);

// Creates the data folder when it does not exist; false when that fails.
bool ensureDataFolder();

}  // namespace qy
