#include "contest/tables/tag_numbers.h"

#include "foundation/errors.h"
#include "foundation/strings/vqstrings.h"

namespace qy::contest {

std::int32_t numberOf(const QString& text) {
  try {
    return oStrings->StrToInt(text);
  } catch (const qy::ConversionError&) {
    return 0;
  }
}

}  // namespace qy::contest
