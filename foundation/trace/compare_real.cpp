/*
 * Turns both reals into text with one shared mask and judges only how strCmp orders the two texts.
 */
#include "foundation/trace/compare_real.h"

#include "foundation/strings/vqstrings.h"

bool VergleicheReal(std::uint8_t ganz, std::uint8_t nachkomma, char16_t op, double r1, double r2) {
  // With ganz 3 and nachkomma 2 the mask is "@@@,@@".
  QString mask(ganz, u'@');
  if (nachkomma > 0) mask += u',' + QString(nachkomma, u'@');
  const int c = oStrings->strCmp(oStrings->__Form(mask, r1), oStrings->__Form(mask, r2));
  switch (op) {
    case u'!':
      return c != 0;
    case u'<':
      return c < 0;
    case u'=':
      return c == 0;
    case u'>':
      return c > 0;
    default:
      return false;
  }
}
