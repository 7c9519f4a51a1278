// From ADIF entity numbers to entity prefixes.

#include "foundation/errors.h"
#include "foundation/strings/vqstrings.h"
#include "refdata/prefix/call_analyser.h"

// Text that StrToInt rejects with a ConversionError gives an empty string, the same answer as a
// number outside AdifNr.
QString ToPrefix::ADIFNr2DXCC(const QString& Nr) const {
  try {
    return ADIFNrInt2DXCC(oStrings->StrToInt(Nr));
  } catch (const qy::ConversionError&) {
    return QString();
  }
}

QString ToPrefix::ADIFNrInt2DXCC(int b) const {
  return AdifNr.holds(b) ? AdifNr[b] : QString();
}
