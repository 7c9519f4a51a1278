#pragma once
// Finds includes that go against the order of folders: a file of a folder
// may include only that folder, the folders before it and platform/; a test
// of tests/<folder>/ the same, the tests of those folders and
// tests/fixtures/.

#include <QString>
#include <QStringList>
#include <vector>

namespace qy::test {

struct LayeringViolation {
  QString file;      // relative to the source root
  int line = 0;      // 1-based
  QString included;  // the included path as written
  // "refdata/x.cpp:3 includes contest/y.h, but contest comes after refdata"
  QString describe() const;
};

// Scans the folders of order (and tests/<folder>/ for each) below root.
std::vector<LayeringViolation> findLayeringViolations(const QString& root,
                                                      const QStringList& order);

}  // namespace qy::test
