#pragma once
// What the ".expected" beside an ADIF file of tests/fixtures/adif/ says of
// its import: the check boxes ticked ("checks: mode/band date/time"), the
// stored rows ("row: "), the records refused and those stored with a
// change as the trace names them ("refused: ", "changed: "), the totals ("totals: ") and the lines of the closing
// message ("message: "). Lines beginning with "#" say what the file is.

#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "tests/fixtures/test_support.h"

namespace qy::test {

struct AdifExpected {
  bool modeBand = false, dateTime = false;
  QStringList rows, traced, message;
  QString totals;
};

inline AdifExpected readAdifExpected(const QString& name) {
  QFile file(fixturePath(QStringLiteral("adif/") + name + QStringLiteral(".expected")));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
  AdifExpected e;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
    // The value after ": ", blanks at its end included (an empty last
    // column).
    const QString key = line.section(u':', 0, 0), value = line.mid(key.size() + 2);
    if (key == u"checks") {
      e.modeBand = value.contains(QStringLiteral("mode/band"));
      e.dateTime = value.contains(QStringLiteral("date/time"));
    } else if (key == u"row") {
      e.rows << value;
    } else if (key == u"refused" || key == u"changed") {
      e.traced << value;
    } else if (key == u"totals") {
      e.totals = value;
    } else if (key == u"message") {
      e.message << value;
    }
  }
  return e;
}

}  // namespace qy::test
