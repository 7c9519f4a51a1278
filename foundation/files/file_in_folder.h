#pragma once
// Finding a named file in a folder the way files from other systems are
// named: a file whose name differs only in letter case also counts.

#include <QString>

namespace qy {

// The path of the file name in folder, found without regard to case when
// no file has exactly that name; empty for an empty name, a name with a
// folder part, or when there is no such file.
QString fileInFolder(const QString& folder, const QString& name);

}  // namespace qy
