#include "contest/tables/tag_numbers.h"

#include "foundation/errors.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/text/cp1252.h"

namespace qy::contest {

std::int32_t numberOf(const QString& text) {
  try {
    return oStrings->StrToInt(text);
  } catch (const qy::ConversionError&) {
    return 0;
  }
}

std::int32_t numberOf(QByteArrayView stored) {
  // Plain digits, as the program writes every number tag, are read here;
  // anything else (a sign, blanks, hexadecimal, more digits than an int
  // holds) takes the general conversion.
  if (!stored.isEmpty() && stored.size() <= 9) {
    std::int32_t n = 0;
    bool digits = true;
    for (const char c : stored) {
      if (c < '0' || c > '9') {
        digits = false;
        break;
      }
      n = n * 10 + (c - '0');
    }
    if (digits) return n;
  }
  return numberOf(qy::cp1252::decode(stored.data(), stored.size()));
}

}  // namespace qy::contest
