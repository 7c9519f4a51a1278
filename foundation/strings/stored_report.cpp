#include "foundation/strings/stored_report.h"

#include "foundation/strings/one_of.h"

namespace qy {

QString storedReport(const QString& report, const QString& mode) {
  QString r = report.size() >= 3 ? report.left(3) : report + QString(3 - report.size(), u' ');
  // A report in decibels ("-10", "+5") has no tone to add or drop.
  if (!r[0].isDigit()) return r;
  if (mode == u"CW") {
    if (r[2] == u' ' && r[1] != u' ') r[2] = u'9';
  } else if (isOneOf(mode, {u"SSB", u"PR", u"FM", u"AM"})) {
    r[2] = u' ';
  }
  return r;
}

}  // namespace qy
