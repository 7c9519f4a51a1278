#include "foundation/strings/stored_call.h"

namespace qy {

QString storedCall(QString call) {
  // The small letter a Nordic keyboard has for the slashed zero.
  constexpr QChar smallSlashedZero{0x00F8};
  for (QChar& c : call)
    if (c == kSlashedZero || c == smallSlashedZero) c = u'0';
  return call;
}

}  // namespace qy
