#pragma once
// Finds includes that go against the order of folders: a file of a folder
// may include only that folder, the folders before it and platform/, and a
// file of one of the parts a folder builds first (the contest tables) only
// the first parts up to its own of that folder; a test
// of tests/<folder>/ the same, its own folder's test files and
// tests/fixtures/, the one test folder the others share (tests/fixtures/
// itself only its own files). A file of a library without windows includes
// no header of a window library, and no file names a project header in
// angle brackets, which would search the system's folders first, nor one
// by a path from the file's own place ("../"), which no rule sees. The Qt
// side of the window layer (qt_access.h and the widget headers it goes
// with) is for platform/, tests/platform/ and the window test driver in
// tests/fixtures/ only. The folders of libraries without windows include no
// header of the window toolkit or of the window system (xcb, Xlib); the
// rule of the input queue (platform/input/) is one of them, and includes
// no project header but its own files.

#include <QString>
#include <QStringList>
#include <vector>

namespace qy::test {

struct LayeringViolation {
  enum class Kind {
    laterFolder,  // a folder that comes later in the order
    otherTests,   // another test folder's file: only tests/fixtures/ is shared
    angled,       // a project header in angle brackets
    windowPart,   // a window library's header in a library without windows
    qtSide,       // a header of the window layer's Qt side
    toolkit,      // a window toolkit header in a folder without windows
    windowSystem, // a header of the X client libraries there
    relative,     // a header named from the file's own place ("../")
    outsidePart,  // a project header outside a part that sees only its own files
  };
  QString file;      // relative to the source root
  int line = 0;      // 1-based
  QString included;  // the included path as written
  Kind kind = Kind::laterFolder;
  // "refdata/x.cpp:3 includes contest/y.h, a folder that comes later"
  QString describe() const;
};

// The folders of the tree and the parts their libraries are made of. A
// part written "<folder>/." stands for the folder's own files only, any
// other for a folder and all below it.
struct LayeringTree {
  QStringList order;       // the folders, in the order they are built
  QStringList coreDirs;    // the parts of the libraries without windows
  QStringList windowDirs;  // the parts of the window libraries
  // Parts of a folder that come before the rest of it, in their order.
  QStringList firstParts;
};

// Scans the folders of the order and every folder of tests/ below root.
std::vector<LayeringViolation> findLayeringViolations(const QString& root, const LayeringTree& tree);

// Scans the folders of libraries without windows below root for includes of
// the window toolkit: a header of its Gui, Widgets or PrintSupport module,
// by module path (<QtWidgets/QWidget>) or by class (one of classHeaders),
// and of the window system (<xcb/xcb.h>, <X11/Xlib.h>). A folder written
// "<folder>/." stands for the folder's own files only.
std::vector<LayeringViolation> findToolkitIncludes(const QString& root, const QStringList& coreFolders,
                                                   const QStringList& classHeaders);

// Scans the parts that include no project header but their own files (the
// rule of the input queue, platform/input/.: nothing of its adapter, of the
// window layer or of another folder) for quoted includes of any other. A
// part is written as in LayeringTree.
std::vector<LayeringViolation> findIncludesOutsideOwnPart(const QString& root, const QStringList& closedParts);

}  // namespace qy::test
