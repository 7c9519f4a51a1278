#pragma once
// Folders named by the settings or by the suite's directory list. The stored
// values come from programs of the suite that ran on another system, so they
// may use "\" and may be empty or relative. Here an empty or relative folder
// never means the working directory: it lies in the data folder. A value
// that climbs out with ".." is refused and the data folder used instead.

#include <QString>

namespace qy {

// The value with every "\" turned into "/".
QString withForwardSlashes(const QString& path);

// True when the path has a ".." component.
bool climbsOut(const QString& path);

// The usable folder for a setting, with a trailing "/": the data folder for
// an empty value or one that climbs out, the value below the data folder
// when it is relative, the value itself when it is absolute.
QString settingDirectory(const QString& value);

}  // namespace qy
