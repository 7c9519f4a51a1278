#pragma once
// Unpacking an update package (a zip file) safely: every entry's name is
// checked before anything is written, the wanted files are unpacked one by
// one into a temporary folder beside the target, and only when all of them
// came out whole do they move into the target folder.

#include <QString>
#include <QStringList>

namespace qy {

// Unpacks the files named in `wanted` (found at the top of the zip,
// letter case aside) into folder, each under its name as given in wanted.
// A wanted file the package lacks is removed from folder, so that no
// earlier copy passes for part of this package; other entries stay in the
// zip. The whole package is refused (false, folder unchanged) when it
// cannot be read, when an entry cannot be unpacked whole, or when any
// entry's name holds a ".." part or an absolute path or the entry is a
// link.
bool unpackPackage(const QString& zipPath, const QString& folder, const QStringList& wanted);

}  // namespace qy
