/*
 * Recognises locators, serial numbers and signal reports by the shape of their characters alone,
 * keeping no state between calls. The long locator test reuses the short one and the number test,
 * and adifSameReport compares words in the form adifReportDigits returns. Letters match in
 * capitals only, so text has to be in capitals before it comes here.
 */
#include "foundation/adif/adif_values.h"

#include <algorithm>

#include "foundation/strings/ascii_chars.h"

namespace qy {

bool adifIsNumber(const QString& v) { return std::all_of(v.begin(), v.end(), isDigit); }

bool adifIsLocator(const QString& v) {
  if (v.size() != 4 && v.size() != 6) return false;
  for (qsizetype i = 0; i < v.size(); ++i) {
    const QChar c = v[i];
    const bool ok = i < 2 ? c >= u'A' && c <= u'R' : i < 4 ? isDigit(c) : c >= u'A' && c <= u'X';
    if (!ok) return false;
  }
  return true;
}

bool adifIsLongLocator(const QString& v) {
  // The length test comes first, so v[8] and v[9] exist where they are read and mid(6, 2) is two
  // characters, not the empty text adifIsNumber accepts.
  return (v.size() == 8 || v.size() == 10) && adifIsLocator(v.left(6)) && adifIsNumber(v.mid(6, 2)) &&
         (v.size() == 8 || (v[8] >= u'A' && v[8] <= u'X' && v[9] >= u'A' && v[9] <= u'X'));
}

bool adifSamePlace(const QString& a, const QString& b) {
  // Six characters count at most: "JO62QM48" and "JO62QM11" are one place.
  const qsizetype n = std::min({a.size(), b.size(), qsizetype(6)});
  return n >= 4 && QStringView(a).left(n) == QStringView(b).left(n);
}

bool adifIsLocatorShaped(const QString& w) {
  if (w.size() < 4 || w.size() > 10 || w.size() % 2 != 0) return false;
  for (qsizetype i = 0; i < w.size(); ++i) {
    const bool digitPair = (i / 2) % 2 == 1;
    if (digitPair ? !isDigit(w[i]) : !(w[i] >= u'A' && w[i] <= u'Z')) return false;
  }
  return true;
}

AdifReport adifReport(const QString& value) {
  if (value.size() <= 3) return {value, {}};
  qsizetype end = value.indexOf(u' ');
  if (end < 0) {
    // A sign counts towards the three characters: "-12001" gives "-12" and "001".
    end = value[0] == u'+' || value[0] == u'-' ? 1 : 0;
    const qsizetype digits = end;
    while (end < 3 && isDigit(value[end])) ++end;
    if (end == digits) end = 3;
  }
  return {value.left(end), value.mid(end).trimmed()};
}

QString adifReportDigits(const QString& w) {
  if ((w.size() == 2 || w.size() == 3) && (w[0] == u'+' || w[0] == u'-') && adifIsNumber(w.mid(1))) return w;
  if (w.size() < 2 || w.size() > 3) return {};
  QString digits = w;
  // After the cut nines are replaced, "5NN" passes as 599, while "N9" becomes 99 and fails on its
  // first digit.
  digits.replace(u'N', u'9');
  const bool readable = digits[0] >= u'3' && digits[0] <= u'5' && digits[1] >= u'3' && digits[1] <= u'9';
  return readable && (digits.size() == 2 || digits[2] == u'9') ? digits : QString();
}

bool adifSameReport(const QString& a, const QString& b) {
  if (a == b) return true;
  const QString& shorter = a.size() < b.size() ? a : b;
  const QString& longer = a.size() < b.size() ? b : a;
  // The sign test keeps "-1" and "-12" apart, which are different decibel values.
  return shorter.size() == 2 && longer.size() == 3 && shorter[0] != u'+' && shorter[0] != u'-' &&
         longer.startsWith(shorter);
}

double StrZuZahl(const QString& text) {
  QString t = text.trimmed();
  t.replace(u',', u'.');
  bool ok = false;
  const double r = t.toDouble(&ok);
  return ok ? r : 0.0;
}

}  // namespace qy
