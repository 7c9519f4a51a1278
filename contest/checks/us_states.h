#pragma once
// The US states as the exchange of some contests names them: by their
// two-letter code or by their name.

#include <QString>

namespace qy {

// The code of the state that s (trimmed, upper-cased) names: the first
// entry of the state table whose code or name equals it. Empty when s is
// no state. "WASHINGTON" gives "DC", whose entry comes first; WA is reached
// by its code only.
QString usStateCode(const QString& s);

}  // namespace qy
