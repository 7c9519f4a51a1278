// Conversions between ADIF entity numbers and entity prefixes.

#include "foundation/errors.h"
#include "foundation/strings/vqstrings.h"
#include "refdata/prefix/call_analyser.h"

int ToPrefix::DXCC2ADIFNr(const QString& dxcc) const {
  const QString wanted = oStrings->trim(dxcc);
  if (wanted.isEmpty()) return 0;
  for (int n = 1; n <= qy::kAdifEntityCount; ++n)
    if (oStrings->trim(AdifNr[n]) == wanted) return n;
  return 0;
}

QString ToPrefix::ADIFNr2DXCC(const QString& Nr) const {
  try {
    return ADIFNrInt2DXCC(oStrings->StrToInt(Nr));
  } catch (const qy::ConversionError&) {
    return QString();
  }
}

QString ToPrefix::ADIFNrInt2DXCC(int b) const {
  return qy::AdifEntityTable::holds(b) ? AdifNr[b] : QString();
}
