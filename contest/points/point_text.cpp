#include "contest/points/point_text.h"

#include <algorithm>

namespace qy {
namespace {

constexpr std::int32_t kMaxPoints = 65535;

// Reads the digits of s from pos on; stops at the first other character.
std::int32_t digitsFrom(const QString& s, qsizetype& pos) {
  std::int32_t value = 0;
  for (; pos < s.size() && isAsciiDigit(s[pos]); ++pos)
    value = std::min(kMaxPoints, value * 10 + (s[pos].unicode() - u'0'));
  return value;
}

}  // namespace

bool readPointNumber(const QString& s, std::int32_t& value) {
  const QString t = s.trimmed();
  if (t.isEmpty()) return false;
  qsizetype pos = 0;
  const std::int32_t v = digitsFrom(t, pos);
  if (pos != t.size()) return false;
  value = v;
  return true;
}

std::int32_t leadingPointNumber(const QString& s) {
  qsizetype pos = 0;
  return digitsFrom(s, pos);
}

}  // namespace qy
