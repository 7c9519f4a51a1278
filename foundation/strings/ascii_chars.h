#pragma once
// Character classes of calls, DOKs, keys and numbers: plain ASCII only, so
// that "²" or "Ä" never pass as a digit or a letter.

#include <QChar>
#include <QStringView>
#include <algorithm>

namespace qy {

inline bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
inline bool isUpperLetter(QChar c) { return c >= u'A' && c <= u'Z'; }
inline bool isLetter(QChar c) { return isUpperLetter(c) || (c >= u'a' && c <= u'z'); }
// A non-empty text of digits only.
inline bool allDigits(QStringView s) { return !s.isEmpty() && std::all_of(s.begin(), s.end(), isDigit); }

}  // namespace qy
