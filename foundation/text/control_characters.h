#pragma once
// Text from outside (typed, imported, downloaded) may hold control
// characters: NUL, line breaks, escapes. Where a value must be plain text
// (a search question, a field value, a line of a package file) they are
// dropped before anything else is done with it.

#include <QString>

namespace qy {

// s without the characters U+0000 to U+001F and U+007F to U+009F.
QString withoutControlCharacters(QString s);

}  // namespace qy
