/*
 * Binds the tagged-area functions to a record's own length and data, so callers never pass the two
 * separately.
 */
#include "contest/records/cont_log_var.h"

QString getVarFeld(std::uint8_t tag, const TContLogVar& rec) {
  return qy::tagged::field(tag, rec.CLLaenge, rec.clDaten);
}

QByteArrayView getVarFeldBytes(std::uint8_t tag, const TContLogVar& rec) {
  return qy::tagged::fieldBytes(tag, rec.CLLaenge, rec.clDaten);
}

bool setVarFeld(std::uint8_t tag, const QString& text, TContLogVar& rec) {
  const auto result = qy::tagged::setField(tag, text, rec.CLLaenge, rec.clDaten);
  // Written back on refusal too, so used must then describe the unchanged area.
  rec.CLLaenge = result.used;
  return result.stored;
}
