#include "contest/records/cont_log_var.h"

#include <algorithm>
#include <cstring>

QString getVarFeld(std::uint8_t tag, const TContLogVar& rec) {
  return qy::tagged::field(tag, rec.CLLaenge, rec.clDaten);
}

bool setVarFeld(std::uint8_t tag, const QString& text, TContLogVar& rec) {
  const auto result = qy::tagged::setField(tag, text, rec.CLLaenge, rec.clDaten);
  rec.CLLaenge = result.used;
  return result.stored;
}

namespace qy {

QByteArray contLogVarStoredBytes(const TContLogVar& rec) {
  const std::int32_t clLaenge = rec.CLLaenge;  // a copy: std::clamp takes references
  const int used = std::clamp<std::int32_t>(clLaenge, 0, contLogVarAreaSize);
  return QByteArray(reinterpret_cast<const char*>(&rec), contLogVarFixedPart + used);
}

std::optional<TContLogVar> contLogVarFromStoredBytes(QByteArrayView bytes) {
  if (bytes.size() < contLogVarFixedPart || bytes.size() > qsizetype(sizeof(TContLogVar)))
    return std::nullopt;
  TContLogVar rec;
  zeroRecord(rec);
  std::memcpy(static_cast<void*>(&rec), bytes.data(), std::size_t(bytes.size()));
  if (rec.CLLaenge < 0 || rec.CLLaenge > bytes.size() - contLogVarFixedPart) return std::nullopt;
  return rec;
}

}  // namespace qy
