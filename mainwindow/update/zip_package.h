#pragma once
// Unpacking an update package (a zip file) safely: every entry's name is
// checked before anything is written, the files are unpacked one by one
// into a temporary folder beside the target, and only when all of them
// came out whole do they move into the target folder.

#include <QString>
#include <QStringList>
#include <functional>

namespace qy {

// One step of an unpacking, numbered as the zip component numbers its
// progress: 5 first with the size of all files (total, bytes), 4 with
// their number (total), then for each file 0 with its name and 1 with the
// per cent done of that file and of all files, and 3 at the end.
struct ZipStep {
  int order = 0;
  QString name;
  qint64 total = 0;
  int itemPercent = 0;
  int totalPercent = 0;
};

// What an unpacking tells while it runs; either may be empty. tick runs
// after every block written.
struct ZipProgress {
  std::function<void(const ZipStep&)> step;
  std::function<void()> tick;
};

// Unpacks the files named in `wanted` (found at the top of the zip,
// letter case aside) into folder, each under its name as given in wanted;
// with no names, every file of the package under its own name and folders.
// A wanted file the package lacks is removed from folder, so that no
// earlier copy passes for part of this package; other entries stay in the
// zip. The whole package is refused (false, folder unchanged) when it
// cannot be read, when an entry cannot be unpacked whole, or when any
// entry's name holds a ".." part or an absolute path or the entry is a
// link.
bool unpackPackage(const QString& zipPath, const QString& folder, const QStringList& wanted,
                   const ZipProgress& progress = {});

}  // namespace qy
