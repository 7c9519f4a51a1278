#pragma once
// Finds includes that go against the order of folders: a file of a folder
// may include only that folder, the folders before it and platform/; a test
// of tests/<folder>/ the same, the tests of those folders and
// tests/fixtures/. The Qt side of the window layer (qt_access.h and the
// widget headers it goes with) is for platform/, tests/platform/ and the
// window test driver in tests/fixtures/ only. The folders of libraries
// without windows include no header of the window toolkit.

#include <QString>
#include <QStringList>
#include <vector>

namespace qy::test {

struct LayeringViolation {
  enum class Kind {
    laterFolder,  // a folder that comes later in the order
    qtSide,       // a header of the window layer's Qt side
    toolkit,      // a window toolkit header in a folder without windows
  };
  QString file;      // relative to the source root
  int line = 0;      // 1-based
  QString included;  // the included path as written
  Kind kind = Kind::laterFolder;
  // "refdata/x.cpp:3 includes contest/y.h, a folder that comes later"
  QString describe() const;
};

// Scans the folders of order (and tests/<folder>/ for each) below root.
std::vector<LayeringViolation> findLayeringViolations(const QString& root, const QStringList& order);

// Scans the folders of libraries without windows below root for includes of
// the window toolkit: a header of its Gui, Widgets or PrintSupport module,
// by module path (<QtWidgets/QWidget>) or by class (one of classHeaders). A
// folder written "<folder>/." stands for the folder's own files only.
std::vector<LayeringViolation> findToolkitIncludes(const QString& root, const QStringList& coreFolders,
                                                   const QStringList& classHeaders);

}  // namespace qy::test
