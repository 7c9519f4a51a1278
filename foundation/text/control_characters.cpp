/*
 * Removes control characters without a substitute, so words parted by one join.
 */
#include "foundation/text/control_characters.h"

namespace qy {

QString withoutControlCharacters(QString s) {
  s.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
  return s;
}

}  // namespace qy
