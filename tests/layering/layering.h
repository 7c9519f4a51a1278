#pragma once
// Finds includes that go against the order of folders: a file of a folder
// may include only that folder, the folders before it and platform/; a test
// of tests/<folder>/ the same, the tests of those folders and
// tests/fixtures/. The Qt side of the window layer (qt_access.h and the
// widget headers it goes with) is for platform/, tests/platform/ and the
// window test driver in tests/fixtures/ only.

#include <QString>
#include <QStringList>
#include <vector>

namespace qy::test {

struct LayeringViolation {
  QString file;      // relative to the source root
  int line = 0;      // 1-based
  QString included;  // the included path as written
  bool qtSide = false;  // a header of the window layer's Qt side
  // "refdata/x.cpp:3 includes contest/y.h, a folder that comes later"
  QString describe() const;
};

// Scans the folders of order (and tests/<folder>/ for each) below root.
std::vector<LayeringViolation> findLayeringViolations(const QString& root,
                                                      const QStringList& order);

}  // namespace qy::test
