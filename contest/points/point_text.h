#pragma once
// Small text helpers of the point rules.

#include <QChar>
#include <QString>
#include <cstdint>

namespace qy {

inline bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The whole number that s holds in decimal digits, blanks around it allowed;
// false for any other text. Values beyond the 16-bit range read as 65,535.
bool readPointNumber(const QString& s, std::int32_t& value);

// The number that the decimal digits at the start of s give, 0 when s does
// not start with a digit; at most 65,535.
std::int32_t leadingPointNumber(const QString& s);

}  // namespace qy

namespace qy {

// a equals b and is not empty: an empty value never matches.
inline bool sameNonEmpty(const QString& a, const QString& b) { return !a.isEmpty() && a == b; }

}  // namespace qy
