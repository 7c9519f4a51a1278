// Searching and cutting before, after or between markers. The wide and the
// 8-bit forms share one implementation each.

#include "foundation/strings/vqstrings.h"

namespace {

template <class S>
int position(const S& s1, const S& s) {
  // Adding 1 turns the 0-based index into a position and the -1 of a failed search into 0. An
  // empty s1 is caught first because indexOf would find it at the start.
  return s1.isEmpty() ? 0 : int(s.indexOf(s1)) + 1;
}

template <class S>
S copy(const S& s, int i1, int i2) {
  // Raising i1 leaves the count i2 as it is: copy("abc", -1, 2) gives "ab". A count reaching past
  // the end is clipped by mid.
  if (i1 < 1) i1 = 1;
  if (i1 > s.size() || i2 <= 0) return S();
  return s.mid(i1 - 1, i2);
}

template <class S>
S after(const S& s, const S& s1, bool inklusive) {
  const int p = position(s1, s);
  if (p == 0) return s;
  // For "a=b" and "=", p is 2: mid(2) gives "b", and with inklusive mid(1) gives "=b".
  return s.mid(p - 1 + (inklusive ? 0 : s1.size()));
}

template <class S>
S before(const S& s, const S& s1, bool inklusive) {
  const int p = position(s1, s);
  if (p == 0) return S();
  return s.left(p - 1 + (inklusive ? s1.size() : 0));
}

}  // namespace

int ToStrings::strPos1(const QString& s1, const QString& s) { return position(s1, s); }

int ToStrings::ansistrPos1(const QByteArray& s1, const QByteArray& s) { return position(s1, s); }

QString ToStrings::strCopy1(const QString& s, int i1, int i2) { return copy(s, i1, i2); }

QByteArray ToStrings::ansistrCopy1(const QByteArray& s, int i1, int i2) { return copy(s, i1, i2); }

QString ToStrings::strAb(const QString& s, const QString& s1, bool inklusive) {
  return after(s, s1, inklusive);
}

QByteArray ToStrings::ansistrAb(const QByteArray& s, const QByteArray& s1, bool inklusive) {
  return after(s, s1, inklusive);
}

// The length of s serves as a count that is large enough from any start.
QString ToStrings::strAb(const QString& s, int Zeichen) { return copy(s, Zeichen, int(s.size())); }

QString ToStrings::strBis(const QString& s, const QString& s1, bool inklusive) {
  return before(s, s1, inklusive);
}

QByteArray ToStrings::ansistrBis(const QByteArray& s, const QByteArray& s1, bool inklusive) {
  return before(s, s1, inklusive);
}

QString ToStrings::strBis(const QString& s, int Zeichen) { return copy(s, 1, Zeichen); }

QString ToStrings::strZwischen(const QString& s, const QString& s1, const QString& s2, bool inklusive) {
  // From "x(ab)y" after leaves "ab)y" and before then gives "ab". A missing s1 leaves s whole, so
  // the result starts at its beginning; a missing s2 gives an empty text.
  return before(after(s, s1, inklusive), s2, inklusive);
}

QString ToStrings::strZwischen(const QString& s, int i1, const QString& s2) {
  // s2 is searched from the start of s, not from i1. In "a;b;c" with i1 = 3, p is 2, the count is
  // -1 and the result is empty.
  const int p = position(s2, s);
  if (p == 0) return QString();
  // Raised before the subtraction, so that the count p - i1 is measured from the real start.
  i1 = std::max(i1, 1);
  return copy(s, i1, p - i1);
}
